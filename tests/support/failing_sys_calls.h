#pragma once

#include <cstddef>
#include <optional>

#include "platform/sys_calls.h"

namespace kordela::test {

// Which system call of the file services fails, counted from the moment
// the FailingSysCalls object is made.
struct FaultPlan {
  // Writes succeed for this many bytes in all, then fail with ENOSPC
  // (a write crossing the limit is cut short first, as the kernel does).
  std::optional<std::size_t> bytesBeforeDiskFull;
  std::optional<int> failingFsync;   // index of the fsync call that fails with EIO
  std::optional<int> failingRename;  // index of the rename call that fails with EIO
  std::optional<int> failingOpen;    // index of the open call that fails with EACCES
};

// Installs system calls that fail as planned; counts every call.
class FailingSysCalls {
 public:
  explicit FailingSysCalls(const FaultPlan& plan);
  ~FailingSysCalls();
  FailingSysCalls(const FailingSysCalls&) = delete;
  FailingSysCalls& operator=(const FailingSysCalls&) = delete;

  struct Counts {
    std::size_t bytesWritten = 0;
    int fsyncs = 0;
    int renames = 0;
    int opens = 0;
  };
  static Counts counts();

 private:
  ScopedSysCalls installed_;
};

}  // namespace kordela::test
