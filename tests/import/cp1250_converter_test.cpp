#include "import/cp1250_converter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/user_locales.h"

namespace kordela {
namespace {

using enum ListEncoding;

// Bytes that are no character, met while converting (a list changed after it
// was recognised), each become one "?".
TEST(Cp1250ConverterTest, MalformedSequencesBecomeQuestionMarks) {
  const struct {
    const char* name;
    std::vector<std::string> pieces;
    const char* converted;
    std::int64_t replaced;
  } cases[] = {
      {"cut lead then ASCII",
       {"a\xE2\x89"
        "b"},
       "a?b",
       1},
      {"a bad lead within what a lead before it claims",
       {"k\xE2"
        "A\xC8"
        "ie"},
       "k?A?ie",
       2},
      {"lone continuation bytes",
       {"\x80\xBF"
        "c"},
       "??c",
       2},
      {"a byte that starts nothing before a continuation byte", {"\xFF\xBC"}, "??", 2},
      {"a code point past U+10FFFF",
       {"\xF7\xB9\xB9\xB9"
        "x"},
       "????x",
       4},
      {"a five-byte form UTF-8 no longer has, in pieces",
       {"\xF8", "\x88",
        "\x80"
        "x"},
       "???x",
       3},
      {"invalid byte",
       {"\xFF"
        "d"},
       "?d",
       1},
      {"cut at the very end", {"e\xC5"}, "e?", 1},
      {"completed across three pieces", {"\xE2", "\x89", "\xA5!"}, ">=!", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cp1250Converter converter(Utf8);
    std::string out;
    for (const std::string& piece : c.pieces) converter.convert(piece, out);
    converter.finish(out);
    EXPECT_EQ(out, c.converted);
    EXPECT_EQ(converter.replaced(), c.replaced);
  }
}

// Whole text takes the fast way for two-byte characters; fed a byte at a time
// every character is completed across pieces and goes to iconv. Both must agree
// for every two-byte character.
TEST(Cp1250ConverterTest, EveryTwoByteCharacterConvertsAsIconvSays) {
  const auto converted = [](std::string_view text, bool byteByByte, std::int64_t& replaced) {
    Cp1250Converter converter(Utf8);
    std::string out;
    if (byteByByte) {
      for (const char byte : text) converter.convert(std::string_view(&byte, 1), out);
    } else {
      converter.convert(text, out);
    }
    converter.finish(out);
    replaced = converter.replaced();
    return out;
  };
  int exact = 0;
  for (unsigned codePoint = 0x80; codePoint < 0x800; ++codePoint) {
    const std::string character{static_cast<char>(0xC0 | (codePoint >> 6)),
                                static_cast<char>(0x80 | (codePoint & 0x3F))};
    const std::string text = "ab" + character + "cdefghijkl" + character;
    std::int64_t fastReplaced = 0;
    std::int64_t slowReplaced = 0;
    const std::string fast = converted(text, false, fastReplaced);
    ASSERT_EQ(fast, converted(text, true, slowReplaced)) << std::hex << codePoint;
    ASSERT_EQ(fastReplaced, slowReplaced) << std::hex << codePoint;
    if (fastReplaced == 0) ++exact;
  }
  // Windows-1250 has 123 characters beyond ASCII, of which 106 take two bytes in UTF-8.
  EXPECT_EQ(exact, 106);
}

// Transliteration tables differ between locales; the conversion must not.
TEST(Cp1250ConverterTest, TransliterationIsTheSameWhateverTheUserLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : test::userLocales()) {
    SCOPED_TRACE(locale);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
    Cp1250Converter converter(Utf8);
    std::string out;
    converter.convert("\u00F1 \u00D8 \u0101", out);  // ñ Ø ā: none in Windows-1250
    EXPECT_EQ(out, "n O a");
  }
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace kordela
