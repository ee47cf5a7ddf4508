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
  // Reads succeed for this many bytes in all, then fail with EIO.
  std::optional<std::size_t> bytesBeforeReadError;
  std::optional<int> failingFtruncate;  // index of the ftruncate call that fails with EIO
  bool deniedFchmod = false;            // every fchmod fails with EPERM
  bool deniedAccess = false;            // every access check fails with EACCES
  bool noFlock = false;                 // every flock fails with ENOLCK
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
    std::size_t bytesRead = 0;
    int ftruncates = 0;
  };
  static Counts counts();

 private:
  ScopedSysCalls installed_;
};

}  // namespace kordela::test
