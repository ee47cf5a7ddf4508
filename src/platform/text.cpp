#include "platform/text.h"

namespace kordela {

std::string upperCaseAsciiLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool localeEquals(std::string_view a, std::string_view b) noexcept { return a == b; }

}  // namespace kordela
