#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/record_lock.h"
#include "platform/sys_calls.h"

namespace kordela {
namespace {

using Clock = std::chrono::steady_clock;

// Locks the open `descriptor` by the time `deadline`. Nothing when another
// holder kept it; a descriptor that is not open where it cannot be locked at
// all (a file system without such locks).
std::optional<FileDescriptor> lockOpen(FileDescriptor descriptor, RecordLock::Mode mode, Clock::time_point deadline) {
  const int operation = (mode == RecordLock::Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (sysCalls().flock(static_cast<int>(descriptor.get()), operation) == 0) return descriptor;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return FileDescriptor();
    const auto now = Clock::now();
    if (now >= deadline) return std::nullopt;
    // Short pauses first, as a save of the other program usually ends soon.
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds(5));
  }
}

// The lock of one folder; a descriptor that is not open where the folder
// cannot be opened.
std::optional<FileDescriptor> lockFolder(const std::string& folder, RecordLock::Mode mode, Clock::time_point deadline) {
  try {
    return lockOpen(FileDescriptor::open(folder, OpenMode::Folder), mode, deadline);
  } catch (const InOutError&) {
    return FileDescriptor();
  }
}

// The lock of the record file itself, on a read-only descriptor of it. A
// save that replaced the file while this program waited leaves the lock on
// the old file: then the new one is locked instead. A descriptor that is not
// open where there is no regular file to lock.
std::optional<FileDescriptor> lockRecordFile(const std::string& path, RecordLock::Mode mode,
                                             Clock::time_point deadline) {
  for (;;) {
    FileDescriptor file;
    try {
      file = FileDescriptor::open(path, OpenMode::ReadWithoutWaiting);
      if (!file.isRegularFile()) return FileDescriptor();
    } catch (const InOutError&) {
      return FileDescriptor();  // missing, or not to be opened: nothing to wait for
    }
    const FileIdentity locked = file.identity();
    auto held = lockOpen(std::move(file), mode, deadline);
    if (!held || !held->isOpen()) return held;
    std::optional<FileIdentity> now;
    try {
      now = identityOf(path);
    } catch (const InOutError&) {
    }
    if (!now || now->isSameFileAs(locked)) return held;
  }
}

}  // namespace

// The data folder's lock, and where the record file is a symbolic link into
// another folder, that folder's too, as the data folders of other
// workstations may link to the same file; then the file's own, which its
// hard links in other folders share. The folders come first and the file
// last, in every program alike, so that no two wait for each other.
std::optional<RecordLock> RecordLock::acquire(const std::string& path, Mode mode, std::chrono::milliseconds patience,
                                              Reach reach) {
  namespace fs = std::filesystem;
  const auto deadline = Clock::now() + patience;
  const std::string dataFolder = folderOf(path);
  RecordLock lock;
  auto data = lockFolder(dataFolder, mode, deadline);
  if (!data) return std::nullopt;
  if (data->isOpen()) lock.held_.push_back(std::move(*data));
  if (reach == Reach::ThisFolder) return lock;

  const fs::path link = fs::path(dataFolder) / fs::path(path).filename();
  std::error_code ec;
  if (fs::is_symlink(link, ec)) {
    const fs::path linkedFolder = fs::weakly_canonical(link, ec).parent_path();
    bool sameFolder = true;
    if (!ec) sameFolder = fs::equivalent(linkedFolder, dataFolder, ec);
    if (!ec && !sameFolder) {
      auto linked = lockFolder(linkedFolder.string(), mode, deadline);
      if (!linked) return std::nullopt;
      if (linked->isOpen()) lock.held_.push_back(std::move(*linked));
    }
  }
  auto file = lockRecordFile(path, mode, deadline);
  if (!file) return std::nullopt;
  if (file->isOpen()) lock.held_.push_back(std::move(*file));
  return lock;
}

RecordLock::~RecordLock() = default;

}  // namespace kordela
