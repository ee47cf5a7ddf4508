/*
 * Stacks a caption over a line edit and watches the edit's events through a filter, which turns
 * chosen keys and left clicks into signals. Text changes are passed on from the edit's own signal.
 * The not-found state is the saved text colour itself: present while the text is red, empty
 * otherwise.
 */
#include "widgets/controls/labeled_edit.h"

#include <QKeyEvent>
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

void LabeledEdit::setEditGeometry(int x, int y, int width, int height) {
  const int labelHeight = label_->sizeHint().height();
  edit_->setFixedHeight(height);
  // With a caption 15 pixels high, y = 100 and height 21 put the widget at 82 and make it 39 high,
  // so that the edit's top lies at 100.
  setGeometry(x, y - labelHeight - kLabelSpacing, width, labelHeight + kLabelSpacing + height);
}

QString LabeledEdit::text() const { return edit_->text(); }

void LabeledEdit::setText(const QString& text) { edit_->setText(text); }

void LabeledEdit::focusWithTextSelected() {
  edit_->setFocus(Qt::OtherFocusReason);
  edit_->selectAll();
}

void LabeledEdit::setNotFound(bool notFound) {
  // A repeated call must stop here: a second true would save red as the text's own colour, and a
  // second false would read an empty optional.
  if (notFound == this->notFound()) return;
  QPalette palette = edit_->palette();
  if (notFound) {
    textColour_ = palette.color(QPalette::Text);
    palette.setColor(QPalette::Text, Qt::red);
  } else {
    palette.setColor(QPalette::Text, *textColour_);
    textColour_.reset();
  }
  edit_->setPalette(palette);
}

bool LabeledEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return handleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      handleMouse(*static_cast<QMouseEvent*>(event));
      return false;
    default:
      return false;
  }
}

// The keys for the next match and for the step are taken here; every other
// key goes to the edit.
bool LabeledEdit::handleKey(const QKeyEvent& key) {
  const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
  // The keypad flag is masked out because arrow keys can carry it.
  const bool altAlone = (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (!altAlone) return false;
      emit stepRequested(key.key() == Qt::Key_Left ? -1 : +1);
      // True ends the event here, so the edit's cursor does not move.
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit nextMatchRequested();
      return true;
    case Qt::Key_F3:
      if (shift)
        emit previousMatchRequested();
      else
        emit nextMatchRequested();
      return true;
    default:
      return false;
  }
}

void LabeledEdit::handleMouse(const QMouseEvent& mouse) {
  if (mouse.button() != Qt::LeftButton) return;
  // A click is a left press and its release, both within the edit.
  if (mouse.type() == QEvent::MouseButtonPress) {
    leftPressed_ = true;
    return;
  }
  const bool click = leftPressed_ && edit_->rect().contains(mouse.position().toPoint());
  // Cleared on each left release, so that one press gives at most one click.
  leftPressed_ = false;
  // The filter runs before the edit, so listeners hear of the click before the edit handles the
  // release.
  if (click) emit clicked();
}

}  // namespace kordela
