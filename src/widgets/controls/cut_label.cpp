/*
 * Keeps the full text apart from the shown one and cuts it anew when the text, the size or the
 * font changes.
 */
#include "widgets/controls/cut_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace kordela {

CutLabel::CutLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void CutLabel::setFullText(const QString& text) {
  if (text == fullText_) return;
  fullText_ = text;
  cut();
}

void CutLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  cut();
}

void CutLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) cut();
}

void CutLabel::cut() {
  // Cut from the full text, not the shown one, so that a widened label regains its characters.
  const QString shown = fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width());
  setText(shown);
  setToolTip(shown == fullText_ ? QString() : fullText_);
  setAccessibleName(fullText_);
}

}  // namespace kordela
