#pragma once

#include <QToolButton>

namespace kordela {

// A flat 33 x 33 tool button with a 24 x 24 picture; its edge shows only
// under the mouse. The hint is its tool tip and its accessible name.
class FlatToolButton : public QToolButton {
  Q_OBJECT

 public:
  FlatToolButton(const QIcon& icon, const QString& hint, QWidget* parent = nullptr);

  // A key that presses the button while it is shown in the active window.
  // The tool tip names it after the hint ("pomoc (F1)"); the accessible name
  // stays the hint.
  void setKey(const QKeySequence& key);
};

}  // namespace kordela
