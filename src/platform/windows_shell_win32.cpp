#include <windows.h>

#include "platform/windows_shell.h"

namespace kordela {

bool openWithShell(const std::wstring& file, const std::wstring& folder) {
  // The shell answers a number above 32 when the program started, an error code at most 32 otherwise.
  const HINSTANCE started = ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(started) > 32;
}

}  // namespace kordela
