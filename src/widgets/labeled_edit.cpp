/*
 * Stacks a caption above a one-line edit and passes on the edit's text changes and left clicks as
 * signals of its own. The edit's events go through eventFilter first, which only watches them.
 */
#include "widgets/labeled_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kordela {

LabeledEdit::LabeledEdit(const QString& caption, QWidget* parent)
    : QWidget(parent), label_(new QLabel(caption, this)), edit_(new QLineEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kLabelSpacing);
  layout->addWidget(label_);
  layout->addWidget(edit_);
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textChanged, this, &LabeledEdit::changed);
}

// Here (x, y) is the corner of the edit, not of the widget: with y = 100 and a label 15 high, the
// widget's top is at 85 less kLabelSpacing.
void LabeledEdit::setEditGeometry(int x, int y, int width, int height) {
  const int labelHeight = label_->sizeHint().height();
  edit_->setFixedHeight(height);
  setGeometry(x, y - labelHeight - kLabelSpacing, width, labelHeight + kLabelSpacing + height);
}

QString LabeledEdit::text() const { return edit_->text(); }

void LabeledEdit::setText(const QString& text) { edit_->setText(text); }

bool LabeledEdit::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (watched != edit_ || !(press || release)) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  // A click is a left press and its release, both within the edit.
  if (press) {
    leftPressed_ = true;
  } else {
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so the position decides.
    const bool click = leftPressed_ && edit_->rect().contains(mouse->position().toPoint());
    leftPressed_ = false;
    if (click) emit clicked();
  }
  // False lets the edit handle the event too, so caret and selection keep working.
  return false;
}

}  // namespace kordela
