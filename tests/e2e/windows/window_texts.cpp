// Lists what Windows knows of the shown windows, for the end-to-end tests under Wine, whose X windows carry no
// class and whose dialogs of the system may carry no title there. One line for each shown top-level window: its
// handle, class and title; below it one line for each of its controls, indented by a tab: class and text (a
// drop-down list's text is its chosen item). UTF-8, lines ended by LF.
//   window_texts.exe
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kAnswerTimeoutMs = 2000;

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring classOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// Asked of the window itself, which answers for its own process.
std::wstring textOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &length)) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kAnswerTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

void print(const char* indent, HWND window) {
  std::printf("%s%s\t%s\n", indent, utf8(classOf(window)).c_str(), utf8(textOf(window)).c_str());
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
  if (IsWindowVisible(control)) print("\t", control);
  return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  std::printf("%p\t", static_cast<void*>(window));
  print("", window);
  EnumChildWindows(window, printControl, 0);
  return TRUE;
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  EnumWindows(printWindow, 0);
  return 0;
}
