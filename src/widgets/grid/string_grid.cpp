#include "widgets/grid/string_grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <utility>

#include "widgets/grid/fixed_cell_header.h"
#include "widgets/grid/fixed_corner.h"
#include "widgets/grid/grid_cell_delegate.h"
#include "widgets/text/stored_color.h"

namespace kordela {

namespace {

// Sizes are those of the cells; the 1-pixel grid line right of and below each
// cell comes on top, so a section is one pixel wider than its cell.
constexpr int kGridLine = 1;
constexpr int kDefaultColumnWidth = 64;
constexpr int kRowHeight = 24;
// Widths of columns 0 to 4 in the window's layout; the others keep the default.
constexpr std::array kLayoutWidths{42, 225, 250, 185, 89};

constexpr int kDragScrollInterval = 60;  // milliseconds

constexpr quint32 kNormalColour = colors::kLightYellow;
constexpr quint32 kFixedColour = colors::kWindow;

// The table index along one axis of a grid coordinate: 0 within the fixed
// extent, then the section under it plus one, or -1 beyond the last section.
int indexAlong(const QHeaderView& header, int fixedExtent, int position) {
  if (position < 0) return -1;
  if (position < fixedExtent) return 0;
  const int inHeader = position - fixedExtent;
  const int section = header.logicalIndexAt(inHeader);
  if (section < 0 || inHeader >= header.sectionViewportPosition(section) + header.sectionSize(section)) return -1;
  return section + 1;
}

}  // namespace

StringGrid::StringGrid(DrugTableModel* model, QWidget* parent)
    : QTableView(parent),
      model_(model),
      headerRow_(new FixedCellHeader(Qt::Horizontal, this)),
      fixedColumn_(new FixedCellHeader(Qt::Vertical, this)),
      corner_(new FixedCorner(this)) {
  setHorizontalHeader(headerRow_);
  setVerticalHeader(fixedColumn_);
  setItemDelegate(new GridCellDelegate(this));
  setModel(model_);

  QPalette colours = palette();
  colours.setColor(QPalette::Base, storedColor(kNormalColour));
  colours.setColor(QPalette::Window, storedColor(kFixedColour));
  setPalette(colours);

  setEditTriggers(NoEditTriggers);
  setAutoScroll(false);  // the grid scrolls to the current row itself, and drags by its own timer
  setCornerButtonEnabled(false);
  setHorizontalScrollMode(ScrollPerItem);
  setVerticalScrollMode(ScrollPerItem);
  for (FixedCellHeader* header : {headerRow_, fixedColumn_}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    passOnMouseEvents(header);
  }
  applyLayout();

  connect(corner_, &FixedCorner::pressed, this,
          [this](QPoint position) { emit mousePressed(toGrid(corner_, position)); });
  connect(corner_, &FixedCorner::released, this,
          [this](QPoint position) { emit mouseReleased(toGrid(corner_, position)); });
  connect(corner_, &FixedCorner::widthDragged, this, &StringGrid::setFixedColumnWidth);
  corner_->setText(model_->cellText(0, 0));
  connect(model_, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
    if (orientation == Qt::Horizontal) corner_->setText(model_->cellText(0, 0));
  });

  applyOptions();

  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!selectingInCode_) clearFixedHighlight();
  });
  setCurrentIndex(model_->index(0, 0));
  headerRow_->viewport()->installEventFilter(this);
  corner_->installEventFilter(this);
}

void StringGrid::setColumnTitles(std::function<QString(int column)> title) { columnTitle_ = std::move(title); }

// Tool tips of the header row's cells: the header itself would ask the model,
// which has none.
bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  const bool onHeaderRow = watched == headerRow_->viewport() || watched == corner_;
  if (event->type() != QEvent::ToolTip || !onHeaderRow || !columnTitle_) return QTableView::eventFilter(watched, event);
  auto* source = static_cast<QWidget*>(watched);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QPoint cell = cellAt(toGrid(source, help->pos()));
  const QString title = cell.y() == 0 && cell.x() >= 0 ? columnTitle_(cell.x()) : QString();
  if (title.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), title, source);
  return true;
}

void StringGrid::applyLayout() {
  fixedColumn_->setThickness(kLayoutWidths[0] + kGridLine);
  headerRow_->setThickness(kRowHeight + kGridLine);
  fixedColumn_->setDefaultSectionSize(kRowHeight + kGridLine);
  headerRow_->setDefaultSectionSize(kDefaultColumnWidth + kGridLine);
  for (std::size_t column = 1; column < kLayoutWidths.size(); ++column)
    headerRow_->resizeSection(static_cast<int>(column) - 1, kLayoutWidths[column] + kGridLine);
}

