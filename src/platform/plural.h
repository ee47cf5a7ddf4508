#pragma once

#include <cstdint>
#include <string_view>

namespace kordela {

// The three forms a Polish noun takes after a count that, with its noun, is
// the object of a verb: "ma 1 pozycję", "ma 3 pozycje", "ma 5 pozycji".
struct PolishNounForms {
  std::string_view one;   // after 1
  std::string_view few;   // after 2 to 4, 22 to 24, 32 to 34 and so on, but not 12 to 14
  std::string_view many;  // after every other count, 0 included
};

// The form of the noun that follows `count`. After a preposition ("do", "z",
// "zamiast") the genitive, the `many` form, is right for every count; this is
// only for the count as an object.
constexpr std::string_view polishNounForm(std::int64_t count, const PolishNounForms& forms) noexcept {
  if (count == 1) return forms.one;
  const std::int64_t lastDigit = count % 10;
  const std::int64_t lastTwoDigits = count % 100;
  if (lastDigit >= 2 && lastDigit <= 4 && !(lastTwoDigits >= 12 && lastTwoDigits <= 14)) return forms.few;
  return forms.many;
}

}  // namespace kordela
