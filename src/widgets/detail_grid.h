#pragma once

#include <QPoint>
#include <QTableWidget>

namespace kordela {

// The detail grid: one fixed column and one fixed row, drawn in the
// button-shadow colour; the other cells can be edited in place and are read
// by nobody. Mouse releases on the cells are reported in the grid's own
// coordinates.
class DetailGrid : public QTableWidget {
  Q_OBJECT

 public:
  DetailGrid(int columns, int rows, QWidget* parent = nullptr);

  void setCellText(int column, int row, const QString& text);
  QString cellText(int column, int row) const;
  // The cell under a point of the grid, fixed cells included; (-1, -1) off the cells.
  QPoint cellAt(QPoint pos) const;

 signals:
  void mouseReleased(QPoint pos);

 protected:
  bool viewportEvent(QEvent* event) override;
};

}  // namespace kordela
