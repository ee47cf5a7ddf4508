#pragma once

#include <QLabel>

namespace kordela {

// A one-line label that shows as much of its text as its width holds, cut
// with an ellipsis; a cut text is whole in the tool tip and the accessible name.
class CutLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CutLabel(QWidget* parent = nullptr);

  void setFullText(const QString& text);
  const QString& fullText() const { return fullText_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void cut();

  QString fullText_;
};

}  // namespace kordela
