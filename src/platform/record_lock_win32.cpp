#include <windows.h>

#include <algorithm>
#include <thread>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/record_lock.h"
#include "platform/sys_calls.h"

namespace kordela {
namespace {

using Clock = std::chrono::steady_clock;

// The locked byte: at 2^62, where no record file ever holds data.
OVERLAPPED lockedRange() {
  OVERLAPPED at{};
  at.OffsetHigh = 0x40000000;
  return at;
}

enum class Outcome { Locked, Busy, Impossible };

// Tries until `deadline` to lock the range of the open file.
Outcome lockRange(const FileDescriptor& file, RecordLock::Mode mode, Clock::time_point deadline) {
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == RecordLock::Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    OVERLAPPED at = lockedRange();
    if (sysCalls().lockFileEx(reinterpret_cast<HANDLE>(file.get()), flags, 0, 1, 0, &at)) return Outcome::Locked;
    const DWORD err = ::GetLastError();
    if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) return Outcome::Impossible;
    const auto now = Clock::now();
    if (now >= deadline) return Outcome::Busy;
    // Short pauses first, as a save of the other program usually ends soon.
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds(5));
  }
}

void unlockRange(const FileDescriptor& file) {
  OVERLAPPED at = lockedRange();
  ::UnlockFileEx(reinterpret_cast<HANDLE>(file.get()), 0, 1, 0, &at);
}

}  // namespace

// The file itself carries the lock, so every name of it (links into the
// folders of other workstations too) shares it, whatever `reach` says. A
// save that replaced the file while this program waited leaves the lock on
// the old file: then the new one is locked instead.
std::optional<RecordLock> RecordLock::acquire(const std::string& path, Mode mode, std::chrono::milliseconds patience,
                                              Reach) {
  const auto deadline = Clock::now() + patience;
  for (;;) {
    RecordLock lock;
    FileDescriptor file;
    try {
      file = FileDescriptor::open(path, OpenMode::Read);
    } catch (const InOutError&) {
      return lock;  // a record file still missing, or one that cannot be opened: nothing to wait for
    }
    switch (lockRange(file, mode, deadline)) {
      case Outcome::Busy:
        return std::nullopt;
      case Outcome::Impossible:
        return lock;
      case Outcome::Locked:
        break;
    }
    std::optional<FileIdentity> now;
    try {
      now = identityOf(path);
    } catch (const InOutError&) {
    }
    if (!now || now->isSameFileAs(file.identity())) {
      lock.held_.push_back(std::move(file));
      return lock;
    }
    unlockRange(file);
  }
}

RecordLock::~RecordLock() {
  for (const FileDescriptor& file : held_) unlockRange(file);
}

}  // namespace kordela
