#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"

namespace kordela {

// The lock between programs over a record file, held for as long as the
// object lives: exclusive while a save writes, shared while a load reads.
// On POSIX it is an advisory lock (flock) on the folder that holds the name,
// taken on a read-only descriptor of the folder itself, so it also works in a
// folder the user may not write, and it is never renamed away as the files in
// the folder are; and one on the file itself, so that every name of it (hard
// links in other folders too) waits alike. On Windows it is a lock on a byte
// range of the file far past its end, which never holds data, so it blocks no
// read or write.
class RecordLock {
 public:
  enum class Mode { Shared, Exclusive };
  // Whose saves the lock waits for: those through every name of the file (a
  // save and a load), or those of the folder that holds this name only (the
  // start-up, which waits for the folder's own "Temp.Tbx").
  enum class Reach { EveryName, ThisFolder };

  // Waits up to `patience` for the lock on the record file `path`. Returns
  // nothing when another holder kept it all that time. Where the file cannot
  // be locked at all (it cannot be opened, or its file system has no such
  // locks) the returned lock holds nothing and the caller goes on as without
  // locks.
  static std::optional<RecordLock> acquire(const std::string& path, Mode mode, std::chrono::milliseconds patience,
                                           Reach reach = Reach::EveryName);

  RecordLock(RecordLock&&) noexcept = default;
  RecordLock& operator=(RecordLock&&) noexcept = default;
  ~RecordLock();

  bool holdsLock() const noexcept { return !held_.empty(); }

 private:
  RecordLock() = default;
  std::vector<FileDescriptor> held_;  // what holds the lock; closing it releases the lock
};

}  // namespace kordela
