#include "widgets/grid/detail_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "support/qstring_printer.h"

namespace kordela {
namespace {

// The detail grid as the window has it: two columns, 16 rows, narrower and
// shorter than its cells, so that it scrolls both ways.
class DetailGridTest : public ::testing::Test {
 protected:
  DetailGridTest() {
    grid.setColumnWidth(0, 48);
    grid.setColumnWidth(1, 911);
    for (int row = 0; row < 16; ++row) {
      grid.setCellText(0, row, QString::number(row));
      grid.setCellText(1, row, QStringLiteral("value %1").arg(row));
    }
    grid.resize(300, 150);
    grid.show();
    QApplication::processEvents();
  }

  void scrollToTheEnd() {
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();
  }

  QRgb shownColour(QPoint at) { return grid.grab().toImage().pixel(at); }

  DetailGrid grid{2, 16};
};

TEST_F(DetailGridTest, FixedCellsStayInPlaceWhileTheGridScrollsBothWays) {
  const QRect corner = grid.cellRect(0, 0);
  const QPoint inFixedColumn(corner.center().x(), corner.bottom() + 12);
  const QPoint inFixedRow(corner.right() + 40, corner.center().y());
  const QRgb fixed = grid.palette().color(QPalette::Dark).rgb();
  ASSERT_EQ(shownColour(inFixedColumn), fixed);

  scrollToTheEnd();
  ASSERT_GT(grid.verticalScrollBar()->value(), 0);
  ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(grid.cellRect(0, 0), corner);
  EXPECT_EQ(grid.cellAt(corner.center()), QPoint(0, 0));
  EXPECT_EQ(shownColour(inFixedColumn), fixed);
  EXPECT_EQ(shownColour(inFixedRow), fixed);
  const QPoint firstRowInView = grid.cellAt(inFixedColumn);
  EXPECT_EQ(firstRowInView.x(), 0);
  EXPECT_GT(firstRowInView.y(), 1);
  EXPECT_EQ(grid.cellAt(inFixedRow), QPoint(1, 0));
  EXPECT_EQ(grid.cellRect(0, 15).left(), corner.left());  // the last row beside its fixed cell
  EXPECT_EQ(grid.cellAt({corner.right() + 10, grid.cellRect(1, 15).center().y()}), QPoint(1, 15));
  for (int row : {0, 1, 15}) EXPECT_EQ(grid.cellText(0, row), QString::number(row));
  EXPECT_EQ(grid.cellText(1, 0), "value 0");
}

TEST_F(DetailGridTest, OffTheCellsIsMinusOneMinusOne) {
  grid.resize(1200, 600);  // room below the last row and right of the last column
  QApplication::processEvents();
  const QRect last = grid.cellRect(1, 15);
  for (const QPoint off : {QPoint(-1, 5), QPoint(5, -1), QPoint(last.center().x(), last.bottom() + 5),
                           QPoint(last.right() + 5, last.center().y())})
    EXPECT_EQ(grid.cellAt(off), QPoint(-1, -1)) << off.x() << "," << off.y();
}

TEST_F(DetailGridTest, ValueCellsAreEditedInPlace) {
  grid.setCurrentItem(grid.item(2, 0));  // row 3 of the grid, column 1
  QTest::keyClick(&grid, Qt::Key_A);     // a key opens the editor on the current cell
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("bc"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the editor's value is taken after the key
  EXPECT_EQ(grid.cellText(1, 3), "abc");
  EXPECT_EQ(grid.cellText(0, 3), "3");
}

}  // namespace
}  // namespace kordela
