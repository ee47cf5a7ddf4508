/*
 * Paints header sections as fixed cells and reports the mouse to its owner, while resizing stays
 * with QHeaderView. A press is first tested against the sizing borders, then given to the base
 * class, and signalled only if it starts no resize. The thickness reaches the layout through
 * sizeHint, and the highlighted range is read when sections are painted.
 */
#include "widgets/grid/fixed_cell_header.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "widgets/grid/grid_cell_painter.h"

namespace kordela {

FixedCellHeader::FixedCellHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

void FixedCellHeader::setThickness(int pixels) {
  if (pixels == thickness_) return;
  thickness_ = pixels;
  updateGeometry();
  // QTableView lays out its headers again on this signal; without it the new thickness would not
  // show at once.
  emit geometriesChanged();
}

void FixedCellHeader::setHighlighted(int first, int last) {
  if (first == highlightFirst_ && last == highlightLast_) return;
  highlightFirst_ = first;
  highlightLast_ = last;
  viewport()->update();
}

QSize FixedCellHeader::sizeHint() const {
  return orientation() == Qt::Horizontal ? QSize(length(), thickness_) : QSize(thickness_, length());
}

void FixedCellHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // Both ends are included, so the initial range 0 to -1 matches no section.
  const bool highlighted = logicalIndex >= highlightFirst_ && logicalIndex <= highlightLast_;
  paintFixedCell(*painter, rect, model()->headerData(logicalIndex, orientation()).toString(), highlighted, *this);
}

// Beyond the last section the grid shows its normal colour, as it does
// right of the last column and below the last row.
void FixedCellHeader::paintEvent(QPaintEvent* event) {
  QHeaderView::paintEvent(event);
  // Where the last section ends in viewport coordinates: length 300 scrolled by 100 gives 200. In
  // a viewport 200 pixels wide the last pixel is 199, so the rectangle below is invalid and
  // nothing is filled.
  const int end = length() - offset();
  const QRect area = viewport()->rect();
  const QRect beyond = orientation() == Qt::Horizontal ? QRect(QPoint(end, area.top()), area.bottomRight())
                                                       : QRect(QPoint(area.left(), end), area.bottomRight());
  if (beyond.isValid()) QPainter(viewport()).fillRect(beyond, palette().color(QPalette::Base));
}

int FixedCellHeader::along(QPoint point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }

// The same test as the header's own press handling makes before it resizes.
bool FixedCellHeader::isOnSizingBorder(int position) const {
  const int section = logicalIndexAt(position);
  if (section < 0) return false;
  const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
  const int start = sectionViewportPosition(section);
  int sized = -1;
  // Near its start a section shares the border with the one before it, and that one gets sized.
  // With a grip of 4, a section at 100 that is 50 wide gives positions 100 to 103 to its
  // predecessor and 147 to 149 to itself. The first section has no predecessor: logicalIndex(-1)
  // returns -1, so its outer edge sizes nothing.
  if (position < start + grip)
    sized = logicalIndex(visualIndex(section) - 1);
  else if (position > start + sectionSize(section) - grip)
    sized = section;
  return sized >= 0 && sectionResizeMode(sized) == Interactive;
}

void FixedCellHeader::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  // Tested before the base class handles the press, on the sections as the user saw them.
  const bool startsSizing = event->button() == Qt::LeftButton && isOnSizingBorder(along(position));
  QHeaderView::mousePressEvent(event);
  if (!startsSizing) emit pressed(position);
}

void FixedCellHeader::mouseReleaseEvent(QMouseEvent* event) {
  // Signalled after a resize as well, so a receiver can get a release with no press before it.
  QHeaderView::mouseReleaseEvent(event);
  emit released(event->position().toPoint());
}

// A double click is a press that never starts sizing nor sizes to contents.
void FixedCellHeader::mouseDoubleClickEvent(QMouseEvent* event) { emit pressed(event->position().toPoint()); }

}  // namespace kordela
