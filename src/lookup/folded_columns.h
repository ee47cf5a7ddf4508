#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/drug_table.h"

namespace kordela {

// A copy of the drug table's medicine rows with the letters a to z
// upper-cased, each column's cells one after the other in one text, for the
// search inside values: one pass over a column's text at each keystroke
// instead of folding every cell again.
class FoldedColumns {
 public:
  // Folds rows 1 to rowCount - 1 of every column.
  void rebuild(const DrugTable& table);
  // Rebuilds when the table has changed since the last fold (its revision),
  // so a load that read nothing folds nothing again.
  void update(const DrugTable& table);

  // The first of rows first to last whose cell in `column` holds `text`
  // (upper-cased already), or 0 when none does.
  int firstContaining(int column, std::string_view text, int first, int last) const;
  // The last such row, or 0.
  int lastContaining(int column, std::string_view text, int first, int last) const;

 private:
  // The column's cells, each followed by a NUL: cell r starts at starts[r - 1],
  // and starts[rows] is the text's end. How often each byte stands in it.
  struct Column {
    std::string text;
    std::vector<std::size_t> starts;
    std::array<std::size_t, 256> byteCounts{};
  };

  static int findFrom(const Column& column, std::string_view text, int first, int last) noexcept;
  static std::size_t rarestPair(const Column& column, std::string_view text) noexcept;
  static const char* findBytes(const char* p, const char* end, std::string_view bytes) noexcept;
  static int rowAt(const Column& column, std::size_t offset) noexcept;
  const Column* searchable(int column, int first, int& last) const noexcept;

  std::array<Column, DrugTable::kColumns> columns_;
  std::optional<std::uint64_t> revision_;  // of the table folded
};

}  // namespace kordela
