#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace kordela {

// The system calls through which the file services reach the disk. Tests
// replace them to make a chosen call fail; the program never does.
struct SysCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* buffer, size_t count);
  ssize_t (*write)(int fd, const void* buffer, size_t count);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*fstat)(int fd, struct stat* info);
  int (*ftruncate)(int fd, off_t length);
  int (*flock)(int fd, int operation);
  int (*fchmod)(int fd, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*access)(const char* path, int mode);
};

const SysCalls& sysCalls() noexcept;
// Installs `calls` for as long as the returned object lives (tests only).
class ScopedSysCalls {
 public:
  explicit ScopedSysCalls(const SysCalls& calls);
  ~ScopedSysCalls();
  ScopedSysCalls(const ScopedSysCalls&) = delete;
  ScopedSysCalls& operator=(const ScopedSysCalls&) = delete;

 private:
  SysCalls previous_;
};
// The real calls, for test doubles that pass most calls on.
const SysCalls& realSysCalls() noexcept;

}  // namespace kordela
