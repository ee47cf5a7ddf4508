/*
 * Finds a character's replacement by binary search, which relies on the table's rising order.
 */
#include "import/transliteration.h"

#include <algorithm>

namespace kordela::transliteration {

std::string_view of(char32_t character) noexcept {
  const Entry* const end = kEntries + kEntryCount;
  const Entry* found = std::lower_bound(kEntries, end, character,
                                        [](const Entry& entry, char32_t wanted) { return entry.character < wanted; });
  // The search stops at the first entry not below the character, which may be a different one or
  // the end; both give "?".
  return found != end && found->character == character ? found->bytes : std::string_view("?");
}

}  // namespace kordela::transliteration
