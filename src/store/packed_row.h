#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace kordela {

// One row's fourteen cells in a single allocation: how long the row's text is,
// where each of the first thirteen cells ends, then the cells' bytes one after
// the other. The ends take 16 bits in a row of less than 64 KiB of text (every
// medicine row in practice) and 32 bits otherwise, so a short row costs its
// text and about 50 bytes. A row whose cells are all empty holds no allocation.
class PackedRow {
 public:
  static constexpr int kCells = 14;
  using Cells = std::array<std::string_view, kCells>;

  PackedRow() noexcept = default;
  // Throws std::bad_alloc where the row cannot be held (also for 4 GiB of text or more).
  explicit PackedRow(const Cells& cells);

  std::string_view cell(int column) const noexcept;
  Cells cells() const noexcept;
  // Rebuilds the row with one cell changed; `text` may lie inside this row.
  void set(int column, std::string_view text);

  // Bytes the row's allocation takes, 0 for an empty row.
  static std::size_t allocationSize(const Cells& cells);

 private:
  std::unique_ptr<char[]> data_;
};

}  // namespace kordela
