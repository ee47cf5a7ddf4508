#include "import/cp1250_converter.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <stdexcept>

#include "import/ascii_run.h"
#include "import/utf8_lead.h"

namespace kordela {
namespace {

constexpr char kMicroSign = '\xB5';
constexpr char kReplacement = '?';
const auto kFailed = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kIconvError = static_cast<std::size_t>(-1);

const char* iconvName(ListEncoding encoding) {
  switch (encoding) {
    case ListEncoding::Utf8:
      return "UTF-8";
    case ListEncoding::Utf16LittleEndian:
      return "UTF-16LE";
    case ListEncoding::Utf16BigEndian:
      return "UTF-16BE";
    case ListEncoding::SingleByte:
      break;
  }
  throw std::invalid_argument("no conversion from a single-byte list");
}

std::string_view greekSmallMu(ListEncoding encoding) {
  switch (encoding) {
    case ListEncoding::Utf8:
      return "\xCE\xBC";
    case ListEncoding::Utf16LittleEndian:
      return "\xBC\x03";
    case ListEncoding::Utf16BigEndian:
      return "\x03\xBC";
    case ListEncoding::SingleByte:
      break;
  }
  return {};
}

iconv_t openToCp1250(const char* target, ListEncoding from) {
  const iconv_t descriptor = ::iconv_open(target, iconvName(from));
  if (descriptor == kFailed) throw std::runtime_error(std::string("no conversion from ") + iconvName(from));
  return descriptor;
}

// Transliteration follows the LC_CTYPE of the calling thread, which the window
// sets from the user's environment, so the same list would convert
// differently for different users (in "C", "ñ" has no transliteration; in
// C.UTF-8 it becomes "n"). It runs under one fixed locale instead: C.UTF-8,
// which the C library ships, and "C" where it is missing. Only characters
// without a Windows-1250 code go this way, one at a time; with the switch
// each takes about 0.2 microseconds, less than under "C" itself.
locale_t transliterationLocale() {
  static const locale_t locale = [] {
    locale_t fixed = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return fixed != nullptr ? fixed : ::newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  return locale;
}

class LocaleScope {
 public:
  explicit LocaleScope(locale_t locale) : previous_(locale != nullptr ? ::uselocale(locale) : nullptr) {}
  ~LocaleScope() {
    if (previous_ != nullptr) ::uselocale(previous_);
  }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  locale_t previous_;
};

constexpr bool isContinuation(unsigned char byte) noexcept { return (byte & 0xC0) == 0x80; }

constexpr std::uint16_t kExact = 0x100;
constexpr std::uint16_t kNotExact = 0x200;

}  // namespace

Cp1250Converter::Cp1250Converter(ListEncoding from) : from_(from), exact_(openToCp1250("WINDOWS-1250", from)) {
  try {
    transliterating_ = openToCp1250("WINDOWS-1250//TRANSLIT", from);
  } catch (...) {
    ::iconv_close(static_cast<iconv_t>(exact_));
    throw;
  }
}

Cp1250Converter::~Cp1250Converter() {
  ::iconv_close(static_cast<iconv_t>(exact_));
  ::iconv_close(static_cast<iconv_t>(transliterating_));
}

void Cp1250Converter::convert(std::string_view text, std::string& out) {
  replacedAt_.clear();
  // A character cut by the last piece is completed a few bytes at a time, as
  // its remaining bytes may be cut again.
  while (cutLength_ > 0 && !text.empty()) {
    std::array<char, 12> joined{};
    const std::size_t taken = std::min(text.size(), joined.size() - cutLength_);
    std::copy_n(cut_.begin(), cutLength_, joined.begin());
    std::copy_n(text.begin(), taken, joined.begin() + static_cast<std::ptrdiff_t>(cutLength_));
    const std::size_t length = cutLength_ + taken;
    cutLength_ = 0;
    convertWhole({joined.data(), length}, out);
    text.remove_prefix(taken);
  }
  if (text.empty()) return;
  if (from_ == ListEncoding::Utf8)
    convertUtf8(text, out);
  else
    convertWhole(text, out);
}

// ASCII runs are copied and two-byte characters answered from what iconv said
// of them before; any other character goes to iconv on its own.
void Cp1250Converter::convertUtf8(std::string_view text, std::string& out) {
  // Written through a pointer into room for the longest result (one byte per
  // input byte), as most of a list goes this way; cut to size at the end. While
  // eight bytes remain, they are copied as a word, and the output moves on by
  // the ASCII bytes among them: the room always holds the rest of the input.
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
    if (lead >= 0xC2 && lead <= 0xDF && end - in >= 2 && isContinuation(static_cast<unsigned char>(in[1]))) {
      const std::size_t codePoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(in[1]) & 0x3Fu);
      const std::uint16_t known = twoByte_[codePoint];
      const char converted = known & kExact ? static_cast<char>(known & 0xFF)
                             : known == 0   ? twoByteCharacter(in)
                                            : '\0';
      if (converted != 0) {
        out[at++] = converted;
        in += 2;
        continue;
      }
    }
    in += putApart(&Cp1250Converter::convertOne, {in, static_cast<std::size_t>(end - in)}, out, at);
  }
  out.resize(at);
}

