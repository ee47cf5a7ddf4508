/*
 * Spreads the grid over four places: row 0 is the table's horizontal header, column 0 its vertical
 * header, their crossing a separate corner widget, and the remaining cells are the table's items.
 * Public indexes count the fixed cells, so the methods subtract one before they reach a header
 * section or an item. Releases on the headers, the corner and the viewport all end in
 * mouseReleased, mapped to the coordinates that cellAt() takes.
 */
#include "widgets/grid/detail_grid.h"

#include <QMouseEvent>

#include "widgets/grid/fixed_cell_header.h"
#include "widgets/grid/fixed_corner.h"

namespace kordela {
namespace {

constexpr int kRowHeight = 24;

// The index along one axis of the whole grid: 0 within the fixed extent,
// then the scrolling section under it plus one, or -1 beyond the last one.
int indexAlong(const QHeaderView& header, int fixedExtent, int position) {
  if (position < 0) return -1;
  if (position < fixedExtent) return 0;
  // The header allows for its scroll offset. Unscrolled, with a fixed extent of 24 and 24-pixel
  // rows, position 50 becomes 26, which is section 1 and so index 2.
  const int section = header.logicalIndexAt(position - fixedExtent);
  return section < 0 ? -1 : section + 1;
}

}  // namespace

// Both counts include the fixed cells and must be at least 1: 2 columns and 10 rows make a table
// of 1 by 9.
DetailGrid::DetailGrid(int columns, int rows, QWidget* parent)
    : QTableWidget(rows - 1, columns - 1, parent),
      fixedRow_(new FixedCellHeader(Qt::Horizontal, this)),
      fixedColumn_(new FixedCellHeader(Qt::Vertical, this)),
      corner_(new FixedCorner(this)) {
  setHorizontalHeader(fixedRow_);
  setVerticalHeader(fixedColumn_);
  for (FixedCellHeader* header : {fixedRow_, fixedColumn_}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    QPalette colours = header->palette();
    colours.setBrush(QPalette::Window, palette().brush(QPalette::Dark));
    header->setPalette(colours);
    // A release on a fixed cell is a release on the grid.
    connect(header, &FixedCellHeader::released, this,
            [this, header](QPoint position) { emit mouseReleased(header->viewport()->mapTo(this, position)); });
  }
  // Must follow the loop above, which gives the header the palette copied here.
  corner_->setPalette(fixedRow_->palette());
  corner_->setResizable(false);
  connect(corner_, &FixedCorner::released, this,
          [this](QPoint position) { emit mouseReleased(corner_->mapTo(this, position)); });
  fixedColumn_->setDefaultSectionSize(kRowHeight);
  fixedRow_->setThickness(kRowHeight);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(ScrollPerPixel);  // the one value column is far wider than the grid
  setTabKeyNavigation(false);               // Tab goes on to the next control, as everywhere in the window
  // Items are made for all cells and header sections now, because setCellText() and cellText()
  // dereference them without a null check.
  for (int row = 0; row < rowCount(); ++row) {
    setVerticalHeaderItem(row, new QTableWidgetItem);
    for (int column = 0; column < columnCount(); ++column) setItem(row, column, new QTableWidgetItem);
  }
  for (int column = 0; column < columnCount(); ++column) setHorizontalHeaderItem(column, new QTableWidgetItem);
}

void DetailGrid::setCellText(int column, int row, const QString& text) {
  // The crossing has to be tested first, as it would also match either of the single tests below.
  if (column == 0 && row == 0)
    corner_->setText(text);
  else if (row == 0)
    horizontalHeaderItem(column - 1)->setText(text);
  else if (column == 0)
    verticalHeaderItem(row - 1)->setText(text);
  else
    item(row - 1, column - 1)->setText(text);
}

QString DetailGrid::cellText(int column, int row) const {
  if (column == 0 && row == 0) return corner_->text();
  if (row == 0) return horizontalHeaderItem(column - 1)->text();
  if (column == 0) return verticalHeaderItem(row - 1)->text();
  return item(row - 1, column - 1)->text();
}

void DetailGrid::setColumnWidth(int column, int width) {
  if (column == 0) {
    // The thickness has to change before updateGeometries() runs, since the corner's size is taken
    // from it.
    fixedColumn_->setThickness(width);
    updateGeometries();
  } else {
    QTableWidget::setColumnWidth(column - 1, width);
  }
}

QPoint DetailGrid::cellAt(QPoint pos) const {
  // Removes the frame's offset, so that 0 is the outer edge of the fixed cells.
  const QPoint inCells = pos - contentsRect().topLeft();
  const int column = indexAlong(*fixedRow_, fixedColumn_->thickness(), inCells.x());
  const int row = indexAlong(*fixedColumn_, fixedRow_->thickness(), inCells.y());
  if (column < 0 || row < 0) return {-1, -1};
  return {column, row};
}

QRect DetailGrid::cellRect(int column, int row) const {
  const QPoint origin = contentsRect().topLeft();
  // Section positions already allow for scrolling, so a scrolled cell can lie partly or wholly
  // beneath the fixed column: with a thickness of 80 and a scroll of 30, column 1 starts at 50.
  const int left = column == 0 ? 0 : fixedColumn_->thickness() + fixedRow_->sectionViewportPosition(column - 1);
  const int width = column == 0 ? fixedColumn_->thickness() : fixedRow_->sectionSize(column - 1);
  const int top = row == 0 ? 0 : fixedRow_->thickness() + fixedColumn_->sectionViewportPosition(row - 1);
  const int height = row == 0 ? fixedRow_->thickness() : fixedColumn_->sectionSize(row - 1);
  return QRect(left, top, width, height).translated(origin);
}

bool DetailGrid::viewportEvent(QEvent* event) {
  // The table processes the release before the signal goes out, and its result is returned
  // unchanged.
  const bool handled = QTableWidget::viewportEvent(event);
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    emit mouseReleased(viewport()->mapTo(this, mouse->position().toPoint()));
  }
  return handled;
}

// Keeps the corner over the crossing of the two headers whenever the table lays itself out. The
// base class goes first; raising the corner afterwards keeps it above its sibling widgets.
void DetailGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  corner_->setGeometry(QRect(contentsRect().topLeft(), QSize(fixedColumn_->thickness(), fixedRow_->thickness())));
  corner_->raise();
}

}  // namespace kordela
