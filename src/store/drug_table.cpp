/*
 * Stores the cells of the first fourteen columns as packed rows and those further right in a map.
 * Row storage grows with the highest row written, while the row count only decides what is in
 * view, so rows can be stored before they are shown and shown before they are stored. Writes raise
 * the revision and then report the part in view to the observer.
 */
#include "store/drug_table.h"

#include <algorithm>
#include <new>
#include <optional>

#include "platform/errors.h"

namespace kordela {
namespace {

// One limit shared by all tables in the process; no value means no limit.
std::optional<int>& rowStorageLimit() {
  static std::optional<int> limit;
  return limit;
}

}  // namespace

static_assert(PackedRow::kCells == DrugTable::kColumns, "one packed cell per table column");

DrugTable::DrugTable() = default;

void DrugTable::prepare() {
  ++revision_;
  columnCount_ = kColumns;
  rowCount_ = kRows;
  // The counts are set first, so that all fourteen header cells are in view and reach the
  // observer.
  for (int c = 0; c < kColumns; ++c) setCell(c, 0, std::to_string(c + 1));
}

void DrugTable::growRowCount(int rows) {
  if (rows <= rowCount_) return;
  ++revision_;
  const int firstNew = rowCount_;
  rowCount_ = rows;
  if (observer_) observer_->rowsChanged(firstNew, rows - 1);
}

void DrugTable::checkIndex(int column, int row) {
  if (row < 0) throw ListIndexError(row);
  if (column < 0) throw ListIndexError(column);
}

PackedRow& DrugTable::rowForWriting(int row) {
  if (static_cast<std::size_t>(row) >= rows_.size()) {
    // The limit counts rows while row is an index: a limit of 10 still admits row 9. Throwing
    // before the resize leaves the stored rows as they were.
    if (const auto& limit = rowStorageLimit(); limit && row >= *limit) throw std::bad_alloc();
    rows_.resize(static_cast<std::size_t>(row) + 1);
  }
  return rows_[static_cast<std::size_t>(row)];
}

std::string_view DrugTable::cell(int column, int row) const {
  checkIndex(column, row);
  if (column >= kColumns) {
    const auto found = beyondColumns_.find({row, column});
    return found == beyondColumns_.end() ? std::string_view() : std::string_view(found->second);
  }
  // Reading a row that was never stored yields an empty cell and does not grow the storage.
  if (static_cast<std::size_t>(row) >= rows_.size()) return {};
  return rows_[static_cast<std::size_t>(row)].cell(column);
}

void DrugTable::setCell(int column, int row, std::string_view text) {
  checkIndex(column, row);
  ++revision_;
  if (column >= kColumns) {
    if (text.empty())
      beyondColumns_.erase({row, column});
    else
      beyondColumns_[{row, column}] = std::string(text);
    return;
  }
  // Clearing a cell in a row that is not stored needs no storage, as it already reads as empty.
  if (text.empty() && static_cast<std::size_t>(row) >= rows_.size()) return;
  rowForWriting(row).set(column, text);
  if (observer_ && inView(column, row)) observer_->cellChanged(column, row);
}

// Packs the row once instead of rebuilding it for each cell, and reports one change. Cells from
// column 14 on stay.
void DrugTable::setRow(int row, const std::array<std::string_view, kColumns>& cells) {
  checkIndex(0, row);
  ++revision_;
  PackedRow packed(cells);  // before the old row is freed: the cells may lie in it
  rowForWriting(row) = std::move(packed);
  if (observer_ && row < rowCount_) observer_->rowsChanged(row, row);
}

void DrugTable::takeRows(int firstRow, std::vector<PackedRow>&& rows, int minRowCount) {
  checkIndex(0, firstRow);
  if (!rows.empty()) {
    const int lastRow = firstRow + static_cast<int>(rows.size()) - 1;
    rowForWriting(lastRow);  // the one step that can fail, taken while nothing has changed
    ++revision_;
    // Taken after the storage has grown, since a resize can invalidate iterators.
    auto target = rows_.begin() + firstRow;
    for (PackedRow& row : rows) *target++ = std::move(row);
    std::vector<PackedRow>().swap(rows);
    // Only rows already in view are reported here. With 3000 rows shown, 3199 rows taken from row
    // 1 report 1 to 2999; growing to 3200 then reports 3000 to 3199.
    if (observer_ && firstRow < rowCount_) observer_->rowsChanged(firstRow, std::min(lastRow, rowCount_ - 1));
  }
  growRowCount(minRowCount);
}

ScopedRowStorageLimit::ScopedRowStorageLimit(int rows) { rowStorageLimit() = rows; }

ScopedRowStorageLimit::~ScopedRowStorageLimit() { rowStorageLimit().reset(); }

}  // namespace kordela
