/*
 * Paints the corner cell and turns a drag of its right border into width requests. A left press
 * within the grip sets sizingGrab_, moves emit widthDragged while it is set, and the left release
 * clears it. The widget does not change its own width; whoever receives the signal has to do that.
 */
#include "widgets/grid/fixed_corner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "widgets/grid/grid_cell_painter.h"

namespace kordela {

namespace {
constexpr int kMinimumWidth = 2;  // the grid line and one pixel of cell
}

// Tracking brings move events with no button held, which the sizing cursor depends on.
FixedCorner::FixedCorner(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

// The text is painted, so a screen reader has it only as the accessible name.
void FixedCorner::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text);
  update();
}

void FixedCorner::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  update();
}

void FixedCorner::setResizable(bool resizable) {
  resizable_ = resizable;
  // The split cursor may be showing now and would otherwise stay until the next move.
  if (!resizable) unsetCursor();
}

void FixedCorner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintFixedCell(painter, rect(), text_, highlighted_, *this);
}

bool FixedCorner::isOnSizingBorder(QPoint position) const {
  const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
  // With a width of 43 and a grip of 4, x from 40 up is on the border.
  return resizable_ && position.x() > width() - grip;
}

void FixedCorner::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::LeftButton && isOnSizingBorder(position)) {
    // Keeps the border from jumping to the pointer: pressed at 41 in a width of 43, it stores 2,
    // and a pointer at 60 then asks for 62.
    sizingGrab_ = width() - position.x();
    return;
  }
  emit pressed(position);
}

void FixedCorner::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (sizingGrab_) {
    // Left of the widget x is negative, so the request is held at the minimum: -10 + 2 becomes 2.
    emit widthDragged(std::max(position.x() + *sizingGrab_, kMinimumWidth));
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    if (isOnSizingBorder(position))
      setCursor(Qt::SplitHCursor);
    else
      unsetCursor();
  }
}

void FixedCorner::mouseReleaseEvent(QMouseEvent* event) {
  // The release is signalled even when it ends a sizing drag whose press was not.
  if (event->button() == Qt::LeftButton) sizingGrab_.reset();
  emit released(event->position().toPoint());
}

void FixedCorner::mouseDoubleClickEvent(QMouseEvent* event) { emit pressed(event->position().toPoint()); }

}  // namespace kordela
