#pragma once

// The system calls through which the file services reach the disk, in the
// form the system gives them. Tests replace them to make a chosen call fail;
// the program never does.
#ifdef _WIN32
#include "platform/sys_calls_win32.h"
#else
#include "platform/sys_calls_posix.h"
#endif

namespace kordela {

const SysCalls& sysCalls() noexcept;
// Installs `calls` for as long as the returned object lives (tests only).
class ScopedSysCalls {
 public:
  explicit ScopedSysCalls(const SysCalls& calls);
  ~ScopedSysCalls();
  ScopedSysCalls(const ScopedSysCalls&) = delete;
  ScopedSysCalls& operator=(const ScopedSysCalls&) = delete;

 private:
  SysCalls previous_;
};
// The real calls, for test doubles that pass most calls on.
const SysCalls& realSysCalls() noexcept;

}  // namespace kordela
