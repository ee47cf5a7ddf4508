#include <windows.h>

#include "support/temp_dir.h"

namespace kordela::test {

// A read-only file stays read-only for administrators too.
bool runningAsRoot() { return false; }

std::size_t openFileCount() {
  DWORD handles = 0;
  ::GetProcessHandleCount(::GetCurrentProcess(), &handles);
  return handles;
}

}  // namespace kordela::test
