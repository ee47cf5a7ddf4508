#pragma once

#include <windows.h>

namespace kordela {

// The Win32 calls of the file services (the wide-character ones); each fails
// as the API does, with its failure value and the code in GetLastError().
struct SysCalls {
  HANDLE(WINAPI* createFile)
  (LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
   HANDLE model);
  BOOL(WINAPI* readFile)(HANDLE file, LPVOID buffer, DWORD count, LPDWORD got, LPOVERLAPPED at);
  BOOL(WINAPI* writeFile)(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD wrote, LPOVERLAPPED at);
  BOOL(WINAPI* flushFileBuffers)(HANDLE file);
  BOOL(WINAPI* setEndOfFile)(HANDLE file);
  BOOL(WINAPI* lockFileEx)(HANDLE file, DWORD flags, DWORD reserved, DWORD countLow, DWORD countHigh, LPOVERLAPPED at);
  BOOL(WINAPI* setFileInformationByHandle)(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information, DWORD size);
  // Whether this user may create and remove files in the folder: it makes a
  // file there that goes when closed. FALSE with the code when it may not.
  BOOL (*probeFolder)(LPCWSTR folder);
};

}  // namespace kordela
