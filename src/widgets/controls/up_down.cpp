/*
 * Keeps a position between two bounds and lets two auto-repeating arrow buttons change it. Both
 * buttons go through stepBy(), which leaves the clamping to setPosition() and emits clicked() only
 * if the position really moved.
 */
#include "widgets/controls/up_down.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

namespace kordela {
namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), lower_(arrowButton(Qt::LeftArrow, this)), raise_(arrowButton(Qt::RightArrow, this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(lower_);
  layout->addWidget(raise_);
  connect(lower_, &QToolButton::clicked, this, [this] { stepBy(-1); });
  connect(raise_, &QToolButton::clicked, this, [this] { stepBy(+1); });
}

void UpDown::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it: (5, 3)
  // becomes 5 to 5.
  maximum_ = std::max(minimum, maximum);
  // Pulls the old position into the new range, without a signal.
  setPosition(position_);
}

void UpDown::setPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

void UpDown::stepBy(int delta) {
  const int before = position_;
  setPosition(position_ + delta);
  if (position_ != before) emit clicked();
}

}  // namespace kordela
