#pragma once

#include <QAbstractTableModel>

#include "store/drug_table.h"

namespace kordela {

// The drug table as the grid sees it, read live from the cell store (nothing
// is copied). Table row 0 and column 0 are the fixed row and column: they are
// the header data, and model cell (r, c) is table cell (column c + 1, row r + 1).
// Changes of cells are gathered and published once the event loop runs again,
// so that filling the whole table costs one repaint instead of a signal per cell.
// Cells are shown as Windows-1250 text.
class DrugTableModel : public QAbstractTableModel, private DrugTable::Observer {
  Q_OBJECT

 public:
  // The model is the table's only observer while it lives; the table must outlive it.
  explicit DrugTableModel(DrugTable& table, QObject* parent = nullptr);
  ~DrugTableModel() override;

  const DrugTable& table() const { return table_; }
  // The display text of any table cell, fixed cells included, cut to the
  // bytes display ever converts.
  QString cellText(int column, int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Publishes what changed since the last call: the table's shape, then the
  // changed rows. Runs by itself once the event loop gets control.
  void publishChanges();

 private:
  void cellChanged(int column, int row) override;
  void rowsChanged(int firstRow, int lastRow) override;

  void markDirty(int firstRow, int lastRow);
  void publishShape();

  DrugTable& table_;
  int rows_;     // model rows: table rows 1 up, as last published
  int columns_;  // model columns: table columns 1 up, as last published
  int dirtyFirst_;
  int dirtyLast_;
  bool publishPending_ = false;
};

}  // namespace kordela
