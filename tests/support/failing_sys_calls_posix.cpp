/*
 * Stands in for the POSIX file calls, failing them as the plan in faultState() says. Each fake
 * either sets errno and returns -1 without touching the system, or passes the call on to
 * realSysCalls(). Opens record the path under its descriptor, so that later flushes and
 * truncations can be matched by file name.
 */
#include <cerrno>

#include "support/fault_state.h"

namespace kordela::test {
namespace {

using Call = FaultState::Call;

// A failed call: -1 with `err` in errno.
int refused(int err) {
  errno = err;
  return -1;
}

int fakeOpen(const char* path, int flags, mode_t mode) {
  if (faultState().failsNow(Call::Open, path)) return refused(EACCES);
  const int fd = realSysCalls().open(path, flags, mode);
  // A descriptor number the system hands out again simply takes the new path.
  if (fd >= 0) faultState().opened(fd, path);
  return fd;
}

ssize_t fakeWrite(int fd, const void* buffer, size_t count) {
  const auto allowed = faultState().bytesToWrite(count);
  // Reached only once the limit is used up; the write that crosses it goes through shortened.
  if (!allowed) return refused(ENOSPC);
  const ssize_t n = realSysCalls().write(fd, buffer, *allowed);
  // A failed write returns -1, which as a size_t would wreck the total.
  if (n > 0) faultState().wrote(static_cast<std::size_t>(n));
  return n;
}

ssize_t fakeRead(int fd, void* buffer, size_t count) {
  const auto allowed = faultState().bytesToRead(count);
  if (!allowed) return refused(EIO);
  const ssize_t n = realSysCalls().read(fd, buffer, *allowed);
  if (n > 0) faultState().read(static_cast<std::size_t>(n));
  return n;
}

int fakeFsync(int fd) {
  // Comes before the counting, so skipped flushes are not numbered and a planned flush failure
  // never happens.
  if (faultState().plan().flushesSkipped) return 0;
  return faultState().failsNow(Call::Flush, fd) ? refused(EIO) : realSysCalls().fsync(fd);
}

int fakeRename(const char* from, const char* to) {
  return faultState().failsNow(Call::Rename, from) ? refused(EIO) : realSysCalls().rename(from, to);
}

int fakeFtruncate(int fd, off_t length) {
  return faultState().failsNow(Call::Truncate, fd) ? refused(EIO) : realSysCalls().ftruncate(fd, length);
}

int fakeFchmod(int fd, mode_t mode) {
  return faultState().plan().deniedRights ? refused(EPERM) : realSysCalls().fchmod(fd, mode);
}

int fakeAccess(const char* path, int mode) {
  return faultState().plan().deniedFolder ? refused(EACCES) : realSysCalls().access(path, mode);
}

int fakeUnlink(const char* path) {
  return faultState().plan().deniedFolder ? refused(EACCES) : realSysCalls().unlink(path);
}

int fakeFlock(int fd, int operation) {
  // ENOLCK means locks are unavailable, unlike EWOULDBLOCK, which means another holds the lock.
  return faultState().plan().noLocks ? refused(ENOLCK) : realSysCalls().flock(fd, operation);
}

}  // namespace

const char* const kDeviceErrorText = "I/O error 5";

SysCalls failingSysCalls() {
  // Starting from the real calls keeps any member not replaced below working as usual.
  SysCalls calls = realSysCalls();
  calls.open = fakeOpen;
  calls.read = fakeRead;
  calls.write = fakeWrite;
  calls.fsync = fakeFsync;
  calls.rename = fakeRename;
  calls.ftruncate = fakeFtruncate;
  calls.fchmod = fakeFchmod;
  calls.access = fakeAccess;
  calls.flock = fakeFlock;
  calls.unlink = fakeUnlink;
  return calls;
}

}  // namespace kordela::test
