// Prints what a shortcut (.lnk) starts, read by the Windows shell itself: its target on the first line, its
// working folder on the second. UTF-8, lines ended by LF; exit status 1 where the shortcut cannot be read.
//   shortcut.exe FILE.lnk
#include <fcntl.h>
#include <io.h>
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.resize(bytes.size() - 1);  // the terminating NUL
  return bytes;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc != 2) {
    std::fprintf(stderr, "usage: shortcut.exe FILE.lnk\n");
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  wchar_t target[MAX_PATH] = {};
  wchar_t folder[MAX_PATH] = {};
  const bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                               reinterpret_cast<void**>(&link))) &&
                    SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                    SUCCEEDED(file->Load(argv[1], STGM_READ)) &&
                    SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
                    SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
  if (file) file->Release();
  if (link) link->Release();
  CoUninitialize();
  if (!read) {
    std::fprintf(stderr, "shortcut.exe: cannot read the shortcut\n");
    return 1;
  }
  std::printf("%s\n%s\n", utf8(target).c_str(), utf8(folder).c_str());
  return 0;
}
