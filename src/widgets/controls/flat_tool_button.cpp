#include "widgets/controls/flat_tool_button.h"

#include <QShortcut>

namespace kordela {

FlatToolButton::FlatToolButton(const QIcon& icon, const QString& hint, QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setFixedSize(33, 33);
  setIcon(icon);
  setIconSize(QSize(24, 24));
  setToolTip(hint);
  setAccessibleName(hint);
  // A tool button never takes the keyboard focus from the control that has it.
  setFocusPolicy(Qt::NoFocus);
}

// A shortcut of the button's own, rather than the button's shortcut, so that
// the press is a click at once instead of one shown for a moment first.
void FlatToolButton::setKey(const QKeySequence& key) {
  auto* shortcut = new QShortcut(key, this);
  connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
  setToolTip(QStringLiteral("%1 (%2)").arg(accessibleName(), key.toString(QKeySequence::PortableText)));
}

}  // namespace kordela
