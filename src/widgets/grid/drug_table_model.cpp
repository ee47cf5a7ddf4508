/*
 * Puts the drug table behind Qt's model interface. Reads go straight through cellText to the
 * table, shifted by one for the fixed row and column. Writes travel the other way: the table's
 * observer calls widen a row range in markDirty, and a queued publishChanges announces first the
 * new shape, then the changed rows. rows_ and columns_ hold the counts as last published, not the
 * table's present ones, so views see a size change only between the matching begin and end calls.
 */
#include "widgets/grid/drug_table_model.h"

#include <algorithm>
#include <climits>

#include "widgets/text/display_text.h"

namespace kordela {

namespace {
// Counts of 0 and 1 both give 0, so an empty table does not yield -1; a count of 5 gives 4.
int withoutFixed(int count) { return std::max(count - 1, 0); }
}  // namespace

// What the table holds now counts as published. The dirty range starts empty, as INT_MAX to
// INT_MIN, so the first changed row replaces both ends through min and max.
DrugTableModel::DrugTableModel(DrugTable& table, QObject* parent)
    : QAbstractTableModel(parent),
      table_(table),
      rows_(withoutFixed(table.rowCount())),
      columns_(withoutFixed(table.columnCount())),
      dirtyFirst_(INT_MAX),
      dirtyLast_(INT_MIN) {
  table_.setObserver(this);
}

// The table outlives the model, so it must drop its pointer to this observer.
DrugTableModel::~DrugTableModel() { table_.setObserver(nullptr); }

QString DrugTableModel::cellText(int column, int row) const { return fromCp1250Capped(table_.cell(column, row)); }

int DrugTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DrugTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant DrugTableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return cellText(index.column() + 1, index.row() + 1);
}

QVariant DrugTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  // Section 0 across reads table cell (1, 0); section 0 down reads (0, 1).
  return orientation == Qt::Horizontal ? cellText(section + 1, 0) : cellText(0, section + 1);
}

Qt::ItemFlags DrugTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void DrugTableModel::cellChanged(int /*column*/, int row) { markDirty(row, row); }

void DrugTableModel::rowsChanged(int firstRow, int lastRow) { markDirty(firstRow, lastRow); }

// Called for every written cell, so it only widens a range; the one queued
// call publishes the whole batch.
void DrugTableModel::markDirty(int firstRow, int lastRow) {
  dirtyFirst_ = std::min(dirtyFirst_, firstRow);
  dirtyLast_ = std::max(dirtyLast_, lastRow);
  if (publishPending_) return;
  publishPending_ = true;
  QMetaObject::invokeMethod(this, &DrugTableModel::publishChanges, Qt::QueuedConnection);
}

void DrugTableModel::publishChanges() {
  // Cleared before any signal goes out, so a cell written by a slot queues another call.
  publishPending_ = false;
  // Must come first: the clamping below and index() rely on the new counts.
  publishShape();
  const int first = dirtyFirst_;
  const int last = dirtyLast_;
  // The range is emptied before the signals too, so rows a slot marks start a fresh range and are
  // not wiped afterwards.
  dirtyFirst_ = INT_MAX;
  dirtyLast_ = INT_MIN;
  if (first > last || columns_ == 0) return;
  if (first == 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  // From table rows to model rows: first 0, last 3 with 10 rows gives 0 to 2. When only row 0
  // changed, bottom is -1 and nothing more is sent.
  const int top = std::max(first, 1) - 1;
  const int bottom = std::min(last, rows_) - 1;
  if (top > bottom) return;
  emit dataChanged(index(top, 0), index(bottom, columns_ - 1), {Qt::DisplayRole});
  // The changed column is not recorded, so column 0 may be among the cells written and its header
  // is refreshed with the rows.
  emit headerDataChanged(Qt::Vertical, top, bottom);
}

// The table preparation sets the final counts once; rows and columns it adds
// are inserted so that the grid keeps the sizes of those it had.
void DrugTableModel::publishShape() {
  const int rows = withoutFixed(table_.rowCount());
  const int columns = withoutFixed(table_.columnCount());
  // Growing from 3 rows to 5 inserts 3 to 4, and shrinking back removes 3 to 4. rows_ changes
  // between begin and end, because views may still ask for the old count when begin is called.
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  } else if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    columns_ = columns;
    endRemoveColumns();
  }
}

}  // namespace kordela
