#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kordela {

namespace ascii {
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bits of the eight bytes at p.
inline std::uint64_t highBits(const char* p) noexcept {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word & kHighBits;
}
}  // namespace ascii

// The length of the run of ASCII bytes (below 80) at the start of `text`,
// looked at eight bytes at a time, the last few in one word overlapping the
// one before: lists are mostly ASCII, and most of their values are short.
inline std::size_t asciiRun(std::string_view text) noexcept {
  static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of a word");
  const char* const p = text.data();
  const std::size_t size = text.size();
  if (size < 8) {
    for (std::size_t at = 0; at < size; ++at) {
      if (static_cast<unsigned char>(p[at]) >= 0x80) return at;
    }
    return size;
  }
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    if (const std::uint64_t high = ascii::highBits(p + at); high != 0)
      return at + static_cast<std::size_t>(std::countr_zero(high)) / 8;
  }
  if (at == size) return size;
  const std::size_t seen = at - (size - 8);  // bytes of the last word looked at already
  const std::uint64_t high = ascii::highBits(p + size - 8) & (~0ULL << (8 * seen));
  return high == 0 ? size : size - 8 + static_cast<std::size_t>(std::countr_zero(high)) / 8;
}

// Whether `text` holds any byte beyond ASCII.
inline bool beyondAscii(std::string_view text) noexcept {
  const char* const p = text.data();
  const std::size_t size = text.size();
  if (size < 8) {
    unsigned char all = 0;
    for (std::size_t at = 0; at < size; ++at) all |= static_cast<unsigned char>(p[at]);
    return all >= 0x80;
  }
  std::uint64_t high = ascii::highBits(p + size - 8);
  for (std::size_t at = 0; at + 8 <= size; at += 8) high |= ascii::highBits(p + at);
  return high != 0;
}

}  // namespace kordela
