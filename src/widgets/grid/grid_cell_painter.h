#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace kordela {

// Fills a cell and draws its text on one line, from 2 pixels right of and
// below the cell's top-left corner, cut off at the cell's edges.
void paintCell(QPainter& painter, const QRect& cell, const QString& text, const QColor& background,
               const QColor& foreground);

// The 1-pixel lines right of and below a cell of `pitch` (the cell plus its lines).
void paintGridLines(QPainter& painter, const QRect& pitch, const QColor& colour);

// A fixed cell over all of `pitch` (the cell and its lines): in the window
// colour, or in the selection colours when highlighted, as `widget` has them.
void paintFixedCell(QPainter& painter, const QRect& pitch, const QString& text, bool highlighted,
                    const QWidget& widget);

// The colour the table view draws its grid lines in, for the fixed cells to match.
QColor gridLineColour(const QWidget& widget);

}  // namespace kordela