// Converts the one character at the start of `rest` on its own; the number of
// bytes it took. Only a character that runs to the end of the text may be cut
// and kept for the next piece: one that is malformed before the end is
// replaced now, and the bytes after its first go on as they are.
std::size_t Cp1250Converter::convertOne(std::string_view rest, std::string& out) {
  const std::string_view character = rest.substr(0, characterLength(rest));
  char* in = const_cast<char*>(character.data());
  std::size_t inLeft = character.size();
  std::array<char, 4> converted;
  char* to = converted.data();
  std::size_t toLeft = converted.size();
  const auto descriptor = static_cast<iconv_t>(exact_);
  const std::size_t result = ::iconv(descriptor, &in, &inLeft, &to, &toLeft);
  const int error = errno;
  if (result != kIconvError && inLeft == 0) {
    out.append(converted.data(), static_cast<std::size_t>(to - converted.data()));
    return character.size();
  }
  if (result == kIconvError && error == EINVAL && keepIfCut(rest)) return rest.size();
  return replaceOne(rest, out);
}

// iconv's exact Windows-1250 byte for a two-byte UTF-8 character, asked once;
// 0 when there is none (the character is to be replaced).
char Cp1250Converter::twoByteCharacter(const char* character) {
  const auto codePoint = static_cast<std::size_t>(((static_cast<unsigned char>(character[0]) & 0x1F) << 6) |
                                                  (static_cast<unsigned char>(character[1]) & 0x3F));
  std::uint16_t& known = twoByte_[codePoint];
  if (known == 0) {
    char converted = 0;
    char* in = const_cast<char*>(character);
    std::size_t inLeft = 2;
    char* to = &converted;
    std::size_t toLeft = 1;
    const std::size_t result = ::iconv(static_cast<iconv_t>(exact_), &in, &inLeft, &to, &toLeft);
    known = result == kIconvError || toLeft != 0
                ? kNotExact
                : static_cast<std::uint16_t>(kExact | static_cast<unsigned char>(converted));
    if (result == kIconvError) ::iconv(static_cast<iconv_t>(exact_), nullptr, nullptr, nullptr, nullptr);
  }
  return known == kNotExact ? '\0' : static_cast<char>(known & 0xFF);
}

void Cp1250Converter::finish(std::string& out) {
  if (cutLength_ == 0) return;
  cutLength_ = 0;
  out += kReplacement;
  ++replaced_;
}

// Converts what Windows-1250 has in one go; stops at each other character to
// replace it, and keeps a character cut at the end for the next piece. The
// output goes into room made once for the longest result, one byte per input
// byte, which grows only where a transliteration is longer than its character.
void Cp1250Converter::convertWhole(std::string_view text, std::string& out) {
  std::size_t at = out.size();
  out.resize(at + text.size());
  while (!text.empty()) {
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data() + at;
    std::size_t toLeft = out.size() - at;
    const std::size_t result = ::iconv(static_cast<iconv_t>(exact_), &in, &inLeft, &to, &toLeft);
    const int error = errno;
    at = static_cast<std::size_t>(to - out.data());
    text.remove_prefix(text.size() - inLeft);
    if (result != kIconvError || (error == EINVAL && keepIfCut(text))) break;
    text.remove_prefix(putApart(&Cp1250Converter::replaceOne, text, out, at));
  }
  out.resize(at);
}

