#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kordela {

// Upper-cases the letters a to z only; every other byte, Polish letters
// included, stays as it is.
constexpr char upperCaseAsciiLetter(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upperCaseAsciiLetters(std::string_view text);

// The string equality of the user's locale without options: case and
// accents count. For single-byte texts of one code page it is byte equality.
bool localeEquals(std::string_view a, std::string_view b) noexcept;

// The message `pattern` with %1 to %9 replaced by the values in their order;
// any other character, a lone % included, stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace kordela
