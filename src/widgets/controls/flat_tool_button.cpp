#include "widgets/controls/flat_tool_button.h"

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

}  // namespace kordela
