#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kordela {

// The Windows-1250 code page, in which the program keeps every text: cells,
// file names and messages. Codes below 0x80 are ASCII.
namespace cp1250 {

// Characters of the codes 0x80 to 0xFF. The five codes Windows-1250 leaves
// unassigned (81, 83, 88, 90, 98) stand for the C1 controls of the same
// number, so that every byte string survives the way to Unicode and back.
inline constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The character of a byte.
constexpr char16_t toUnicode(unsigned char code) noexcept {
  return code < 0x80 ? char16_t(code) : kHighHalf[code - 0x80];
}

// The byte of a character, or nothing when Windows-1250 has no code for it.
constexpr std::optional<char> fromUnicode(char32_t character) noexcept {
  if (character < 0x80) return static_cast<char>(character);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] == character) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// Converts UTF-8 text to Windows-1250 into `out`, which has room for as many
// bytes as `text` has. Returns the bytes written, or nothing when the text is
// malformed UTF-8 or holds a character that Windows-1250 lacks.
constexpr std::optional<std::size_t> fromUtf8(std::string_view text, char* out) noexcept {
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t trail = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2 : 3;
    if (trail == 3 || i + trail >= text.size()) return std::nullopt;
    char32_t character = trail == 0 ? lead : trail == 1 ? lead & 0x1F : lead & 0x0F;
    for (std::size_t k = 1; k <= trail; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      character = (character << 6) | (next & 0x3F);
    }
    if (trail == 2 && character < 0x800) return std::nullopt;  // an overlong form
    const auto code = fromUnicode(character);
    if (!code) return std::nullopt;
    out[length++] = *code;
    i += trail + 1;
  }
  return length;
}

// A UTF-8 string literal, as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

// The Windows-1250 bytes of a UTF-8 literal, ended by a zero byte. A character
// that Windows-1250 lacks, or malformed UTF-8, stops the compilation.
template <Utf8Literal Text>
consteval auto encode() {
  std::array<char, sizeof(Text.bytes)> out{};
  if (!fromUtf8(std::string_view(Text.bytes, sizeof(Text.bytes) - 1), out.data()))
    throw "a message that is malformed UTF-8 or holds a character that Windows-1250 has no code for";
  return out;
}

template <Utf8Literal Text>
inline constexpr auto kEncoded = encode<Text>();

}  // namespace cp1250

// "Łódź"_cp1250: the Windows-1250 bytes of a UTF-8 literal, made when the
// program is compiled, as a zero-ended string that lives for the whole run.
// So every Polish text can be written readably where it is used.
template <cp1250::Utf8Literal Text>
consteval const char* operator""_cp1250() {
  return cp1250::kEncoded<Text>.data();
}

}  // namespace kordela
