// psapi.h uses the types that windows.h declares.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "support/user_locales.h"

namespace kordela::test {
namespace {

// Whether a file marked read-only still opens for writing. Windows refuses it
// to administrators too; Wine keeps the mark as the Unix file mode, which
// holds nothing back from a Unix root.
bool readOnlyFilesOpenForWriting() {
  const TempDir dir;
  const std::wstring name = (dir / "read-only").wstring();
  writeFile(dir / "read-only", "");
  ::SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY);
  const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
  ::SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
  return file != INVALID_HANDLE_VALUE;
}

}  // namespace

bool runningAsRoot() {
  static const bool root = readOnlyFilesOpenForWriting();
  return root;
}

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

std::vector<const char*> userLocales() { return {"C", "Polish_Poland.1250", "English_United States.1252"}; }

}  // namespace kordela::test
