#pragma once

namespace kordela {

// What a byte starting a UTF-8 sequence asks of the bytes after it: how many
// continuation bytes, and the range the first of them must fall in (narrower
// after some leads, which rules out overlong forms, surrogates and code
// points past U+10FFFF; the later ones fall in 80 to BF). An ASCII byte asks
// for none; a byte that cannot start a sequence has continuations -1.
struct Utf8Lead {
  int continuations;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

constexpr Utf8Lead utf8Lead(unsigned char lead) noexcept {
  if (lead < 0x80) return {0};
  if (lead >= 0xC2 && lead <= 0xDF) return {1};
  if (lead == 0xE0) return {2, 0xA0};
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2};
  if (lead == 0xF0) return {3, 0x90};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {3};
  return {-1};
}

}  // namespace kordela
