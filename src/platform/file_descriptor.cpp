#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {

void throwFileError(int err, const std::string& path) { throw inOutErrorFromErrno(err, path); }

FileDescriptor::~FileDescriptor() { close(); }

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

FileDescriptor FileDescriptor::open(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = sysCalls().open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throwFileError(errno, path);
  FileDescriptor file(fd, path);
  if ((flags & O_DIRECTORY) == 0 && S_ISDIR(file.status().st_mode)) throw InOutError(io::kAccessDenied);
  return file;
}

void FileDescriptor::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Transfer FileDescriptor::readFully(std::span<char> buffer) const {
  Transfer done;
  while (done.bytes < buffer.size()) {
    const ssize_t n = sysCalls().read(fd_, buffer.data() + done.bytes, buffer.size() - done.bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      done.error = errno;
      break;
    }
    if (n == 0) break;
    done.bytes += static_cast<std::size_t>(n);
  }
  return done;
}

Transfer FileDescriptor::writeFully(std::span<const char> bytes) const {
  Transfer done;
  while (done.bytes < bytes.size()) {
    const ssize_t n = sysCalls().write(fd_, bytes.data() + done.bytes, bytes.size() - done.bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      done.error = n < 0 ? errno : ENOSPC;
      break;
    }
    done.bytes += static_cast<std::size_t>(n);
  }
  return done;
}

struct stat FileDescriptor::status() const {
  struct stat info {};
  if (sysCalls().fstat(fd_, &info) != 0) throwFileError(errno, path_);
  return info;
}

void FileDescriptor::seekTo(off_t offset) const {
  if (::lseek(fd_, offset, SEEK_SET) < 0) throwFileError(errno, path_);
}

void FileDescriptor::truncate(off_t length) const {
  int result;
  do {
    result = sysCalls().ftruncate(fd_, length);
  } while (result != 0 && errno == EINTR);
  if (result != 0) throwFileError(errno, path_);
}

void FileDescriptor::sync() const {
  if (sysCalls().fsync(fd_) != 0) throwFileError(errno, path_);
}

std::optional<struct stat> statusOf(const std::string& path, bool followLinks) {
  struct stat info {};
  const int result = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
  if (result == 0) return info;
  if (errno == ENOENT) return std::nullopt;
  throwFileError(errno, path);
}

bool folderAllowsRenaming(const std::string& folder) { return sysCalls().access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace kordela
