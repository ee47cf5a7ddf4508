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

// The lock of one folder, taken by the time `deadline`. Nothing when another
// holder kept it; a descriptor that is not open where the folder cannot be
// locked at all.
std::optional<FileDescriptor> lockFolder(const std::string& folder, RecordLock::Mode mode, Clock::time_point deadline) {
  FileDescriptor descriptor;
  try {
    descriptor = FileDescriptor::open(folder, OpenMode::Folder);
  } catch (const InOutError&) {
    return FileDescriptor();
  }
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

}  // namespace

// The data folder's lock, and where the record file is a symbolic link into
// another folder, that folder's too, as the data folders of other
// workstations may link to the same file.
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
  if (!fs::is_symlink(link, ec)) return lock;
  const fs::path linkedFolder = fs::weakly_canonical(link, ec).parent_path();
  if (ec) return lock;
  const bool sameFolder = fs::equivalent(linkedFolder, dataFolder, ec);
  if (ec || sameFolder) return lock;
  auto linked = lockFolder(linkedFolder.string(), mode, deadline);
  if (!linked) return std::nullopt;
  if (linked->isOpen()) lock.held_.push_back(std::move(*linked));
  return lock;
}

RecordLock::~RecordLock() = default;

}  // namespace kordela
