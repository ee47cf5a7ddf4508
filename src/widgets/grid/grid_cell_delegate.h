#pragma once

#include <QAbstractItemDelegate>

namespace kordela {

// Draws a normal cell of the drug table: its colour or the selection colours,
// and the text placed as the fixed cells place theirs. Never opens an editor.
class GridCellDelegate : public QAbstractItemDelegate {
  Q_OBJECT

 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace kordela
