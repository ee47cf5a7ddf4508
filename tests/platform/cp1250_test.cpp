/*
 * Checks the conversion between Windows-1250 and Unicode in both directions, and that UTF-8 text
 * without a Windows-1250 form is refused.
 */
#include "platform/cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kordela {
namespace {

// The literal is split before the d because \xF3d would be read as a single hex escape.
static_assert(std::string_view("Łódź µg"_cp1250) ==
              "\xA3\xF3"
              "d\x9F \xB5g");

// The character of `code` written as UTF-8.
std::string utf8Of(unsigned char code) {
  const char16_t c = cp1250::toUnicode(code);
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  // Two bytes cover U+0080 to U+07FF: Ł is U+0141, which gives C5 81.
  if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

std::optional<std::string> converted(std::string_view utf8) {
  // The input size is always enough room, as a character takes at least one UTF-8 byte and becomes
  // one byte.
  std::string out(utf8.size(), '\0');
  const auto length = cp1250::fromUtf8(utf8, out.data());
  if (!length) return std::nullopt;
  out.resize(*length);
  return out;
}

TEST(Cp1250Test, EveryCodeComesBackFromItsCharacter) {
  for (int code = 1; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    EXPECT_EQ(cp1250::fromUnicode(cp1250::toUnicode(byte)), static_cast<char>(byte)) << code;
    EXPECT_EQ(converted(utf8Of(byte)), std::string(1, static_cast<char>(byte))) << code;
  }
}

TEST(Cp1250Test, TextThatIsNoWindows1250IsRefused) {
  // Greek mu (U+03BC) is refused although the micro sign (U+00B5) has a code. The raw bytes are a
  // stray continuation, a cut sequence, an overlong "A" and an invalid lead.
  for (const std::string_view text : {"\u2265", "5 \u03BCg", "\U0001F600", "\x80", "a\xC5", "\xE0\x81\x81", "\xFF"})
    EXPECT_EQ(converted(text), std::nullopt) << testing::PrintToString(std::string(text));
  EXPECT_EQ(converted("zażółć gęślą jaźń"), "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
}

}  // namespace
}  // namespace kordela
