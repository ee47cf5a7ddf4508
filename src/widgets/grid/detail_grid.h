#pragma once

#include <QPoint>
#include <QTableWidget>

namespace kordela {

class FixedCellHeader;
class FixedCorner;

// The detail grid: one fixed column and one fixed row, drawn in the
// button-shadow colour, that stay in place while the other cells scroll.
// Those can be edited in place and are read by nobody. Cells are addressed
// as (column, row) of the whole grid, fixed cells included; the table's
// items are the scrolling cells only. Mouse releases anywhere on the cells
// are reported in the grid's own coordinates.
class DetailGrid : public QTableWidget {
  Q_OBJECT

 public:
  DetailGrid(int columns, int rows, QWidget* parent = nullptr);

  void setCellText(int column, int row, const QString& text);
  QString cellText(int column, int row) const;
  // The width of a grid column, fixed column 0 included.
  void setColumnWidth(int column, int width);
  // The cell under a point of the grid, fixed cells included; (-1, -1) off the cells.
  QPoint cellAt(QPoint pos) const;
  // Where a cell shows, in the grid's coordinates.
  QRect cellRect(int column, int row) const;

 signals:
  void mouseReleased(QPoint pos);

 protected:
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;

 private:
  FixedCellHeader* fixedRow_;
  FixedCellHeader* fixedColumn_;
  FixedCorner* corner_;
};

}  // namespace kordela
