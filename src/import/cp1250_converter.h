#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/list_encoding.h"

namespace kordela {

// Converts UTF-8 or UTF-16 text to Windows-1250, taking it in pieces cut
// anywhere; the result does not depend on where they are cut. Every character
// Windows-1250 has is carried over unchanged. Of the others, Greek small mu
// (common in doses, "300 μg") becomes the micro sign, which Windows-1250 has;
// the rest become their transliteration where there is one ("≥" becomes
// ">=") and "?" where there is none, as the C library's iconv says under
// C.UTF-8 (see transliteration.h). A sequence that is no character by today's
// rules (a stray byte, an overlong form, a lone surrogate) becomes "?", one
// for each longest start of a character it holds. Each such character is
// counted as replaced. Tag characters (U+E0000 to U+E007F) are dropped
// without a word, as the C library drops them.
//
// Lists are mostly ASCII: UTF-8 copies it eight bytes at a time, and the
// Polish letters, two bytes each, come from a table.
class Cp1250Converter {
 public:
  // `from` is Utf8, Utf16LittleEndian or Utf16BigEndian.
  explicit Cp1250Converter(ListEncoding from);

  // Appends the conversion of `text` to `out`. A character cut at the end of
  // `text` is kept until the next call completes it.
  void convert(std::string_view text, std::string& out);
  // Ends the text: a character still cut becomes "?".
  void finish(std::string& out);

  // The characters not carried over unchanged so far.
  std::int64_t replaced() const noexcept { return replaced_; }
  // Where in `out` the characters replaced by the last convert call begin.
  const std::vector<std::size_t>& replacedAt() const noexcept { return replacedAt_; }

 private:
  // The character at the start of some text, or why there is none.
  struct Decoded {
    enum class Kind { Character, Malformed, Cut } kind;
    std::size_t length;  // the bytes it takes (a cut character: all there are)
    char32_t character = 0;
  };
  Decoded decode(std::string_view rest) const noexcept;
  std::size_t completeCut(std::string_view text, std::string& out);
  void convertUtf8(std::string_view text, std::string& out);
  void convertUtf16(std::string_view text, std::string& out);
  void put(const Decoded& decoded, std::string& out, std::size_t& at, std::size_t roomAfter);
  void keepCut(std::string_view tail);

  ListEncoding from_;
  std::array<char, 4> cut_{};  // the bytes of a character cut at the end of the last piece
  std::size_t cutLength_ = 0;
  std::int64_t replaced_ = 0;
  std::vector<std::size_t> replacedAt_;
};

}  // namespace kordela
