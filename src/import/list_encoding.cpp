/*
 * Tells a list's encoding in one pass over its blocks and words the question and message around a
 * conversion. Each block is searched for the end mark, and the text before it goes through a UTF-8
 * check whose state carries over to the next block. The first three bytes are kept, so a
 * byte-order mark cut between blocks is still recognised.
 */
#include "import/list_encoding.h"

#include <cstring>

#include "import/ascii_run.h"
#include "import/messages.h"
#include "import/utf8_lead.h"
#include "platform/text.h"
#include "store/prompter.h"

namespace kordela {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kEndMark = '\x1A';
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

}  // namespace

std::size_t endMarkOffset(std::string_view block, char previous) noexcept {
  std::size_t from = 0;
  while (from < block.size()) {
    const void* found = std::memchr(block.data() + from, kEndMark, block.size() - from);
    if (found == nullptr) break;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - block.data());
    // At offset 0 the byte before belongs to the previous block. In "a", 26, LF, 26 the mark at 1
    // follows an "a" and is passed over, so the answer is 3.
    if ((at == 0 ? previous : block[at - 1]) == kLineFeed) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

void EncodingRecogniser::feed(std::string_view block) {
  if (decided() || block.empty()) return;
  if (start_.size() < kUtf8ByteOrderMark.size())
    start_.append(block.substr(0, kUtf8ByteOrderMark.size() - start_.size()));
  const std::size_t endMark = endMarkOffset(block, previous_);
  // Without an end mark the length is npos, which takes the whole block.
  if (!invalid_) checkUtf8(block.substr(0, endMark));
  if (endMark != std::string_view::npos)
    ended_ = true;
  else
    previous_ = block.back();
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
void EncodingRecogniser::checkUtf8(std::string_view text) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = p + text.size();
  while (p != end) {
    if (wanted_ > 0) {
      // The narrowed range holds for the first continuation byte only: after E0 it is A0 to BF, so
      // E0 80 fails, and then it widens to 80 to BF again.
      if (*p < low_ || *p > high_) {
        invalid_ = true;
        return;
      }
      low_ = 0x80;
      high_ = 0xBF;
      --wanted_;
      ++beyondAscii_;
      ++p;
      continue;
    }
    p += asciiRun({reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)});
    if (p == end) break;
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    ++beyondAscii_;
    // The common case, a Polish letter: a two-byte character whole in the block.
    if (lead >= 0xC2 && lead <= 0xDF && p != end && (*p & 0xC0) == 0x80) {
      ++beyondAscii_;
      ++p;
      continue;
    }
    const Utf8Lead sequence = utf8Lead(lead);
    if (sequence.continuations < 0) {
      invalid_ = true;
      return;
    }
    // If the block ends here, the next feed goes on with the sequence from these three members.
    wanted_ = sequence.continuations;
    low_ = sequence.low;
    high_ = sequence.high;
  }
}

bool EncodingRecogniser::decided() const noexcept {
  if (ended_) return true;
  // Until two bytes are in, a UTF-16 mark may still be completed.
  if (start_.size() < 2) return false;
  return invalid_ || startsWithUtf16Mark();
}

bool EncodingRecogniser::startsWithUtf16Mark() const noexcept {
  const std::string_view start(start_);
  return start.starts_with(kUtf16LittleEndianMark) || start.starts_with(kUtf16BigEndianMark);
}

ListEncoding EncodingRecogniser::finish() const noexcept {
  const std::string_view start(start_);
  // Tested before invalid_, because FF and FE never occur in UTF-8 and a UTF-16 list has therefore
  // failed that check.
  if (start.starts_with(kUtf16LittleEndianMark)) return ListEncoding::Utf16LittleEndian;
  if (start.starts_with(kUtf16BigEndianMark)) return ListEncoding::Utf16BigEndian;
  // The mark's own three bytes are in beyondAscii_. Mark and plain ASCII give 3, not above 3, so
  // single-byte; one "ą" (C4 85) more gives 5, so UTF-8.
  const std::uint64_t markBytes = start == kUtf8ByteOrderMark ? kUtf8ByteOrderMark.size() : 0;
  // A sequence still waiting for bytes when the text ends counts as invalid.
  if (invalid_ || wanted_ > 0 || beyondAscii_ <= markBytes) return ListEncoding::SingleByte;
  return ListEncoding::Utf8;
}

std::string conversionQuestion(ListEncoding encoding) {
  return fillIn(messages::kConvertList, {encoding == ListEncoding::Utf8 ? "UTF-8" : "UTF-16"});
}

ListEncoding offerConversion(ListEncoding recognised, Prompter& prompter) {
  if (recognised == ListEncoding::SingleByte) return recognised;
  return prompter.recommend(conversionQuestion(recognised)) ? recognised : ListEncoding::SingleByte;
}

std::optional<std::string> replacedCharactersMessage(std::int64_t replaced) {
  if (replaced == 0) return std::nullopt;
  return fillIn(messages::kReplacedCharacters, {std::to_string(replaced)});
}

}  // namespace kordela
