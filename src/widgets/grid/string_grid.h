#pragma once

#include <QBasicTimer>
#include <QTableView>
#include <functional>
#include <optional>

#include "widgets/grid/drug_table_model.h"
#include "widgets/grid/grid_options.h"

namespace kordela {

class FixedCellHeader;
class FixedCorner;

// The drug table's grid. Table row 0 is the header row and column 0 the fixed
// column (each medicine's first value); both stay in place while the medicine
// rows scroll. No cell can ever be edited. The option set in force decides
// whole-row selection, range selection by Shift and the movement keys, column
// sizing, thumb tracking, and what a drag with the left button does; a new
// grid has the browse options.
//
// Grid coordinates are pixels from the top-left corner of the grid's client
// area, inside its border, where the fixed cell (0, 0) begins.
class StringGrid : public QTableView {
  Q_OBJECT

 public:
  // Shows `model`, which the caller owns, as any view shows its model.
  explicit StringGrid(DrugTableModel* model, QWidget* parent = nullptr);

  DrugTableModel& tableModel() const { return *model_; }

  GridOptions options() const noexcept { return options_; }
  // Setting the set already in force changes nothing.
  void setOptions(GridOptions options);

  // (column, row) of the cell under a point in grid coordinates, fixed cells
  // included; (-1, -1) left of or above the client area, right of the last
  // column or below the last row.
  QPoint cellAt(QPoint gridPoint) const;

  // Makes exactly this rectangle of table cells the selection, the current
  // cell at its bottom-right corner, without scrolling. Fixed cells inside it
  // are drawn in the selection colours too.
  void selectRows(int left, int top, int right, int bottom);

  // Scrolls so that the row is the first medicine row in view.
  void setTopRow(int row);
  int topRow() const;

  // What a column's cell in the header row (the corner for column 0) shows as
  // its tool tip: `title(column)`, asked at that moment; nothing when it is empty.
  void setColumnTitles(std::function<QString(int column)> title);

 signals:
  // After the grid's own handling of a press (any button, double clicks
  // included) or a release anywhere on the grid, in grid coordinates. A left
  // press that starts sizing a column is not passed on; its release is.
  void mousePressed(QPoint gridPoint);
  void mouseReleased(QPoint gridPoint);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void keyboardSearch(const QString& search) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyLayout();
  void applyOptions();
  bool editingOn() const;
  QItemSelectionModel::SelectionFlags rowsFlag() const;
  QPoint toGrid(const QWidget* source, QPoint position) const;
  void passOnMouseEvents(FixedCellHeader* header);
  void setFixedColumnWidth(int width);
  void highlightFixedCells(int left, int top, int right, int bottom);
  void clearFixedHighlight();
  void keepFirstCellsWhole();
  void scrollTowardsPointer();
  int lastFullyVisibleRow() const;

  DrugTableModel* model_;
  FixedCellHeader* headerRow_;
  FixedCellHeader* fixedColumn_;
  FixedCorner* corner_;
  GridOptions options_ = kBrowseOptions;
  QBasicTimer dragScroll_;  // runs while the left button drags the current row
  QPoint dragPosition_;     // the pointer in the viewport during that drag
  bool selectingInCode_ = false;
  std::function<QString(int column)> columnTitle_;
};

}  // namespace kordela
