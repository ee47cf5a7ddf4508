// Types the text on its input (UTF-8) into the window that has the keyboard, as Unicode key presses of Windows'
// own (SendInput), for the end-to-end tests under Wine. Wine reads the X keyboard's layout when it starts, and a
// key that xdotool remaps later for a letter beyond ASCII gives Wine the letter of the first such remapping; the
// text comes on the input because Wine converts a program's arguments through the locale it runs in.
//   printf %s TEXT | type_text.exe
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

int main() {
  _setmode(_fileno(stdin), _O_BINARY);
  std::string text;
  for (int byte; (byte = std::getchar()) != EOF;) text += static_cast<char>(byte);
  std::wstring units(text.size(), L'\0');
  units.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), units.data(), text.size())));
  std::vector<INPUT> presses;
  for (const wchar_t unit : units) {
    for (const DWORD release : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT press{};
      press.type = INPUT_KEYBOARD;
      press.ki.wScan = unit;
      press.ki.dwFlags = KEYEVENTF_UNICODE | release;
      presses.push_back(press);
    }
  }
  const UINT sent = SendInput(static_cast<UINT>(presses.size()), presses.data(), sizeof(INPUT));
  return sent == presses.size() ? 0 : 1;
}
