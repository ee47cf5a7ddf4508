#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/packed_row.h"

namespace kordela {

// The drug table: 14 columns by 3000 rows of single-byte text cells. Row 0
// is the header ("1" to "14"), rows 1 to 2999 hold one medicine each. Cells
// hold the file's bytes unchanged. Any cell from column 0 and row 0 up can be
// written and read back, also beyond the table (an import of a longer list
// writes past row 2999); such cells are never shown. A negative row or column
// throws ListIndexError and changes nothing.
class DrugTable {
 public:
  static constexpr int kColumns = 14;
  static constexpr int kRows = 3000;

  // Called after every change of a cell in view (column < 14, row < 3000).
  struct Observer {
    virtual ~Observer() = default;
    virtual void cellChanged(int column, int row) = 0;
    virtual void rowsChanged(int firstRow, int lastRow) = 0;
  };

  DrugTable();

  // Column count 14, row count 3000, then the header cells "1" to "14".
  void prepare();

  int columnCount() const noexcept { return columnCount_; }
  int rowCount() const noexcept { return rowCount_; }
  // Lets the table show more rows: the row count becomes the larger of itself
  // and `rows`; it never shrinks. Cells already written past the old count
  // come into view as they are.
  void growRowCount(int rows);

  // The cell's bytes; valid until the cell is written again.
  std::string_view cell(int column, int row) const;
  void setCell(int column, int row, std::string_view text);
  // Writes columns 0 to 13 of one row at once, as fourteen setCell calls would.
  void setRow(int row, const std::array<std::string_view, kColumns>& cells);
  // Moves rows built apart into rows firstRow, firstRow + 1, ..., freeing
  // each replaced row as it goes, and grows the row count to at least
  // `minRowCount` (growRowCount), all in one step: when the room for the rows
  // cannot be had (std::bad_alloc) nothing changes. Later rows stay.
  void takeRows(int firstRow, std::vector<PackedRow>&& rows, int minRowCount = 0);

  void setObserver(Observer* observer) noexcept { observer_ = observer; }

  // Counts the changes of cells and of the row count, so that a copy made of
  // the cells can tell that it is out of date.
  std::uint64_t revision() const noexcept { return revision_; }

 private:
  static void checkIndex(int column, int row);
  PackedRow& rowForWriting(int row);
  bool inView(int column, int row) const noexcept { return column < columnCount_ && row < rowCount_; }

  int columnCount_ = 5;  // the platform's defaults until prepare()
  int rowCount_ = 5;
  std::vector<PackedRow> rows_;
  std::map<std::pair<int, int>, std::string> beyondColumns_;  // (row, column) for columns >= 14
  Observer* observer_ = nullptr;
  std::uint64_t revision_ = 0;
};

// Tests only: while it lives, the table's row storage fails with
// std::bad_alloc when it would have to hold more than `rows` rows.
class ScopedRowStorageLimit {
 public:
  explicit ScopedRowStorageLimit(int rows);
  ~ScopedRowStorageLimit();
  ScopedRowStorageLimit(const ScopedRowStorageLimit&) = delete;
  ScopedRowStorageLimit& operator=(const ScopedRowStorageLimit&) = delete;
};

}  // namespace kordela
