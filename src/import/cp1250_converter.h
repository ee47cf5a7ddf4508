#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/list_encoding.h"

namespace kordela {

// Converts UTF-8 or UTF-16 text to Windows-1250 with the C library's iconv,
// taking it in pieces cut anywhere; the result does not depend on where they
// are cut. Every character Windows-1250 has is carried over unchanged. Of the
// others, Greek small mu (common in doses, "300 μg") becomes the micro sign,
// which Windows-1250 has; the rest become their transliteration where there
// is one ("≥" becomes ">=") and "?" where there is none; a malformed sequence
// becomes "?". Each such character is counted as replaced.
//
// iconv alone converts UTF-8 at about 170 MB/s, so for UTF-8 ASCII is copied
// as it is and iconv's answer for each two-byte character (the Polish
// letters among them) is kept once asked; UTF-16 goes to iconv whole.
class Cp1250Converter {
 public:
  // `from` is Utf8, Utf16LittleEndian or Utf16BigEndian.
  explicit Cp1250Converter(ListEncoding from);
  ~Cp1250Converter();
  Cp1250Converter(const Cp1250Converter&) = delete;
  Cp1250Converter& operator=(const Cp1250Converter&) = delete;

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
  using ConvertApart = std::size_t (Cp1250Converter::*)(std::string_view rest, std::string& out);
  std::size_t putApart(ConvertApart convertApart, std::string_view rest, std::string& out, std::size_t& at);
  void convertUtf8(std::string_view text, std::string& out);
  char twoByteCharacter(const char* character);
  std::size_t convertOne(std::string_view rest, std::string& out);
  void convertWhole(std::string_view text, std::string& out);
  bool keepIfCut(std::string_view tail);
  bool isWholeCharacter(std::string_view character) const noexcept;
  std::size_t replaceOne(std::string_view rest, std::string& out);
  std::size_t characterLength(std::string_view rest) const noexcept;
  std::size_t malformedLength(std::string_view rest) const noexcept;
  bool transliterate(std::string_view character, std::string& out);

  ListEncoding from_;
  void* exact_;            // iconv descriptor for the characters Windows-1250 has
  void* transliterating_;  // iconv descriptor with //TRANSLIT, for the others
  // iconv's answers for the two-byte UTF-8 characters, by code point: 0 not
  // asked yet, kExact plus the Windows-1250 byte, or kNotExact.
  std::array<std::uint16_t, 0x800> twoByte_{};
  std::array<char, 4> cut_{};  // the bytes of a character cut at the end of the last piece
  std::size_t cutLength_ = 0;
  std::int64_t replaced_ = 0;
  std::vector<std::size_t> replacedAt_;
  std::string single_;  // the conversion of one character taken apart
};

}  // namespace kordela