void StringGrid::passOnMouseEvents(FixedCellHeader* header) {
  connect(header, &FixedCellHeader::pressed, this,
          [this, header](QPoint position) { emit mousePressed(toGrid(header->viewport(), position)); });
  connect(header, &FixedCellHeader::released, this,
          [this, header](QPoint position) { emit mouseReleased(toGrid(header->viewport(), position)); });
}

void StringGrid::setOptions(GridOptions options) {
  if (options_ == options) return;
  options_ = options;
  applyOptions();
}

// Whole-row selection, which both option sets have, keeps the editor shut
// and leaves Tab to the window; editing then only decides what a drag does.
void StringGrid::applyOptions() {
  const bool rowSelect = options_.has(GridOption::goRowSelect);
  setSelectionBehavior(rowSelect ? SelectRows : SelectItems);
  setSelectionMode(options_.has(GridOption::goRangeSelect) ? ExtendedSelection : SingleSelection);
  setTabKeyNavigation(options_.has(GridOption::goTabs) && !rowSelect);
  const auto sizing = [](bool on) { return on ? QHeaderView::Interactive : QHeaderView::Fixed; };
  headerRow_->setSectionResizeMode(sizing(options_.has(GridOption::goColSizing)));
  corner_->setResizable(options_.has(GridOption::goColSizing));
  fixedColumn_->setSectionResizeMode(sizing(options_.has(GridOption::goRowSizing)));
  const bool tracking = options_.has(GridOption::goThumbTracking);
  verticalScrollBar()->setTracking(tracking);
  horizontalScrollBar()->setTracking(tracking);
  if (selectionMode() == SingleSelection && currentIndex().isValid())
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect | rowsFlag());
  viewport()->update();
}

bool StringGrid::editingOn() const { return options_.has(GridOption::goEditing); }

QItemSelectionModel::SelectionFlags StringGrid::rowsFlag() const {
  return selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
}

QPoint StringGrid::cellAt(QPoint gridPoint) const {
  const int column = indexAlong(*headerRow_, fixedColumn_->thickness(), gridPoint.x());
  const int row = indexAlong(*fixedColumn_, headerRow_->thickness(), gridPoint.y());
  if (column < 0 || row < 0) return {-1, -1};
  return {column, row};
}

void StringGrid::selectRows(int left, int top, int right, int bottom) {
  const int rows = model_->rowCount();
  const int columns = model_->columnCount();
  if (rows == 0 || columns == 0) return;
  const auto modelRow = [rows](int row) { return std::clamp(row, 1, rows) - 1; };
  const auto modelColumn = [columns](int column) { return std::clamp(column, 1, columns) - 1; };
  const QModelIndex anchor = model_->index(modelRow(top), modelColumn(left));
  const QModelIndex current = model_->index(modelRow(bottom), modelColumn(right));

  selectingInCode_ = true;
  setCurrentIndex(anchor);  // where Shift and a movement key stretch the selection from
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(anchor, current), QItemSelectionModel::ClearAndSelect);
  selectingInCode_ = false;
  highlightFixedCells(left, top, right, bottom);
}

// Fixed cells inside a selection made in code: column 0 of its rows, row 0
// of its columns, and the corner.
void StringGrid::highlightFixedCells(int left, int top, int right, int bottom) {
  const bool column0 = left <= 0 && left <= right;
  const bool row0 = top <= 0 && top <= bottom;
  fixedColumn_->setHighlighted(column0 ? std::max(top, 1) - 1 : 0, column0 ? bottom - 1 : -1);
  headerRow_->setHighlighted(row0 ? std::max(left, 1) - 1 : 0, row0 ? right - 1 : -1);
  corner_->setHighlighted(column0 && row0);
}

void StringGrid::clearFixedHighlight() {
  fixedColumn_->setHighlighted(0, -1);
  headerRow_->setHighlighted(0, -1);
  corner_->setHighlighted(false);
}

void StringGrid::setTopRow(int row) {
  updateGeometries();  // the scroll range follows the rows published last
  verticalScrollBar()->setValue(row - 1);
}

int StringGrid::topRow() const { return rowAt(0) + 1; }

void StringGrid::updateGeometries() {
  QTableView::updateGeometries();
  keepFirstCellsWhole();
  corner_->setGeometry(QRect(contentsRect().topLeft(), QSize(fixedColumn_->thickness(), headerRow_->thickness())));
  corner_->raise();
}

void StringGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  keepFirstCellsWhole();
}

