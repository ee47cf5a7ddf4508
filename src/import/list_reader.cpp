#include "import/list_reader.h"

#include <cstring>
#include <utility>

namespace kordela {
namespace {

constexpr char kTab = '\t';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndMark = '\x1A';

constexpr bool isControl(char c) noexcept { return c == kTab || c == kLineFeed || c == kCarriageReturn; }

}  // namespace

ListReader::ListReader(LineSink sink) : sink_(std::move(sink)) {}

void ListReader::feed(std::string_view block) {
  const char* p = block.data();
  const char* const end = p + block.size();
  while (p != end && !ended_) {
    if (atLineStart_) {
      if (*p == kEndMark) {
        ended_ = true;
        return;
      }
      const auto* lineFeed = static_cast<const char*>(std::memchr(p, kLineFeed, static_cast<std::size_t>(end - p)));
      if (lineFeed != nullptr && splitInPlace(p, lineFeed)) {
        p = lineFeed + 1;
        continue;
      }
      atLineStart_ = false;
    }
    // A line cut by the block's end or holding a lone CR is gathered in the line buffer.
    // Ordinary bytes are taken a run at a time; only tab, CR and LF stop the run.
    const char* const run = p;
    while (p != end && !isControl(*p)) ++p;
    line_.append(std::string_view(run, static_cast<std::size_t>(p - run)));
    if (p == end) return;
    switch (*p++) {
      case kTab:
        line_.endField();
        break;
      case kLineFeed:
        endLine();
        break;
      default:
        break;  // CR: dropped, whether it belongs to a line end or not
    }
  }
}

// The common line lies whole in one block and holds no CR but the one of its
// line end: its fields are handed on as views into the block, without a copy.
bool ListReader::splitInPlace(const char* begin, const char* lineFeed) {
  const char* end = lineFeed;
  if (end != begin && end[-1] == kCarriageReturn) --end;
  if (std::memchr(begin, kCarriageReturn, static_cast<std::size_t>(end - begin)) != nullptr) return false;
  Fields fields;
  for (std::size_t k = 0; k < kFields; ++k) {
    const auto* tab = static_cast<const char*>(std::memchr(begin, kTab, static_cast<std::size_t>(end - begin)));
    const char* fieldEnd = tab != nullptr ? tab : end;
    fields[k] = std::string_view(begin, static_cast<std::size_t>(fieldEnd - begin));
    if (tab == nullptr) break;
    begin = tab + 1;
  }
  sink_(fields);
  return true;
}

void ListReader::finish() {
  if (!ended_ && !atLineStart_) endLine();
  ended_ = true;
}

void ListReader::endLine() {
  sink_(line_.fields());
  line_.clear();
  atLineStart_ = true;
}

}  // namespace kordela
