/*
 * Builds altered copies of texts and compares texts byte by byte.
 */
#include "platform/text.h"

namespace kordela {

std::string upperCaseAsciiLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperCaseAsciiLetter(c);
  return upper;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A digit without a value is no placeholder: with two values, %3 stays as written.
    const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                             pattern[i + 1] <= '9' && static_cast<std::size_t>(pattern[i + 1] - '1') < values.size();
    if (!placeholder) {
      text += pattern[i];
      continue;
    }
    // The increment steps over the digit. Inserted text is not scanned again, so a %1 inside a
    // value stays.
    text += values.begin()[pattern[++i] - '1'];
  }
  return text;
}

bool localeEquals(std::string_view a, std::string_view b) noexcept { return a == b; }

}  // namespace kordela
