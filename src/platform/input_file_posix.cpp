#include <fcntl.h>
#include <sys/stat.h>

#include "platform/errors.h"
#include "platform/input_file.h"

namespace kordela {
namespace {

bool isOtherThanRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

// Opened without blocking, so that a FIFO without a writer is turned away
// instead of holding the window until some other program writes to it.
FileDescriptor InputFile::openRegularFile(const std::string& path, OpenMode mode) {
  FileDescriptor file;
  try {
    file = FileDescriptor::open(path, mode);
  } catch (const InOutError&) {
    if (isOtherThanRegularFile(path)) throw InOutError(io::kAccessDenied);  // a socket gives ENXIO
    throw;
  }
  if (!file.isRegularFile()) throw InOutError(io::kAccessDenied);
  // Reads then wait for the disk as before, also where a file system passes
  // the flag on (network and user-space file systems).
  const int fd = static_cast<int>(file.get());
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return file;
}

}  // namespace kordela
