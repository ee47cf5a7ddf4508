#pragma once

#include <QWidget>

class QToolButton;

namespace kordela {

// A spinner of two horizontal arrows without a buddy control: the left arrow
// lowers the position by one, the right arrow raises it; no wrapping.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent = nullptr);

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int position() const { return position_; }
  void setRange(int minimum, int maximum);
  // Moves the position without a click(); it is kept within the range.
  void setPosition(int position);
  // Moves the position as the arrows do, by `delta`: click() when it changed.
  void stepBy(int delta);

  QToolButton* lowerButton() const { return lower_; }
  QToolButton* raiseButton() const { return raise_; }

 signals:
  // An arrow changed the position. A press at the end of the range changes nothing and is silent.
  void clicked();

 private:
  QToolButton* lower_;
  QToolButton* raise_;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace kordela
