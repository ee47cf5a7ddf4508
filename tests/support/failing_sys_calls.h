#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/sys_calls.h"

namespace kordela::test {

// One call among those of its kind to one file, counted from the moment the
// FailingSysCalls object is made: "the 2nd open of Temp.Tbx" is
// {"Temp.Tbx", 2}. A file is named by the last part of its path, a folder
// too ("." for the current folder).
struct NthCall {
  std::string file;
  int nth = 1;
};

// Which system call of the file services fails. A failing open is refused
// access; flushes, renames (named by the file renamed; POSIX only, as no
// Windows save renames), truncations and reads fail with the disk's own
// error, whose text is kDeviceErrorText.
struct FaultPlan {
  // Writes succeed for this many bytes in all, then fail as on a full disk
  // (a write crossing the limit is cut short first, as the system does).
  std::optional<std::size_t> bytesBeforeDiskFull;
  std::optional<NthCall> failingFlush;
  std::optional<NthCall> failingRename;
  std::optional<NthCall> failingOpen;
  // Reads succeed for this many bytes in all, then fail.
  std::optional<std::size_t> bytesBeforeReadError;
  std::optional<NthCall> failingTruncate;
  // Reads and writes move at most this many bytes each, as from a pipe or
  // over a network.
  std::optional<std::size_t> bytesPerRead;
  std::optional<std::size_t> bytesPerWrite;
  // Reads find the file's end after this many bytes in all, as when another
  // program cuts the file short while it is read.
  std::optional<std::size_t> bytesBeforeEnd;
  bool deniedRights = false;  // no file's rights can be changed
  bool deniedFolder = false;  // no folder lets this user create, rename or remove files
  bool noLocks = false;       // the file system has no locks between programs
  // Flushes return at once, for runs that look at what programs see of the
  // files rather than at what a crash of the system would leave.
  bool flushesSkipped = false;
};

// The text of the disk's error that the plans inject: "I/O error 5" on POSIX
// (EIO), "I/O error 1117" on Windows (ERROR_IO_DEVICE).
extern const char* const kDeviceErrorText;

// Installs system calls that fail as planned.
class FailingSysCalls {
 public:
  explicit FailingSysCalls(const FaultPlan& plan);
  ~FailingSysCalls();
  FailingSysCalls(const FailingSysCalls&) = delete;
  FailingSysCalls& operator=(const FailingSysCalls&) = delete;

 private:
  ScopedSysCalls installed_;
};

}  // namespace kordela::test
