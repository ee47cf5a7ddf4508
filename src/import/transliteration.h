#pragma once

#include <cstddef>
#include <string_view>

namespace kordela::transliteration {

// A character Windows-1250 has no code for, and the Windows-1250 bytes it
// becomes in a converted list (none, for a few, such as the zero-width
// no-break space).
struct Entry {
  char32_t character;
  std::string_view bytes;
};

// Every character whose transliteration is other than "?", by rising
// character; written at build time from the C library's iconv under the
// C.UTF-8 locale, so that a list converts to the same bytes whatever the
// system and the user's locale.
extern const Entry kEntries[];
extern const std::size_t kEntryCount;

// What `character`, which Windows-1250 lacks, becomes: ">=" for "≥", "?"
// where the table has nothing.
std::string_view of(char32_t character) noexcept;

}  // namespace kordela::transliteration
