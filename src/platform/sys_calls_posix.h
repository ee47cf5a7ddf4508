#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace kordela {

// The POSIX calls of the file services; each fails as the system call does,
// with -1 and errno.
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
  int (*unlink)(const char* path);
};

}  // namespace kordela
