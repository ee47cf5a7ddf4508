#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_descriptor.h"
#include "support/failing_sys_calls.h"

namespace kordela::test {

// What the failing calls of both systems share: the plan in force, the calls
// counted so far and the names of the files opened meanwhile.
class FaultState {
 public:
  enum class Call { Open, Flush, Rename, Truncate };

  void start(const FaultPlan& plan);
  const FaultPlan& plan() const noexcept { return plan_; }

  // Counts a call of `kind` on the file `path` names; true when it is the
  // one the plan makes fail.
  bool failsNow(Call kind, const std::string& path);
  // The same for a call on an open file, named by what opened it.
  bool failsNow(Call kind, NativeFile file) { return failsNow(kind, names_[file]); }
  void opened(NativeFile file, const std::string& path) { names_[file] = path; }

  // How many of `count` bytes may move now; nothing when a limit is reached.
  std::optional<std::size_t> bytesToWrite(std::size_t count) const;
  std::optional<std::size_t> bytesToRead(std::size_t count) const;
  void wrote(std::size_t bytes) { written_ += bytes; }
  void read(std::size_t bytes) { read_ += bytes; }

 private:
  static std::optional<std::size_t> allowed(const std::optional<std::size_t>& limit, std::size_t done,
                                            std::size_t count);

  FaultPlan plan_;
  std::map<std::pair<Call, std::string>, int> calls_;
  std::map<NativeFile, std::string> names_;
  std::size_t written_ = 0;
  std::size_t read_ = 0;
};

FaultState& faultState();

// The system's calls that fail as faultState() plans (one set for each system).
SysCalls failingSysCalls();

}  // namespace kordela::test
