#include "lookup/folded_columns.h"

#include <algorithm>
#include <cstring>

#include "platform/text.h"

namespace kordela {
namespace {
constexpr char kCellEnd = '\0';
}  // namespace

void FoldedColumns::rebuild(const DrugTable& table) {
  const int lastRow = std::max(table.rowCount() - 1, 0);
  for (int c = 0; c < DrugTable::kColumns; ++c) {
    Column& column = columns_[static_cast<std::size_t>(c)];
    column.starts.assign(1, 0);
    for (int row = 1; row <= lastRow; ++row)
      column.starts.push_back(column.starts.back() + table.cell(c, row).size() + 1);
    column.text.resize(column.starts.back());
    column.text.shrink_to_fit();
    column.byteCounts.fill(0);
    char* out = column.text.data();
    for (int row = 1; row <= lastRow; ++row) {
      for (const char byte : table.cell(c, row)) {
        *out++ = upperCaseAsciiLetter(byte);
        ++column.byteCounts[static_cast<unsigned char>(out[-1])];
      }
      *out++ = kCellEnd;
    }
  }
  revision_ = table.revision();
}

void FoldedColumns::update(const DrugTable& table) {
  if (revision_ != table.revision()) rebuild(table);
}

int FoldedColumns::firstContaining(int column, std::string_view text, int first, int last) const {
  const Column* folded = searchable(column, first, last);
  return folded != nullptr ? findFrom(*folded, text, first, last) : 0;
}

// The last match is the one after which no other follows up to `last`.
int FoldedColumns::lastContaining(int column, std::string_view text, int first, int last) const {
  const Column* folded = searchable(column, first, last);
  if (folded == nullptr) return 0;
  int found = 0;
  for (int row = findFrom(*folded, text, first, last); row != 0;
       row = row < last ? findFrom(*folded, text, row + 1, last) : 0)
    found = row;
  return found;
}

// The column, with `last` cut to its rows; none when first to last holds no row.
const FoldedColumns::Column* FoldedColumns::searchable(int column, int first, int& last) const noexcept {
  const Column& folded = columns_[static_cast<std::size_t>(column)];
  last = std::min(last, static_cast<int>(folded.starts.size()) - 1);
  return first >= 1 && first <= last ? &folded : nullptr;
}

// The scan looks for two bytes of the text side by side, the pair that the
// column holds least often, and compares the whole text around each place
// where they stand. A match across a cell's end does not count.
int FoldedColumns::findFrom(const Column& column, std::string_view text, int first, int last) noexcept {
  if (text.empty()) return first;
  const char* const cells = column.text.data();
  const char* const end = cells + column.starts[static_cast<std::size_t>(last)];
  const std::size_t pair = rarestPair(column, text);
  const char* scan = cells + column.starts[static_cast<std::size_t>(first - 1)] + pair;
  while (scan < end) {
    const char* const hit = findBytes(scan, end, text.substr(pair, 2));
    if (hit == end) return 0;
    const char* const start = hit - pair;
    scan = hit + 1;
    if (static_cast<std::size_t>(end - start) < text.size() || std::memcmp(start, text.data(), text.size()) != 0)
      continue;
    const int row = rowAt(column, static_cast<std::size_t>(start - cells));
    const char* const cellEnd = cells + column.starts[static_cast<std::size_t>(row)] - 1;
    if (start + text.size() <= cellEnd) return row;
    scan = cellEnd + 1 + pair;  // go on from the next cell
  }
  return 0;
}

// Where in the text the two bytes stand whose pair the column likely holds
// least often, as the product of how often each stands in it; 0 for a text of one byte.
std::size_t FoldedColumns::rarestPair(const Column& column, std::string_view text) noexcept {
  const auto count = [&](std::size_t k) { return column.byteCounts[static_cast<unsigned char>(text[k])]; };
  std::size_t rarest = 0;
  std::uint64_t fewest = UINT64_MAX;
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    const std::uint64_t likely = std::uint64_t{count(k)} * count(k + 1);
    if (likely < fewest) {
      fewest = likely;
      rarest = k;
    }
  }
  return rarest;
}

// The first place from p on where `bytes` (one or two) stand, or `end`. Two
// bytes are looked for eight places at a time: a place is looked at closely
// only where both bytes may stand.
const char* FoldedColumns::findBytes(const char* p, const char* end, std::string_view bytes) noexcept {
  if (bytes.size() == 1) {
    const auto* hit = static_cast<const char*>(std::memchr(p, bytes[0], static_cast<std::size_t>(end - p)));
    return hit != nullptr ? hit : end;
  }
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  // High bits set at least in the bytes of w that are zero.
  const auto zeroBytes = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighBits; };
  const std::uint64_t firsts = kOnes * static_cast<unsigned char>(bytes[0]);
  const std::uint64_t seconds = kOnes * static_cast<unsigned char>(bytes[1]);
  for (; end - p > 8; p += 8) {
    std::uint64_t here;
    std::uint64_t next;
    std::memcpy(&here, p, 8);
    std::memcpy(&next, p + 1, 8);
    if ((zeroBytes(here ^ firsts) & zeroBytes(next ^ seconds)) == 0) continue;
    for (int i = 0; i < 8; ++i)
      if (p[i] == bytes[0] && p[i + 1] == bytes[1]) return p + i;
  }
  for (; end - p >= 2; ++p)
    if (p[0] == bytes[0] && p[1] == bytes[1]) return p;
  return end;
}

int FoldedColumns::rowAt(const Column& column, std::size_t offset) noexcept {
  return static_cast<int>(std::upper_bound(column.starts.begin(), column.starts.end(), offset) - column.starts.begin());
}

}  // namespace kordela
