/*
 * Takes a folder lock by trying a non-blocking flock repeatedly until it succeeds or the patience
 * runs out, since a blocking flock has no time limit of its own.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {

std::optional<FolderLock> FolderLock::acquire(const std::string& folder, Mode mode,
                                              std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  FileDescriptor descriptor;
  try {
    descriptor = FileDescriptor::open(folder, O_RDONLY | O_DIRECTORY);
  } catch (const InOutError&) {
    return FolderLock(FileDescriptor());
  }
  const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  const auto deadline = Clock::now() + patience;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (sysCalls().flock(descriptor.get(), operation) == 0) return FolderLock(std::move(descriptor));
    if (errno == EINTR) continue;
    // Only EWOULDBLOCK means another holder; other errors would not pass by waiting, so the caller
    // gets a lock that holds nothing.
    if (errno != EWOULDBLOCK) return FolderLock(FileDescriptor());
    const auto now = Clock::now();
    // Checked after an attempt, so zero patience still tries once.
    if (now >= deadline) return std::nullopt;
    // Short pauses first, as a save of the other program usually ends soon.
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    // Pauses run 1, 2, 4, 5, 5 ms.
    pause = std::min(pause * 2, std::chrono::milliseconds(5));
  }
}

}  // namespace kordela
