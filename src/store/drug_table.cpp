#include "store/drug_table.h"

#include <algorithm>

#include "platform/errors.h"

namespace kordela {

std::string_view DrugTable::Row::cell(int column) const {
  const std::uint32_t begin = column == 0 ? 0 : ends[column - 1];
  return std::string_view(bytes).substr(begin, ends[column] - begin);
}

void DrugTable::Row::set(int column, std::string_view text) {
  const std::uint32_t begin = column == 0 ? 0 : ends[column - 1];
  const std::uint32_t oldLength = ends[column] - begin;
  bytes.replace(begin, oldLength, text);
  const auto delta = static_cast<std::uint32_t>(text.size() - oldLength);  // wraps as intended
  for (int c = column; c < kColumns; ++c) ends[c] += delta;
}

DrugTable::DrugTable() = default;

void DrugTable::prepare() {
  columnCount_ = kColumns;
  rowCount_ = kRows;
  for (int c = 0; c < kColumns; ++c) setCell(c, 0, std::to_string(c + 1));
}

void DrugTable::growRowCount(int rows) {
  if (rows <= rowCount_) return;
  const int firstNew = rowCount_;
  rowCount_ = rows;
  if (observer_) observer_->rowsChanged(firstNew, rows - 1);
}

void DrugTable::checkIndex(int column, int row) {
  if (row < 0) throw ListIndexError(row);
  if (column < 0) throw ListIndexError(column);
}

DrugTable::Row& DrugTable::rowForWriting(int row) {
  if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(static_cast<std::size_t>(row) + 1);
  return rows_[static_cast<std::size_t>(row)];
}

std::string_view DrugTable::cell(int column, int row) const {
  checkIndex(column, row);
  if (column >= kColumns) {
    const auto found = beyondColumns_.find({row, column});
    return found == beyondColumns_.end() ? std::string_view() : std::string_view(found->second);
  }
  if (static_cast<std::size_t>(row) >= rows_.size()) return {};
  return rows_[static_cast<std::size_t>(row)].cell(column);
}

void DrugTable::setCell(int column, int row, std::string_view text) {
  checkIndex(column, row);
  if (column >= kColumns) {
    if (text.empty())
      beyondColumns_.erase({row, column});
    else
      beyondColumns_[{row, column}] = std::string(text);
    return;
  }
  if (text.empty() && static_cast<std::size_t>(row) >= rows_.size()) return;
  rowForWriting(row).set(column, text);
  if (observer_ && inView(column, row)) observer_->cellChanged(column, row);
}

void DrugTable::setRow(int row, const std::array<std::string_view, kColumns>& cells) {
  checkIndex(0, row);
  Row& target = rowForWriting(row);
  std::uint32_t end = 0;
  for (int c = 0; c < kColumns; ++c) {
    end += static_cast<std::uint32_t>(cells[c].size());
    target.ends[c] = end;
  }
  // One allocation of the row's exact size: an import writes every row once.
  target.bytes.clear();
  target.bytes.reserve(end);
  for (const std::string_view text : cells) target.bytes.append(text);
  if (observer_ && row < rowCount_) observer_->rowsChanged(row, row);
}

void DrugTable::setOptions(GridOptions options) {
  if (options == options_) return;
  options_ = options;
  if (observer_) observer_->optionsChanged(options_);
}

}  // namespace kordela
