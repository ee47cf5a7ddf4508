/*
 * Converts texts through the cp1250 table, one wide character for each byte.
 */
#include "platform/cp1250.h"
#include "platform/windows_text.h"

namespace kordela {

std::wstring toWide(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (const char byte : text) wide += static_cast<wchar_t>(cp1250::toUnicode(static_cast<unsigned char>(byte)));
  return wide;
}

std::string fromWide(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  // Works on single UTF-16 units, so a surrogate pair is looked up as two separate characters.
  for (const wchar_t character : text) bytes += cp1250::fromUnicode(static_cast<char32_t>(character)).value_or('?');
  return bytes;
}

}  // namespace kordela
