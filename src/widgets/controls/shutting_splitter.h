#pragma once

#include <QSplitter>

namespace kordela {

// A splitter of two panes whose second pane shuts when its border is
// dragged to within shutAt pixels of the far edge. The choice is made where
// the drag ends: the splitter itself stops a pane at its minimum size. A
// later drag back opens the pane again.
class ShuttingSplitter : public QSplitter {
  Q_OBJECT

 public:
  ShuttingSplitter(Qt::Orientation orientation, int shutAt, QWidget* parent = nullptr);

  int shutAt() const { return shutAt_; }

 protected:
  QSplitterHandle* createHandle() override;

 private:
  int shutAt_;
};

}  // namespace kordela
