#include "platform/errors.h"
#include "platform/input_file.h"

namespace kordela {

// Devices ("NUL", "CON", ports) and pipes are turned away like folders.
FileDescriptor InputFile::openRegularFile(const std::string& path, OpenMode mode) {
  FileDescriptor file = FileDescriptor::open(path, mode);
  if (!file.isRegularFile()) throw InOutError(io::kAccessDenied);
  return file;
}

}  // namespace kordela
