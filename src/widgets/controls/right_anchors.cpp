/*
 * Moves the anchored children whenever their parent is resized, which an event filter on the
 * parent reports.
 */
#include "widgets/controls/right_anchors.h"

#include <QEvent>
#include <QWidget>

namespace kordela {

RightAnchors::RightAnchors(QWidget* parent, int storedWidth)
    : QObject(parent), parent_(parent), storedWidth_(storedWidth) {
  parent->installEventFilter(this);
}

// Place the child first: in a stored width of 400, x 300 and width 80 give distance 20, and a
// parent 500 wide then puts it at 400.
void RightAnchors::anchor(QWidget* child) { anchored_.append({child, storedWidth_ - child->x() - child->width()}); }

bool RightAnchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_ && event->type() == QEvent::Resize) {
    for (const Anchored& a : anchored_) a.child->move(parent_->width() - a.distance - a.child->width(), a.child->y());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kordela
