#pragma once

#include <QHeaderView>

namespace kordela {

// A header whose sections are fixed cells of a text grid: the header row
// (horizontal) or the fixed column (vertical). Sections are drawn flat in the
// window colour with the cell's text placed like a normal cell's. Presses and
// releases are passed on after the header's own handling, except a left press
// that starts resizing a section.
class FixedCellHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit FixedCellHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The header row's height, or the fixed column's width, grid line included.
  int thickness() const { return thickness_; }
  void setThickness(int pixels);

  // Sections first to last are drawn in the selection colours; none when first > last.
  void setHighlighted(int first, int last);

  QSize sizeHint() const override;

 signals:
  // Positions in the header's viewport.
  void pressed(QPoint position);
  void released(QPoint position);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Whether a left press here starts resizing: within the grip margin of a
  // border between sections, the border of a section that the user may size.
  bool isOnSizingBorder(int position) const;
  int along(QPoint point) const;

  int thickness_ = 0;
  int highlightFirst_ = 0;
  int highlightLast_ = -1;
};

}  // namespace kordela
