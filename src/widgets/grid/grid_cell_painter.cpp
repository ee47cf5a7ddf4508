/*
 * Holds the drawing that normal and fixed cells share, so their text lines up. A fixed cell is
 * built from the other pieces: paintCell fills all but the last pixel column and row, then
 * paintGridLines draws there in the style's grid colour.
 */
#include "widgets/grid/grid_cell_painter.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace kordela {

namespace {
constexpr int kTextInset = 2;
}

void paintCell(QPainter& painter, const QRect& cell, const QString& text, const QColor& background,
               const QColor& foreground) {
  painter.fillRect(cell, background);
  if (text.isEmpty()) return;
  painter.save();
  // Intersecting keeps a clip the caller has set; the text is cut at the cell instead of running
  // into its neighbour.
  painter.setClipRect(cell, Qt::IntersectClip);
  painter.setPen(foreground);
  // drawText takes the baseline, hence the ascent: top 100 with ascent 11 gives 113.
  const QPoint baseline(cell.left() + kTextInset, cell.top() + kTextInset + painter.fontMetrics().ascent());
  painter.drawText(baseline, text);
  painter.restore();
}

void paintGridLines(QPainter& painter, const QRect& pitch, const QColor& colour) {
  painter.save();
  // Width 0 is a cosmetic pen, one pixel wide under any scaling.
  painter.setPen(QPen(colour, 0));
  painter.drawLine(pitch.topRight(), pitch.bottomRight());
  painter.drawLine(pitch.bottomLeft(), pitch.bottomRight());
  painter.restore();
}

void paintFixedCell(QPainter& painter, const QRect& pitch, const QString& text, bool highlighted,
                    const QWidget& widget) {
  const QPalette& colours = widget.palette();
  // A pitch of 65 by 25 leaves a cell of 64 by 24.
  paintCell(painter, pitch.adjusted(0, 0, -1, -1), text,
            colours.color(QPalette::Active, highlighted ? QPalette::Highlight : QPalette::Window),
            colours.color(QPalette::Active, highlighted ? QPalette::HighlightedText : QPalette::WindowText));
  paintGridLines(painter, pitch, gridLineColour(widget));
}

QColor gridLineColour(const QWidget& widget) {
  QStyleOption option;
  option.initFrom(&widget);
  const int hint = widget.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &widget);
  // The style returns the colour as an int holding its ARGB bits.
  return QColor::fromRgba(static_cast<QRgb>(hint));
}

}  // namespace kordela
