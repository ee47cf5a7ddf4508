#include "import/cp1250_converter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "import/ascii_run.h"
#include "import/transliteration.h"
#include "import/utf8_lead.h"
#include "platform/cp1250.h"

namespace kordela {
namespace {

constexpr char32_t kGreekSmallMu = 0x03BC;
constexpr char kMicroSign = '\xB5';
constexpr char kReplacement = '?';

// Whether a byte is a code Windows-1250 assigns. The five it leaves
// unassigned stand for C1 controls in the program's own table, so that every
// byte string survives display; in a list, those controls have no code.
constexpr bool isAssigned(unsigned char code) noexcept {
  const char16_t character = cp1250::toUnicode(code);
  return character < 0x80 || character > 0x9F;
}

// The Windows-1250 byte of each character below U+0800 (the ASCII, Latin
// and Greek letters, the two-byte ones of UTF-8), 0 where it has none.
constexpr std::array<char, 0x800> kLowCodes = [] {
  std::array<char, 0x800> codes{};
  for (unsigned code = 0x80; code <= 0xFF; ++code) {
    const char16_t character = cp1250::toUnicode(static_cast<unsigned char>(code));
    if (character < codes.size() && isAssigned(static_cast<unsigned char>(code)))
      codes[character] = static_cast<char>(code);
  }
  return codes;
}();

// The Windows-1250 byte of a character from U+0800 on (the euro, dashes,
// quotation marks), 0 where it has none.
char highCode(char32_t character) noexcept {
  for (std::size_t i = 0; i < cp1250::kHighHalf.size(); ++i)
    if (cp1250::kHighHalf[i] == character) return static_cast<char>(0x80 + i);
  return 0;
}

// The Windows-1250 byte of a character beyond ASCII, 0 where it has none.
char codeOf(char32_t character) noexcept {
  return character < kLowCodes.size() ? kLowCodes[character] : highCode(character);
}

// The tag characters, which mark the language of the text after them and show
// nothing. The C library's converters drop them unseen, and so does this one.
constexpr bool isTag(char32_t character) noexcept { return character >= 0xE0000 && character <= 0xE007F; }

constexpr bool isHighSurrogate(char32_t unit) noexcept { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) noexcept { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

Cp1250Converter::Cp1250Converter(ListEncoding from) : from_(from) {
  if (from == ListEncoding::SingleByte) throw std::invalid_argument("no conversion from a single-byte list");
}

void Cp1250Converter::convert(std::string_view text, std::string& out) {
  replacedAt_.clear();
  while (cutLength_ > 0 && !text.empty()) text.remove_prefix(completeCut(text, out));
  if (text.empty()) return;
  if (from_ == ListEncoding::Utf8)
    convertUtf8(text, out);
  else
    convertUtf16(text, out);
}

void Cp1250Converter::finish(std::string& out) {
  if (cutLength_ == 0) return;
  cutLength_ = 0;
  out += kReplacement;
  ++replaced_;
}

// The first character of `rest`, which is not empty. UTF-8 follows the lead
// bytes' rules; a sequence those rules break is malformed as far as it went
// right, and its bytes after the first are looked at again. UTF-16 pairs
// surrogates; a lone one is malformed.
Cp1250Converter::Decoded Cp1250Converter::decode(std::string_view rest) const noexcept {
  using enum Decoded::Kind;
  if (from_ == ListEncoding::Utf8) {
    const auto first = static_cast<unsigned char>(rest[0]);
    if (first < 0x80) return {Character, 1, first};
    const Utf8Lead lead = utf8Lead(first);
    if (lead.continuations < 0) return {Malformed, 1};
    char32_t character = first & (0x3Fu >> lead.continuations);
    unsigned char low = lead.low;
    unsigned char high = lead.high;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(lead.continuations); ++k) {
      if (k == rest.size()) return {Cut, k};
      const auto next = static_cast<unsigned char>(rest[k]);
      if (next < low || next > high) return {Malformed, k};
      character = (character << 6) | (next & 0x3Fu);
      low = 0x80;
      high = 0xBF;
    }
    return {Character, static_cast<std::size_t>(lead.continuations) + 1, character};
  }
  const bool bigEndian = from_ == ListEncoding::Utf16BigEndian;
  const auto unitAt = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(rest[at]);
    const auto second = static_cast<unsigned char>(rest[at + 1]);
    return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
  };
  if (rest.size() < 2) return {Cut, rest.size()};
  const char32_t unit = unitAt(0);
  if (isLowSurrogate(unit)) return {Malformed, 2};
  if (!isHighSurrogate(unit)) return {Character, 2, unit};
  if (rest.size() < 4) return {Cut, rest.size()};
  const char32_t next = unitAt(2);
  if (!isLowSurrogate(next)) return {Malformed, 2};
  return {Character, 4, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00)};
}