// At the end of its range the view would align the last row with the bottom
// edge and cut the top row in view (and the same for columns). The grid keeps
// the first row and column in view whole everywhere, and leaves the space
// after the last one empty.
void StringGrid::keepFirstCellsWhole() {
  bool moved = false;
  for (auto [header, bar] : {std::pair<QHeaderView*, QScrollBar*>(headerRow_, horizontalScrollBar()),
                             std::pair<QHeaderView*, QScrollBar*>(fixedColumn_, verticalScrollBar())}) {
    if (header->count() == 0) continue;
    const int first = header->logicalIndex(std::min(bar->value(), header->count() - 1));
    if (header->offset() == header->sectionPosition(first)) continue;
    header->setOffset(header->sectionPosition(first));
    moved = true;
  }
  if (moved) viewport()->update();
}

void StringGrid::setFixedColumnWidth(int width) {
  fixedColumn_->setThickness(width);
  updateGeometries();
}

// Keeps the current cell in full view, whether the keyboard or the mouse moved it.
void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (selectingInCode_ || !current.isValid() || !isVisible()) return;
  clearFixedHighlight();
  if (!dragScroll_.isActive() || viewport()->rect().contains(dragPosition_)) scrollTo(current);
}

QPoint StringGrid::toGrid(const QWidget* source, QPoint position) const {
  return source->mapTo(this, position) - contentsRect().topLeft();
}

// Mouse events here are those of the viewport, the medicine cells.

void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    clearFixedHighlight();
    QTableView::mousePressEvent(event);
    if (!editingOn()) {
      dragPosition_ = position;
      dragScroll_.start(kDragScrollInterval, this);
    }
  }
  emit mousePressed(toGrid(viewport(), position));
}

// With editing on, the press alone chooses the row; with it off, the current
// row follows the pointer while the button is held.
void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    if (!dragScroll_.isActive()) return;
    dragPosition_ = event->position().toPoint();
  }
  QTableView::mouseMoveEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragScroll_.stop();
  QTableView::mouseReleaseEvent(event);
  emit mouseReleased(toGrid(viewport(), event->position().toPoint()));
}

// A double click neither moves the current row nor opens an editor.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  emit mousePressed(toGrid(viewport(), event->position().toPoint()));
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    event->ignore();
    return;
  }
  QTableView::keyPressEvent(event);
}

// Typing is not a search in this grid.
void StringGrid::keyboardSearch(const QString&) {}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  if (!event) return QTableView::selectionCommand(index, event);
  const QItemSelectionModel::SelectionFlags oneRow = QItemSelectionModel::ClearAndSelect | rowsFlag();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
      return index.isValid() ? oneRow : QItemSelectionModel::NoUpdate;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return QItemSelectionModel::NoUpdate;
    case QEvent::KeyPress: {
      const bool shift = static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier;
      if (shift && selectionMode() == ExtendedSelection) return QItemSelectionModel::SelectCurrent | rowsFlag();
      return oneRow;
    }
    default:
      return QTableView::selectionCommand(index, event);
  }
}

// With whole-row selection Home and End go to the first and the last row.
QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (selectionBehavior() == SelectRows && current.isValid() && (cursorAction == MoveHome || cursorAction == MoveEnd))
    return model_->index(cursorAction == MoveHome ? 0 : model_->rowCount() - 1, current.column());
  return QTableView::moveCursor(cursorAction, modifiers);
}

void StringGrid::timerEvent(QTimerEvent* event) {
  if (event->timerId() == dragScroll_.timerId())
    scrollTowardsPointer();
  else
    QTableView::timerEvent(event);
}

// While the pointer is beyond an edge of the cells during a drag, one row or
// column comes into view per tick, and the current row moves onto the
// medicine row at that edge.
void StringGrid::scrollTowardsPointer() {
  const QRect area = viewport()->rect();
  const QPoint pointer = dragPosition_;
  const int down = pointer.y() < area.top() ? -1 : pointer.y() > area.bottom() ? 1 : 0;
  const int right = pointer.x() < area.left() ? -1 : pointer.x() > area.right() ? 1 : 0;
  if (down == 0 && right == 0) return;
  verticalScrollBar()->setValue(verticalScrollBar()->value() + down);
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + right);
  const int row = down > 0 ? lastFullyVisibleRow() : down < 0 ? rowAt(area.top()) : rowAt(pointer.y());
  const int column = columnAt(std::clamp(pointer.x(), area.left(), area.right()));
  const QModelIndex target = model_->index(row, column < 0 ? currentIndex().column() : column);
  if (target.isValid()) selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | rowsFlag());
}

int StringGrid::lastFullyVisibleRow() const {
  const int bottom = viewport()->rect().bottom();
  const int row = rowAt(bottom);
  if (row < 0) return model_->rowCount() - 1;
  const bool cut = rowViewportPosition(row) + rowHeight(row) - 1 > bottom;
  return cut && row > rowAt(0) ? row - 1 : row;
}

}  // namespace kordela
