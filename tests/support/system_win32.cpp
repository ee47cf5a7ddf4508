// psapi.h uses the types that windows.h declares.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include "support/temp_dir.h"

namespace kordela::test {

// A read-only file stays read-only for administrators too.
bool runningAsRoot() { return false; }

std::size_t openFileCount() {
  DWORD handles = 0;
  ::GetProcessHandleCount(::GetCurrentProcess(), &handles);
  return handles;
}

std::size_t residentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.WorkingSetSize;
}

}  // namespace kordela::test
