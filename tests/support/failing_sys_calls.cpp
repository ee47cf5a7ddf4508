#include "support/failing_sys_calls.h"

#include <algorithm>
#include <cerrno>

namespace kordela::test {
namespace {

FaultPlan plan;
FailingSysCalls::Counts counted;

// True for the call whose index the plan names; counts every call.
bool failsNow(const std::optional<int>& failingIndex, int& calls) { return failingIndex && calls++ == *failingIndex; }

// A failed call: -1 with `err` in errno.
int refused(int err) {
  errno = err;
  return -1;
}

// How many of `count` bytes may move before a byte limit; nothing when the
// limit is reached.
std::optional<std::size_t> allowedBytes(const std::optional<std::size_t>& limit, std::size_t done, size_t count) {
  if (!limit) return count;
  const std::size_t left = *limit - done;
  if (left == 0) return std::nullopt;
  return std::min(count, left);
}

int fakeOpen(const char* path, int flags, mode_t mode) {
  if (failsNow(plan.failingOpen, counted.opens)) return refused(EACCES);
  return realSysCalls().open(path, flags, mode);
}

ssize_t fakeWrite(int fd, const void* buffer, size_t count) {
  const auto allowed = allowedBytes(plan.bytesBeforeDiskFull, counted.bytesWritten, count);
  if (!allowed) return refused(ENOSPC);
  const ssize_t n = realSysCalls().write(fd, buffer, *allowed);
  if (n > 0) counted.bytesWritten += static_cast<std::size_t>(n);
  return n;
}

ssize_t fakeRead(int fd, void* buffer, size_t count) {
  const auto allowed = allowedBytes(plan.bytesBeforeReadError, counted.bytesRead, count);
  if (!allowed) return refused(EIO);
  const ssize_t n = realSysCalls().read(fd, buffer, *allowed);
  if (n > 0) counted.bytesRead += static_cast<std::size_t>(n);
  return n;
}

int fakeFsync(int fd) { return failsNow(plan.failingFsync, counted.fsyncs) ? refused(EIO) : realSysCalls().fsync(fd); }

int fakeRename(const char* from, const char* to) {
  return failsNow(plan.failingRename, counted.renames) ? refused(EIO) : realSysCalls().rename(from, to);
}

int fakeFtruncate(int fd, off_t length) {
  return failsNow(plan.failingFtruncate, counted.ftruncates) ? refused(EIO) : realSysCalls().ftruncate(fd, length);
}

int fakeFchmod(int fd, mode_t mode) { return plan.deniedFchmod ? refused(EPERM) : realSysCalls().fchmod(fd, mode); }

int fakeAccess(const char* path, int mode) {
  return plan.deniedAccess ? refused(EACCES) : realSysCalls().access(path, mode);
}

int fakeFlock(int fd, int operation) { return plan.noFlock ? refused(ENOLCK) : realSysCalls().flock(fd, operation); }

SysCalls installing(const FaultPlan& newPlan) {
  plan = newPlan;
  counted = {};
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
  return calls;
}

}  // namespace

FailingSysCalls::FailingSysCalls(const FaultPlan& newPlan) : installed_(installing(newPlan)) {}
FailingSysCalls::~FailingSysCalls() = default;
FailingSysCalls::Counts FailingSysCalls::counts() { return counted; }

}  // namespace kordela::test
