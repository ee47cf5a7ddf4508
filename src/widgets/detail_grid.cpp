/*
 * Fills a table with items up front and treats row 0 and column 0 as fixed cells by cutting down
 * their flags. With the real headers hidden, grid and table indexes are the same, so the accessors
 * pass them straight through. Release positions are reported in the coordinates that cellAt()
 * takes.
 */
#include "widgets/detail_grid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace kordela {

DetailGrid::DetailGrid(int columns, int rows, QWidget* parent) : QTableWidget(rows, columns, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QBrush fixed = palette().brush(QPalette::Dark);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto* item = new QTableWidgetItem;
      if (row == 0 || column == 0) {
        // Replaces the default flags, so a fixed cell can be neither selected nor edited.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(fixed);
      }
      // The table owns the item. Each cell needs one, because the text accessors use item()
      // without a null check.
      setItem(row, column, item);
    }
  }
}

void DetailGrid::setCellText(int column, int row, const QString& text) { item(row, column)->setText(text); }

QString DetailGrid::cellText(int column, int row) const { return item(row, column)->text(); }

QPoint DetailGrid::cellAt(QPoint pos) const {
  // columnAt() and rowAt() expect viewport coordinates and give -1 where there is no cell.
  const QPoint inViewport = viewport()->mapFrom(this, pos);
  const int column = columnAt(inViewport.x());
  const int row = rowAt(inViewport.y());
  if (column < 0 || row < 0) return {-1, -1};
  return {column, row};
}

bool DetailGrid::viewportEvent(QEvent* event) {
  // The table handles the release first, so slots of mouseReleased run after its own processing.
  const bool handled = QTableWidget::viewportEvent(event);
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    emit mouseReleased(viewport()->mapTo(this, mouse->position().toPoint()));
  }
  return handled;
}

}  // namespace kordela
