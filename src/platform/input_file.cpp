#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <utility>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {

namespace {

bool isOtherThanRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Opened without blocking, so that a FIFO without a writer is turned away
// instead of holding the window until some other program writes to it.
FileDescriptor openRegularFile(const std::string& path) {
  FileDescriptor file;
  try {
    file = FileDescriptor::open(path, O_RDONLY | O_NONBLOCK);
  } catch (const InOutError&) {
    if (isOtherThanRegularFile(path)) throw InOutError(io::kAccessDenied);  // a socket gives ENXIO
    throw;
  }
  if (!S_ISREG(file.status().st_mode)) throw InOutError(io::kAccessDenied);
  // Reads then wait for the disk as before, also where a file system passes
  // the flag on (network and user-space file systems).
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  return file;
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : file_(openRegularFile(path)), size_(static_cast<std::uint64_t>(file_.status().st_size)) {}

std::size_t InputFile::readSome(std::span<char> buffer) {
  if (!file_.isOpen()) throw InOutError(io::kFileNotOpen);
  if (const int err = std::exchange(pendingError_, 0)) throwFileError(err, file_.path());
  const Transfer got = file_.readFully(buffer);
  if (got.error != 0) {
    if (got.bytes == 0) throwFileError(got.error, file_.path());
    pendingError_ = got.error;
  }
  return got.bytes;
}

void InputFile::rewind() {
  if (!file_.isOpen()) throw InOutError(io::kFileNotOpen);
  pendingError_ = 0;
  file_.seekTo(0);
}

void InputFile::close() noexcept { file_.close(); }

std::string readWholeFile(const std::string& name) {
  FileDescriptor file;
  try {
    file = FileDescriptor::open(name, O_RDONLY);
  } catch (const InOutError&) {
    throw FileOpenError(name);
  }
  // Other programs are kept from writing while the file is read: a shared lock,
  // which cooperating writers respect.
  if (sysCalls().flock(file.get(), LOCK_SH | LOCK_NB) != 0) throw FileOpenError(name);
  std::string text;
  char block[64 * 1024];
  for (;;) {
    const Transfer got = file.readFully(block);
    text.append(block, got.bytes);
    if (got.error != 0) throwFileError(got.error, name);
    if (got.bytes < sizeof block) return text;
  }
}

}  // namespace kordela
