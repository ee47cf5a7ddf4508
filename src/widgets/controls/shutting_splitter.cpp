/*
 * Lets a pane shut where the drag ends. A press records where on the handle the pointer took hold;
 * the left-button release uses that to find where the handle was asked to go, even if a pane's
 * minimum size held it back, and compares the space left with shutAt().
 */
#include "widgets/controls/shutting_splitter.h"

#include <QMouseEvent>
#include <QSplitterHandle>

namespace kordela {
namespace {

class ShuttingHandle : public QSplitterHandle {
 public:
  ShuttingHandle(Qt::Orientation orientation, ShuttingSplitter* parent)
      : QSplitterHandle(orientation, parent), splitter_(parent) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    grab_ = along(event->position().toPoint());
    QSplitterHandle::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // The second pane's size had the handle gone where the pointer asks.
    const int handleStart = along(splitter_->mapFromGlobal(event->globalPosition().toPoint())) - grab_;
    const int total = along(QPoint(splitter_->contentsRect().right(), splitter_->contentsRect().bottom())) + 1;
    // With a total of 400, a handle 5 wide, the pointer at 390 and a grab of 2, the handle would
    // start at 388, leaving 7 pixels.
    const int secondPane = total - handleStart - splitter_->handleWidth();
    QSplitterHandle::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && splitter_->count() == 2 && secondPane <= splitter_->shutAt()) {
      // Comes after the base release, which may itself move the handle when resizing is not
      // opaque.
      const QList<int> sizes = splitter_->sizes();
      splitter_->setSizes({sizes[0] + sizes[1], 0});
    }
  }

 private:
  int along(QPoint point) const { return orientation() == Qt::Horizontal ? point.x() : point.y(); }

  ShuttingSplitter* splitter_;
  int grab_ = 0;
};

}  // namespace

ShuttingSplitter::ShuttingSplitter(Qt::Orientation orientation, int shutAt, QWidget* parent)
    : QSplitter(orientation, parent), shutAt_(shutAt) {}

QSplitterHandle* ShuttingSplitter::createHandle() { return new ShuttingHandle(orientation(), this); }

}  // namespace kordela
