#include "platform/input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {

namespace {

bool isOtherThanRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

// Opened without blocking, so that a FIFO without a writer is turned away
// instead of holding the window until some other program writes to it.
InputFile::InputFile(const std::string& path) : path_(path) {
  fd_ = sysCalls().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd_ < 0) {
    const int err = errno;
    if (isOtherThanRegularFile(path)) throw InOutError(io::kAccessDenied);  // a socket gives ENXIO
    throw inOutErrorFromErrno(err, path);
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    close();
    throw InOutError(io::kAccessDenied);
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
  // Reads then wait for the disk as before, also where a file system passes
  // the flag on (network and user-space file systems).
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

InputFile::~InputFile() { close(); }

std::size_t InputFile::readSome(std::span<char> buffer) {
  if (fd_ < 0) throw InOutError(io::kFileNotOpen);
  for (;;) {
    const ssize_t n = sysCalls().read(fd_, buffer.data(), buffer.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw inOutErrorFromErrno(errno, path_);
  }
}

void InputFile::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string readWholeFile(const std::string& name) {
  const int fd = sysCalls().open(name.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) throw FileOpenError(name);
  struct stat info {};
  // Other programs are kept from writing while the file is read: a shared lock,
  // which cooperating writers respect.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    ::close(fd);
    throw FileOpenError(name);
  }
  std::string text;
  char block[64 * 1024];
  for (;;) {
    const ssize_t n = sysCalls().read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      throw inOutErrorFromErrno(err, name);
    }
    if (n == 0) break;
    text.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace kordela
