/*
 * Packs a row's cells into one block and reads them back as views into it. The width of the stored
 * ends is not recorded: the constructor and cell both derive it from the text size at the front,
 * so they must use the same helpers. Changing a cell builds a new block, which ends the life of
 * views taken from the old one.
 */
#include "store/packed_row.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace kordela {
namespace {

using Size = std::uint32_t;
constexpr std::size_t kSizeBytes = sizeof(Size);
constexpr int kStoredEnds = PackedRow::kCells - 1;  // the last cell ends at the row's end
constexpr Size kShortRowLimit = std::numeric_limits<std::uint16_t>::max();

// No cell can end past the row's total, so a total that fits 16 bits means that each end does too.
constexpr bool isShort(std::size_t textSize) noexcept { return textSize <= kShortRowLimit; }
constexpr std::size_t endBytes(std::size_t textSize) noexcept {
  return isShort(textSize) ? sizeof(std::uint16_t) : sizeof(Size);
}
// The text starts at byte 4 + 13 * 2 = 30 in a short row and at 4 + 13 * 4 = 56 in a long one.
constexpr std::size_t textOffset(std::size_t textSize) noexcept {
  return kSizeBytes + kStoredEnds * endBytes(textSize);
}

std::size_t textSizeOf(const PackedRow::Cells& cells) {
  std::size_t size = 0;
  for (const std::string_view text : cells) size += text.size();
  // The total is stored in 32 bits, so a larger one is refused before it could be truncated.
  if (size > std::numeric_limits<Size>::max()) throw std::bad_alloc();
  return size;
}

// Copies the bytes, because reading an integer through a cast pointer into char storage would
// break the aliasing rules.
template <class T>
T load(const char* at) noexcept {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class T>
void store(char* at, T value) noexcept {
  std::memcpy(at, &value, sizeof value);
}

}  // namespace

std::size_t PackedRow::allocationSize(const Cells& cells) {
  const std::size_t size = textSizeOf(cells);
  return size == 0 ? 0 : textOffset(size) + size;
}

PackedRow::PackedRow(const Cells& cells) {
  const std::size_t size = textSizeOf(cells);
  if (size == 0) return;
  data_ = std::make_unique_for_overwrite<char[]>(textOffset(size) + size);
  char* const header = data_.get();
  store(header, static_cast<Size>(size));
  char* text = header + textOffset(size);
  std::size_t end = 0;
  for (int c = 0; c < kCells; ++c) {
    const std::string_view cell = cells[static_cast<std::size_t>(c)];
    if (!cell.empty()) std::memcpy(text + end, cell.data(), cell.size());
    end += cell.size();
    // A fourteenth end would land on the first bytes of the text.
    if (c == kStoredEnds) break;
    char* const at = header + kSizeBytes + static_cast<std::size_t>(c) * endBytes(size);
    if (isShort(size))
      store(at, static_cast<std::uint16_t>(end));
    else
      store(at, static_cast<Size>(end));
  }
}

// The column must be 0 to 13; it is not checked here. A cell runs from the previous cell's end to
// its own: "ab", "" and "cde" store the ends 2, 2 and 5, so column 1 is empty and column 2 takes
// bytes 2 to 4.
std::string_view PackedRow::cell(int column) const noexcept {
  if (!data_) return {};
  const char* const header = data_.get();
  const std::size_t size = load<Size>(header);
  const auto endOf = [&](int c) -> std::size_t {
    if (c == kStoredEnds) return size;
    const char* const at = header + kSizeBytes + static_cast<std::size_t>(c) * endBytes(size);
    return isShort(size) ? load<std::uint16_t>(at) : load<Size>(at);
  };
  const std::size_t begin = column == 0 ? 0 : endOf(column - 1);
  return {header + textOffset(size) + begin, endOf(column) - begin};
}

PackedRow::Cells PackedRow::cells() const noexcept {
  Cells all;
  for (int c = 0; c < kCells; ++c) all[static_cast<std::size_t>(c)] = cell(c);
  return all;
}

// If the new row cannot be allocated, the exception leaves the old one intact.
void PackedRow::set(int column, std::string_view text) {
  Cells changed = cells();
  changed[static_cast<std::size_t>(column)] = text;
  *this = PackedRow(changed);  // built before the old bytes, which `text` may point into, are freed
}

}  // namespace kordela
