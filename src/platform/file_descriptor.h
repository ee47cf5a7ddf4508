#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace kordela {

// How much of a read or write got through, and the errno that stopped it
// (0 when it moved everything it was asked to, or a read reached the end).
struct Transfer {
  std::size_t bytes = 0;
  int error = 0;
};

// An open file descriptor that is closed when the object goes. The calls
// that can fail on a full or faulty disk go through SysCalls; interrupted
// calls are retried.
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

// The status of the file that `path` names (stat), or of a symbolic link
// itself when `followLinks` is false (lstat); nothing when no file has that
// name. Other failures throw InOutError.
std::optional<struct stat> statusOf(const std::string& path, bool followLinks = true);

// True when this user may create, remove and rename files in `folder`.
bool folderAllowsRenaming(const std::string& folder);

// What tells one version of a file from the next: which file it is, its size
// and the time of its last change.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  time_t changedSeconds = 0;
  long changedNanoseconds = 0;

  static FileIdentity of(const struct stat& info) noexcept {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
  }
  bool operator==(const FileIdentity&) const = default;
};

// Throws the InOutError for an errno from an operation on `path`.
[[noreturn]] void throwFileError(int err, const std::string& path);

}  // namespace kordela