// Converts what the character cut by the last piece and the start of `text`
// make; returns the bytes of `text` it took. A malformed sequence may end
// within the cut bytes, whose rest then goes on with `text`.
std::size_t Cp1250Converter::completeCut(std::string_view text, std::string& out) {
  std::array<char, 12> joined{};
  const std::size_t taken = std::min(text.size(), joined.size() - cutLength_);
  std::copy_n(cut_.begin(), cutLength_, joined.begin());
  std::copy_n(text.begin(), taken, joined.begin() + static_cast<std::ptrdiff_t>(cutLength_));
  const std::string_view both(joined.data(), cutLength_ + taken);
  const Decoded decoded = decode(both);
  if (decoded.kind == Decoded::Kind::Cut) {
    keepCut(both);
    return taken;
  }
  std::size_t at = out.size();
  out.resize(at + decoded.length);
  put(decoded, out, at, 0);
  out.resize(at);
  const std::size_t cutBefore = cutLength_;
  if (decoded.length < cutBefore) {
    cutLength_ = cutBefore - decoded.length;
    std::copy_n(cut_.begin() + static_cast<std::ptrdiff_t>(decoded.length), cutLength_, cut_.begin());
    return 0;
  }
  cutLength_ = 0;
  return decoded.length - cutBefore;
}

// ASCII is copied and the two-byte characters Windows-1250 has are looked up;
// any other character is decoded on its own. Written through a pointer into
// room for the longest result (one byte per input byte), cut to size at the
// end. While eight bytes remain, they are copied as a word, and the output
// moves on by the ASCII bytes among them: the room always holds the rest of
// the input.
void Cp1250Converter::convertUtf8(std::string_view text, std::string& out) {
  std::size_t at = out.size();
  out.resize(at + text.size());
  const char* in = text.data();
  const char* const end = in + text.size();
  while (in != end) {
    if (end - in >= 8) {
      std::uint64_t word;
      std::memcpy(&word, in, sizeof word);
      std::memcpy(out.data() + at, &word, sizeof word);
      const std::uint64_t high = word & ascii::kHighBits;
      const std::size_t ascii = high == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(high)) / 8;
      in += ascii;
      at += ascii;
      if (ascii == 8) continue;
    } else if (static_cast<unsigned char>(*in) < 0x80) {
      out[at++] = *in++;
      continue;
    }
    const auto lead = static_cast<unsigned char>(*in);
    if (lead >= 0xC2 && lead <= 0xDF && end - in >= 2 && (static_cast<unsigned char>(in[1]) & 0xC0) == 0x80) {
      const char code = kLowCodes[((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(in[1]) & 0x3Fu)];
      if (code != 0) {
        out[at++] = code;
        in += 2;
        continue;
      }
    }
    const std::string_view rest(in, static_cast<std::size_t>(end - in));
    const Decoded decoded = decode(rest);
    if (decoded.kind == Decoded::Kind::Cut) {
      keepCut(rest);
      break;
    }
    in += decoded.length;
    put(decoded, out, at, static_cast<std::size_t>(end - in));
  }
  out.resize(at);
}

void Cp1250Converter::convertUtf16(std::string_view text, std::string& out) {
  std::size_t at = out.size();
  out.resize(at + text.size());
  while (!text.empty()) {
    const Decoded decoded = decode(text);
    if (decoded.kind == Decoded::Kind::Cut) {
      keepCut(text);
      break;
    }
    text.remove_prefix(decoded.length);
    put(decoded, out, at, text.size());
  }
  out.resize(at);
}

// Puts the conversion of a decoded character at `at` in `out`, whose room
// beyond it holds at least the character's bytes and `roomAfter` more; the
// room grows where a transliteration is longer than its character.
void Cp1250Converter::put(const Decoded& decoded, std::string& out, std::size_t& at, std::size_t roomAfter) {
  if (decoded.kind == Decoded::Kind::Character) {
    const char code = decoded.character < 0x80 ? static_cast<char>(decoded.character) : codeOf(decoded.character);
    if (code != 0 || decoded.character == 0) {
      out[at++] = code;
      return;
    }
    if (isTag(decoded.character)) return;
  }
  ++replaced_;
  replacedAt_.push_back(at);
  std::string_view bytes(&kReplacement, 1);
  if (decoded.kind == Decoded::Kind::Character)
    bytes =
        decoded.character == kGreekSmallMu ? std::string_view(&kMicroSign, 1) : transliteration::of(decoded.character);
  if (out.size() < at + bytes.size() + roomAfter) out.resize(at + bytes.size() + roomAfter);
  std::memcpy(out.data() + at, bytes.data(), bytes.size());
  at += bytes.size();
}

void Cp1250Converter::keepCut(std::string_view tail) {
  cutLength_ = tail.size();
  std::copy_n(tail.begin(), cutLength_, cut_.begin());
}

}  // namespace kordela
