#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace kordela {

// How much of a read or write got through, and the errno that stopped it
// (0 when it moved everything it was asked to, or a read reached the end).
struct Transfer {
  std::size_t bytes = 0;
  int error = 0;
};

// An open file descriptor that is closed when the object goes. Every call
// goes through SysCalls; interrupted calls are retried.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;

  // Opens `path` (close-on-exec). A folder is refused with "File access
  // denied" unless `flags` ask for one (O_DIRECTORY). Failures throw
  // InOutError; `path` is kept for the texts of later failures.
  static FileDescriptor open(const std::string& path, int flags, mode_t mode = 0666);

  bool isOpen() const noexcept { return fd_ >= 0; }
  int get() const noexcept { return fd_; }
  const std::string& path() const noexcept { return path_; }
  void close() noexcept;
  // Records that the open file now has the name `path` (after a rename).
  void renamed(std::string path) { path_ = std::move(path); }

  // Reads until `buffer` is full, the file ends or a read fails.
  Transfer readFully(std::span<char> buffer) const;
  // Writes all of `bytes` unless a write fails; a write that moves nothing
  // counts as a full disk.
  Transfer writeFully(std::span<const char> bytes) const;

  // The following throw InOutError on failure.
  struct stat status() const;
  void seekTo(off_t offset) const;
  void truncate(off_t length) const;
  void sync() const;

 private:
  FileDescriptor(int fd, std::string path) noexcept : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

// Throws the InOutError for an errno from an operation on `path`.
[[noreturn]] void throwFileError(int err, const std::string& path);

}  // namespace kordela
