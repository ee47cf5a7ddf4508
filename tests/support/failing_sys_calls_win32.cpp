/*
 * Stands in for the Windows file calls, failing them as the plan in faultState() says. A refused
 * call sets the last error and returns the failure value without reaching the system; others go on
 * to realSysCalls(). Opens record the path under the handle, so that flushes and truncations,
 * which get just a handle, can be matched by file name. Reads and writes are clipped to the plan's
 * limits and add what really moved to the totals.
 */
#include <windows.h>

#include "platform/windows_text.h"
#include "support/fault_state.h"

namespace kordela::test {
namespace {

using Call = FaultState::Call;

BOOL refused(DWORD err) {
  ::SetLastError(err);
  return FALSE;
}

// The shared state keys its file names by NativeFile, so a handle must convert the same way at
// opening and at later calls.
NativeFile fileOf(HANDLE handle) { return reinterpret_cast<NativeFile>(handle); }

HANDLE WINAPI fakeCreateFile(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                             DWORD flags, HANDLE model) {
  const std::string path = fromWide(name);
  // Counted before the real call, so an open that the system itself refuses still takes a number.
  if (faultState().failsNow(Call::Open, path)) {
    ::SetLastError(ERROR_ACCESS_DENIED);
    // CreateFile reports failure with this value, not FALSE, so refused() does not fit here.
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE file = realSysCalls().createFile(name, access, share, security, disposition, flags, model);
  if (file != INVALID_HANDLE_VALUE) faultState().opened(fileOf(file), path);
  return file;
}

BOOL WINAPI fakeReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD got, LPOVERLAPPED at) {
  const auto allowed = faultState().bytesToRead(count);
  if (!allowed) return refused(ERROR_IO_DEVICE);
  // The cast loses nothing, as the allowed count is never above the DWORD asked for.
  const BOOL done = realSysCalls().readFile(file, buffer, static_cast<DWORD>(*allowed), got, at);
  // The count is read through the pointer, so callers must pass one. After a failure nothing is
  // added and the real call's last error stays for the caller.
  if (done) faultState().read(*got);
  return done;
}

BOOL WINAPI fakeWriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD wrote, LPOVERLAPPED at) {
  const auto allowed = faultState().bytesToWrite(count);
  if (!allowed) return refused(ERROR_DISK_FULL);
  const BOOL done = realSysCalls().writeFile(file, buffer, static_cast<DWORD>(*allowed), wrote, at);
  if (done) faultState().wrote(*wrote);
  return done;
}

BOOL WINAPI fakeFlushFileBuffers(HANDLE file) {
  // Skipped flushes are not counted, so this setting wins over a planned flush failure.
  if (faultState().plan().flushesSkipped) return TRUE;
  return faultState().failsNow(Call::Flush, fileOf(file)) ? refused(ERROR_IO_DEVICE)
                                                          : realSysCalls().flushFileBuffers(file);
}

BOOL WINAPI fakeSetEndOfFile(HANDLE file) {
  return faultState().failsNow(Call::Truncate, fileOf(file)) ? refused(ERROR_IO_DEVICE)
                                                             : realSysCalls().setEndOfFile(file);
}

BOOL WINAPI fakeLockFileEx(HANDLE file, DWORD flags, DWORD reserved, DWORD countLow, DWORD countHigh, LPOVERLAPPED at) {
  // This error differs from ERROR_LOCK_VIOLATION, which says that another program holds the lock.
  return faultState().plan().noLocks ? refused(ERROR_NOT_SUPPORTED)
                                     : realSysCalls().lockFileEx(file, flags, reserved, countLow, countHigh, at);
}

BOOL WINAPI fakeSetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information,
                                           DWORD size) {
  return faultState().plan().deniedRights ? refused(ERROR_ACCESS_DENIED)
                                          : realSysCalls().setFileInformationByHandle(file, kind, information, size);
}

BOOL fakeProbeFolder(LPCWSTR folder) {
  return faultState().plan().deniedFolder ? refused(ERROR_ACCESS_DENIED) : realSysCalls().probeFolder(folder);
}

}  // namespace

const char* const kDeviceErrorText = "I/O error 1117";

SysCalls failingSysCalls() {
  // Filled by position, so the order here must follow the order of the members of SysCalls.
  return {fakeCreateFile,
          fakeReadFile,
          fakeWriteFile,
          fakeFlushFileBuffers,
          fakeSetEndOfFile,
          fakeLockFileEx,
          fakeSetFileInformationByHandle,
          fakeProbeFolder};
}

}  // namespace kordela::test
