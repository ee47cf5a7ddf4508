#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;

namespace kordela {

// A one-line edit with its own caption label above it, 3 pixels apart.
class LabeledEdit : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLabelSpacing = 3;

  explicit LabeledEdit(const QString& caption, QWidget* parent = nullptr);

  // Places the edit at x, y with the given size in the parent; the caption
  // goes above it, at x, y - label height - 3. Set the font first.
  void setEditGeometry(int x, int y, int width, int height);

  QString text() const;
  void setText(const QString& text);
  QLineEdit* lineEdit() const { return edit_; }
  QLabel* label() const { return label_; }

  // Puts the keyboard focus in the edit with its whole text selected, so
  // that typing replaces it.
  void focusWithTextSelected();
  // Shows the text in red while what it looks for is not found, and in its
  // own colour again once it is.
  void setNotFound(bool notFound);
  bool notFound() const { return textColour_.has_value(); }

 signals:
  // After every change of the text: typed, pasted, deleted or set by program.
  void changed();
  // A left-button click into the edit.
  void clicked();
  // Enter or F3 in the edit: look for the next match further down.
  void nextMatchRequested();
  // Shift+F3 in the edit: look for the next match further up.
  void previousMatchRequested();
  // Alt+Left (-1) or Alt+Right (+1) in the edit: step the choice the edit's
  // text goes with. Ctrl+Left and Ctrl+Right still move the cursor by word.
  void stepRequested(int step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleKey(const QKeyEvent& key);
  void handleMouse(const QMouseEvent& mouse);

  QLabel* label_;
  QLineEdit* edit_;
  bool leftPressed_ = false;
  std::optional<QColor> textColour_;  // the text's own colour, kept while it is red
};

}  // namespace kordela
