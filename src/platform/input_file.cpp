#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <utility>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {

InputFile::InputFile(const std::string& path) : file_(FileDescriptor::open(path, O_RDONLY)) {}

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