// Converts the character at the start of `rest` apart, the `convertApart`
// way, and puts the result at `at` in `out`, whose room holds the rest of the
// input after `at`; the room grows where the result is longer than the
// character. Returns the bytes the character took; `at` moves past the result.
std::size_t Cp1250Converter::putApart(ConvertApart convertApart, std::string_view rest, std::string& out,
                                      std::size_t& at) {
  single_.clear();
  const std::size_t replacedBefore = replacedAt_.size();
  const std::size_t taken = (this->*convertApart)(rest, single_);
  for (std::size_t k = replacedBefore; k < replacedAt_.size(); ++k) replacedAt_[k] += at;
  const std::size_t room = at + single_.size() + (rest.size() - taken);
  if (out.size() < room) out.resize(room);
  std::memcpy(out.data() + at, single_.data(), single_.size());
  at += single_.size();
  return taken;
}

// Keeps `tail`, which iconv found incomplete at the end of a piece, for the
// next piece, when it is the start of a character the next piece may
// complete. iconv also waits for the rest of forms that UTF-8 no longer has
// (five and six bytes); those are malformed already, and false says so.
bool Cp1250Converter::keepIfCut(std::string_view tail) {
  bool start = tail.size() < cut_.size();
  if (start && from_ == ListEncoding::Utf8) {
    const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(tail[0]));
    start = static_cast<int>(tail.size()) <= lead.continuations && malformedLength(tail) == tail.size();
  }
  if (!start) return false;
  cutLength_ = tail.size();
  std::copy_n(tail.begin(), cutLength_, cut_.begin());
  return true;
}

// Whether `character` is one whole character by today's UTF-8 rules. iconv
// still reads forms beyond U+10FFFF, which then transliterate to "?" as one
// character; they are malformed, a "?" for each of their bytes.
bool Cp1250Converter::isWholeCharacter(std::string_view character) const noexcept {
  if (from_ != ListEncoding::Utf8) return true;
  const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(character[0]));
  return static_cast<int>(character.size()) == lead.continuations + 1 && malformedLength(character) == character.size();
}

// Replaces the character at the start of `rest`; the number of bytes it took.
std::size_t Cp1250Converter::replaceOne(std::string_view rest, std::string& out) {
  ++replaced_;
  replacedAt_.push_back(out.size());
  const std::string_view character = rest.substr(0, characterLength(rest));
  if (character == greekSmallMu(from_)) {
    out += kMicroSign;
    return character.size();
  }
  if (isWholeCharacter(character) && transliterate(character, out)) return character.size();
  out += kReplacement;
  return malformedLength(rest);
}

bool Cp1250Converter::transliterate(std::string_view character, std::string& out) {
  const auto descriptor = static_cast<iconv_t>(transliterating_);
  std::array<char, 32> buffer;
  char* in = const_cast<char*>(character.data());
  std::size_t inLeft = character.size();
  char* to = buffer.data();
  std::size_t toLeft = buffer.size();
  std::size_t result;
  {
    const LocaleScope fixedLocale(transliterationLocale());
    result = ::iconv(descriptor, &in, &inLeft, &to, &toLeft);
  }
  if (result == kIconvError || inLeft != 0) {
    ::iconv(descriptor, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    return false;
  }
  out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
  return true;
}

// The length a character starting at `rest` claims by its first byte or unit.
std::size_t Cp1250Converter::characterLength(std::string_view rest) const noexcept {
  if (from_ == ListEncoding::Utf8) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t claimed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(claimed, rest.size());
  }
  if (rest.size() < 4) return std::min<std::size_t>(rest.size(), 2);
  const bool bigEndian = from_ == ListEncoding::Utf16BigEndian;
  const auto high = static_cast<unsigned char>(rest[bigEndian ? 0 : 1]);
  const auto nextHigh = static_cast<unsigned char>(rest[bigEndian ? 2 : 3]);
  const bool pair = (high & 0xFC) == 0xD8 && (nextHigh & 0xFC) == 0xDC;
  return pair ? 4 : 2;
}

// How much a sequence that is no character takes: in UTF-8 its first byte and
// the continuation bytes that may follow that byte (the longest start of a
// character there is), so that each such piece becomes one "?"; in UTF-16
// one unit.
std::size_t Cp1250Converter::malformedLength(std::string_view rest) const noexcept {
  if (from_ != ListEncoding::Utf8) return std::min<std::size_t>(rest.size(), 2);
  const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(rest[0]));
  unsigned char low = lead.low;
  unsigned char high = lead.high;
  std::size_t length = 1;
  while (static_cast<int>(length) <= lead.continuations && length < rest.size()) {
    const auto byte = static_cast<unsigned char>(rest[length]);
    if (byte < low || byte > high) break;
    low = 0x80;
    high = 0xBF;
    ++length;
  }
  return length;
}

}  // namespace kordela
