/*
 * Decides which calls fail and how many bytes may move, for the fakes of both systems. A fake asks
 * before the real call and reports afterwards what was opened or moved, so the totals hold real
 * transfers only. Making a FailingSysCalls object restarts this one shared state.
 */
#include "support/failing_sys_calls.h"

#include <algorithm>
#include <filesystem>

#include "support/fault_state.h"

namespace kordela::test {

void FaultState::start(const FaultPlan& plan) {
  *this = FaultState();
  plan_ = plan;
}

bool FaultState::failsNow(Call kind, const std::string& path) {
  const std::string file = std::filesystem::path(path).filename().string();
  // A new key starts at 0, so the first call is number 1. Just the nth call fails; a retry after
  // it succeeds.
  const int nth = ++calls_[{kind, file}];
  const std::optional<NthCall>* planned = nullptr;
  switch (kind) {
    case Call::Open:
      planned = &plan_.failingOpen;
      break;
    case Call::Flush:
      planned = &plan_.failingFlush;
      break;
    case Call::Rename:
      planned = &plan_.failingRename;
      break;
    case Call::Truncate:
      planned = &plan_.failingTruncate;
      break;
  }
  return *planned && (*planned)->file == file && (*planned)->nth == nth;
}

std::optional<std::size_t> FaultState::bytesToWrite(std::size_t count) const {
  if (plan_.bytesPerWrite) count = std::min(count, *plan_.bytesPerWrite);
  return allowed(plan_.bytesBeforeDiskFull, written_, count);
}

std::optional<std::size_t> FaultState::bytesToRead(std::size_t count) const {
  if (plan_.bytesPerRead) count = std::min(count, *plan_.bytesPerRead);
  // At the planned end this gives 0 bytes, not an error: with an end at 1500 and 1000 read, a
  // request for 1000 gets 500, the next 0.
  if (plan_.bytesBeforeEnd) count = std::min(count, *plan_.bytesBeforeEnd - std::min(read_, *plan_.bytesBeforeEnd));
  return allowed(plan_.bytesBeforeReadError, read_, count);
}

std::optional<std::size_t> FaultState::allowed(const std::optional<std::size_t>& limit, std::size_t done,
                                               std::size_t count) {
  if (!limit) return count;
  // Cannot wrap, as each transfer was clipped to what was left. With limit 10 and 8 done, a count
  // of 5 becomes 2; the next call gets nothing.
  const std::size_t left = *limit - done;
  if (left == 0) return std::nullopt;
  return std::min(count, left);
}

FaultState& faultState() {
  static FaultState state;
  return state;
}

// The comma runs start() first, so the plan is in force before the calls are installed.
FailingSysCalls::FailingSysCalls(const FaultPlan& plan) : installed_((faultState().start(plan), failingSysCalls())) {}
FailingSysCalls::~FailingSysCalls() = default;

}  // namespace kordela::test
