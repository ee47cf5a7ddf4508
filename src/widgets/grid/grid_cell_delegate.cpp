/*
 * Paints a normal cell by giving the shared cell painter its display text and a background and
 * text colour picked by whether the cell is selected.
 */
#include "widgets/grid/grid_cell_delegate.h"

#include <QPainter>

#include "widgets/grid/grid_cell_painter.h"

namespace kordela {

// Selected cells keep the active highlight even while the grid has no focus.
void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Only the selected state is looked at, so focus and hover leave no mark.
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& palette = option.palette;
  paintCell(*painter, option.rect, index.data().toString(),
            palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base),
            palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // The text is not measured; the rectangle handed in is the answer.
  return option.rect.size();
}

}  // namespace kordela
