/*
 * Supplies the table of real Win32 calls, with a folder probe that tests write access by creating
 * a file.
 */
#include <string>

#include "platform/sys_calls.h"

namespace kordela {
namespace {

BOOL realProbeFolder(LPCWSTR folder) {
  std::wstring name(folder);
  // An empty folder gets no separator, so the probe lands in the current folder and not in the
  // drive's root.
  if (!name.empty() && name.back() != L'\\' && name.back() != L'/') name += L'\\';
  name +=
      L"~kordela-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(::GetTickCount64()) + L".tmp";
  // CREATE_NEW fails when the name exists, so delete-on-close can only remove a file made here.
  const HANDLE probe =
      ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return FALSE;
  ::CloseHandle(probe);
  return TRUE;
}

constexpr SysCalls kReal{::CreateFileW,
                         ::ReadFile,
                         ::WriteFile,
                         ::FlushFileBuffers,
                         ::SetEndOfFile,
                         ::LockFileEx,
                         ::SetFileInformationByHandle,
                         realProbeFolder};

}  // namespace

const SysCalls& realSysCalls() noexcept { return kReal; }

}  // namespace kordela
