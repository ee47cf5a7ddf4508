#include "support/failing_sys_calls.h"

#include <algorithm>
#include <cerrno>

namespace kordela::test {
namespace {

FaultPlan plan;
FailingSysCalls::Counts counted;

int fakeOpen(const char* path, int flags, mode_t mode) {
  if (plan.failingOpen && counted.opens++ == *plan.failingOpen) {
    errno = EACCES;
    return -1;
  }
  return realSysCalls().open(path, flags, mode);
}

ssize_t fakeWrite(int fd, const void* buffer, size_t count) {
  if (plan.bytesBeforeDiskFull) {
    const std::size_t left = *plan.bytesBeforeDiskFull - counted.bytesWritten;
    if (left == 0) {
      errno = ENOSPC;
      return -1;
    }
    count = std::min(count, left);
  }
  const ssize_t n = realSysCalls().write(fd, buffer, count);
  if (n > 0) counted.bytesWritten += static_cast<std::size_t>(n);
  return n;
}

int fakeFsync(int fd) {
  if (plan.failingFsync && counted.fsyncs++ == *plan.failingFsync) {
    errno = EIO;
    return -1;
  }
  return realSysCalls().fsync(fd);
}

int fakeRename(const char* from, const char* to) {
  if (plan.failingRename && counted.renames++ == *plan.failingRename) {
    errno = EIO;
    return -1;
  }
  return realSysCalls().rename(from, to);
}

SysCalls installing(const FaultPlan& newPlan) {
  plan = newPlan;
  counted = {};
  SysCalls calls = realSysCalls();
  calls.open = fakeOpen;
  calls.write = fakeWrite;
  calls.fsync = fakeFsync;
  calls.rename = fakeRename;
  return calls;
}

}  // namespace

FailingSysCalls::FailingSysCalls(const FaultPlan& newPlan) : installed_(installing(newPlan)) {}
FailingSysCalls::~FailingSysCalls() = default;
FailingSysCalls::Counts FailingSysCalls::counts() { return counted; }

}  // namespace kordela::test
