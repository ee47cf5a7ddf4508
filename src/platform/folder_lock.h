#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/file_descriptor.h"

namespace kordela {

// An advisory lock (flock) on a folder, held for as long as the object
// lives. It is taken on a read-only descriptor of the folder itself, so it
// also works in a folder the user may not write, and it is never renamed
// away as the files in the folder are.
class FolderLock {
 public:
  enum class Mode { Shared, Exclusive };

  // Waits up to `patience` for the lock. Returns nothing when another holder
  // kept it all that time. Where the folder cannot be locked at all (it
  // cannot be opened, or its file system has no such locks) the returned
  // lock holds nothing and the caller goes on as without locks.
  static std::optional<FolderLock> acquire(const std::string& folder, Mode mode, std::chrono::milliseconds patience);

  bool holdsLock() const noexcept { return folder_.isOpen(); }

 private:
  explicit FolderLock(FileDescriptor folder) : folder_(std::move(folder)) {}
  FileDescriptor folder_;  // closing it releases the lock
};

}  // namespace kordela
