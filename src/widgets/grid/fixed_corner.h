#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace kordela {

// The fixed cell where the header row and the fixed column cross. It is
// column 0 of the header row, so dragging its right border sizes column 0.
// Its text is also its accessible name.
class FixedCorner : public QWidget {
  Q_OBJECT

 public:
  explicit FixedCorner(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setHighlighted(bool highlighted);
  void setResizable(bool resizable);

 signals:
  // Positions in the corner's own coordinates.
  void pressed(QPoint position);
  void released(QPoint position);
  // The width, grid line included, that dragging the right border asks for.
  void widthDragged(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool isOnSizingBorder(QPoint position) const;

  QString text_;
  bool highlighted_ = false;
  bool resizable_ = true;
  std::optional<int> sizingGrab_;  // the pointer's distance from the right edge while sizing
};

}  // namespace kordela
