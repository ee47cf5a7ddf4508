/*
 * Drives a StringGrid over a prepared DrugTable with mouse, key and tool tip events and checks
 * what the user would see: cells, colours, selection, scrolling and signals. The table and the
 * grid count the fixed column 0 and header row 0, while the Qt model leaves them to its headers,
 * so table cell (column, row) is model index (row - 1, column - 1). Points are given in grid
 * coordinates, which start inside the frame. Table writes reach the model's signals from the event
 * loop, so a test calls processEvents between a write and its check.
 */
#include "widgets/grid/string_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/cp1250.h"
#include "store/drug_table.h"
#include "widgets/grid/fixed_corner.h"

using namespace kordela;

namespace kordela {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// GridOptions. It makes a failing parameter readable as its bits.
void PrintTo(GridOptions options, std::ostream* out) { *out << "0x" << std::hex << options.bits(); }
}  // namespace kordela

namespace {

const QColor kLightYellow(0xFF, 0xFF, 0x80);
const QColor kLightGrey(0xDB, 0xDB, 0xDB);

// Layout in grid coordinates: column 0 spans x 0..42, column 1 43..268,
// column 2 269..519, ..., column 13 1316..1380; row r spans y 25r..25r+24.
constexpr int kGridWidth = 1381;
// 2999 medicine rows and the header row, so the last pixel of the unscrolled grid is at y 74999.
constexpr int kGridHeight = 3000 * 25;
// While the pointer is held beyond the cells, the grid scrolls one row every
// 60 ms; what has not scrolled in three of those does not scroll at all.
constexpr int kThreeDragTicks = 3 * 60;

// A prepared table shown in a 640 x 400 grid, with one more control after it.
class StringGridTest : public ::testing::Test {
 protected:
  // The table gets its shape before the grid is built on the model. The window must be active
  // before the tests run: keyboard focus depends on it, and so does the Active palette group that
  // the colour checks compare with.
  StringGridTest() {
    table.prepare();
    grid = new StringGrid(&model, &window);
    grid->setGeometry(0, 0, 640, 400);
    next = new QLineEdit(&window);
    next->setGeometry(0, 410, 100, 20);
    window.resize(640, 440);
    window.show();
    window.activateWindow();
    // An ASSERT cannot be used in a constructor, as it returns from the function, so a window that
    // stays inactive is recorded and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    QApplication::processEvents();
  }

  // Sends a mouse event at a point in grid coordinates to the part of the
  // grid under it, or to the part that took the press while a button is held.
  void mouse(QEvent::Type type, QPoint gridPoint, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint inGrid = gridPoint + grid->contentsRect().topLeft();
    // As with Qt's own mouse grab, the widget that took the press keeps getting the moves and the
    // release, even when the pointer is outside it. That lets a drag go below the view, for
    // example to (300, 500) in a grid 400 high.
    if (type == QEvent::MouseButtonPress || held_ == Qt::NoButton) target_ = grid->childAt(inGrid);
    if (!target_) {
      ADD_FAILURE() << "no part of the grid at " << gridPoint.x() << "," << gridPoint.y();
      return;
    }
    // The held buttons are updated before the event is built, because Qt counts a button as held
    // in its own press and as no longer held in its own release.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held_ |= button;
    if (type == QEvent::MouseButtonRelease) held_ &= ~button;
    const QPoint local = target_->mapFrom(grid, inGrid);
    // A move names no button of its own; the buttons held during it travel in the next argument.
    QMouseEvent event(type, local, target_->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held_, Qt::NoModifier);
    // The event is delivered before this returns, so a test can check the effect at once, without
    // running the event loop.
    QApplication::sendEvent(target_, &event);
  }
  void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, p, button); }
  void move(QPoint p) { mouse(QEvent::MouseMove, p); }
  void release(QPoint p, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, p, button); }
  void drag(QPoint from, QPoint to) {
    press(from);
    move(to);
    release(to);
  }

  // Grid coordinates of a point inside a cell of the current view.
  QPoint inCell(int column, int row, QPoint offset = {10, 12}) const {
    // The headers know medicine columns and rows only, so their positions are shifted by the 43
    // pixels of column 0 and the 25 of the header row. Unscrolled, inCell(2, 3) gives 226 + 43 =
    // 269 and 50 + 25 = 75, and with the offset (279, 87). Once column 0 has been resized the 43
    // no longer fits.
    const QPoint start{column == 0 ? 0 : grid->horizontalHeader()->sectionViewportPosition(column - 1) + 43,
                       row == 0 ? 0 : grid->verticalHeader()->sectionViewportPosition(row - 1) + 25};
    return start + offset;
  }

  // Renders the whole grid anew for each call, so it shows the present state; a test that reads
  // many pixels takes one image instead.
  QColor pixel(QPoint gridPoint) const {
    return grid->grab().toImage().pixelColor(gridPoint + grid->contentsRect().topLeft());
  }

  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(grid, k, modifiers); }

  // Table row of the current cell; with no current cell the model row is -1 and this gives 0.
  int currentRow() const { return grid->currentIndex().row() + 1; }

  // A selected row arrives as one index per column; the set folds these into one number and puts
  // the rows in ascending order.
  std::vector<int> selectedRows() const {
    std::set<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) rows.insert(index.row() + 1);
    return {rows.begin(), rows.end()};
  }

  // Members are destroyed in reverse order: the window goes first and takes the grid and the line
  // edit, its children, with it, then the model, then the table the model reads. Moving a
  // declaration breaks this.
  DrugTable table;
  DrugTableModel model{table};
  QWidget window;
  StringGrid* grid;
  QLineEdit* next;

 private:
  // The part of the grid that mouse events go to; it is looked up again at a press or while no
  // button is held.
  QWidget* target_ = nullptr;
  Qt::MouseButtons held_;
};

TEST_F(StringGridTest, ShowsTheHeaderRowAndEmptyCellsAfterPreparation) {
  const DrugTableModel& model = grid->tableModel();
  ASSERT_EQ(model.rowCount(), 2999);
  ASSERT_EQ(model.columnCount(), 13);
  EXPECT_EQ(model.cellText(0, 0), "1");
  // Each prepared column is titled with its number plus one: table column 1 is model column 0 and
  // shows "2", and the corner shows "1".
  for (int column = 1; column < 14; ++column)
    EXPECT_EQ(model.headerData(column - 1, Qt::Horizontal).toString(), QString::number(column + 1));
  for (int row = 0; row < model.rowCount(); ++row) {
    // ASSERT stops at the first wrong cell; EXPECT could report up to 2999 x 13 = 38987 of them.
    ASSERT_EQ(model.headerData(row, Qt::Vertical).toString(), "") << row;
    for (int column = 0; column < model.columnCount(); ++column)
      ASSERT_EQ(model.index(row, column).data().toString(), "") << row << "," << column;
  }
  EXPECT_EQ(grid->topRow(), 1);
  EXPECT_EQ(currentRow(), 1);
  EXPECT_EQ(grid->cellAt({50, 5}), QPoint(1, 0)) << "the view starts at column 1";
}

// Ł, ź, ł, ą, ś and Ś would read as other characters in Latin-1.
TEST(DrugTableModel, ShowsCellsAndFixedCellsAsWindows1250Text) {
  // setCell takes the column first, then the row. The three writes cover the three ways a text
  // reaches the view: a row's fixed cell, an ordinary cell and a column title.
  DrugTable table;
  table.prepare();
  table.setCell(0, 1, "Łódź"_cp1250);
  table.setCell(1, 1, "łaąś"_cp1250);
  table.setCell(2, 0, "Ś"_cp1250);
  const DrugTableModel model(table);
  EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QString::fromUtf8("Łódź"));
  EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("łaąś"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Ś"));
}

TEST_F(StringGridTest, DrawsNormalFixedAndSelectedCellsInTheirColours) {
  const QImage image = grid->grab().toImage();
  // One image serves all the checks, so they describe the same moment.
  const auto at = [&](QPoint gridPoint) { return image.pixelColor(gridPoint + grid->contentsRect().topLeft()); };
  EXPECT_EQ(at(inCell(2, 4)), kLightYellow);
  EXPECT_EQ(at(inCell(0, 4)), kLightGrey) << "column 0";
  EXPECT_EQ(at(inCell(3, 0)), kLightGrey) << "header row";
  EXPECT_EQ(at(inCell(0, 0, {30, 12})), kLightGrey) << "corner, right of its text";
  EXPECT_EQ(at(inCell(2, 1)), grid->palette().color(QPalette::Active, QPalette::Highlight))
      << "current row 1 is selected";
}

TEST_F(StringGridTest, DrawsTextFromTwoPixelsInsideTheCellAndCutsItAtTheCellEdge) {
  table.setCell(13, 3, std::string(60, 'W'));  // far wider than column 13
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  const QPoint cell = inCell(13, 3, {0, 0});
  // First x right of the view in grid coordinates: the viewport begins after the 43 pixels of
  // column 0.
  const int viewEnd = grid->viewport()->width() + 43;
  // Without this room the last loop of the test would run over no pixel and pass without checking
  // anything.
  ASSERT_LT(cell.x() + 65, viewEnd) << "there is room right of the last column";

  const QImage image = grid->grab().toImage();
  const auto inked = [&](QPoint gridPoint) {
    return image.pixelColor(gridPoint + grid->contentsRect().topLeft()) != kLightYellow;
  };
  // Starts beyond any offset in the cell, so the first inked pixel replaces it. The smallest x and
  // the smallest y are gathered separately and may come from different pixels.
  QPoint first(99, 99);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 64; ++x)
      if (inked(cell + QPoint(x, y))) first = {std::min(first.x(), x), std::min(first.y(), y)};
  const QFontMetrics metrics(grid->font());
  // The text box starts 2 pixels down and the baseline lies one ascent lower. The top of the W is
  // negative, being above the baseline: an ascent of 12 and a top of -9 would give 2 + 12 - 9 = 5.
  EXPECT_EQ(first, QPoint(2, 2 + metrics.ascent() + metrics.tightBoundingRect("W").top()));
  for (int x = 65; cell.x() + x < viewEnd; ++x) ASSERT_FALSE(inked(cell + QPoint(x, 12))) << x;
}

TEST_F(StringGridTest, WritesBeyondTheTableChangeNothingVisible) {
  // Brings the last rows into view, next to where a stray row 3000 would appear.
  grid->setTopRow(2999);
  QApplication::processEvents();
  const QImage before = grid->grab().toImage();
  QSignalSpy changes(&grid->tableModel(), &QAbstractItemModel::dataChanged);

  // Row 3000 and column 14 are each one past the last one shown. The table stores both texts, but
  // neither may reach the model or the picture.
  table.setCell(1, 3000, "beyond");
  table.setCell(14, 2999, "beyond");
  QApplication::processEvents();

  EXPECT_EQ(grid->grab().toImage(), before);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(grid->tableModel().rowCount(), 2999);
  EXPECT_EQ(table.cell(1, 3000), "beyond");
  EXPECT_EQ(table.cell(14, 2999), "beyond");
}

TEST_F(StringGridTest, AGrownTableShowsItsStoredRowsBelowTheOthers) {
  // Row 4343 lies beyond the 3000 rows of the prepared table; its text is kept and comes into view
  // once the table grows.
  table.setRow(4343, {"B4343", "ostatni"});
  grid->setTopRow(2999);  // as far down as the view goes: the last rows fill it
  QApplication::processEvents();
  const int lastTop = grid->topRow();
  QSignalSpy inserted(&grid->tableModel(), &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(&grid->tableModel(), &QAbstractItemModel::modelReset);

  // The count includes the header row, so 4344 makes 4343 the last table row and 4342 the last
  // model row. Model rows 2999 to 4342 are inserted, 1344 in all.
  table.growRowCount(4344);
  QApplication::processEvents();
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 2999);  // model rows: table rows 1 up
  EXPECT_EQ(inserted[0][2].toInt(), 4342);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(grid->topRow(), lastTop);  // the view stays where it was
  EXPECT_EQ(grid->tableModel().headerData(4342, Qt::Vertical).toString(), "B4343");
  EXPECT_EQ(grid->tableModel().index(4342, 0).data().toString(), "ostatni");
  // The added rows must take the grid's row height too, not the default of the header.
  EXPECT_EQ(grid->rowHeight(4342), grid->rowHeight(0));
  grid->setTopRow(4000);
  EXPECT_EQ(grid->topRow(), 4000);
}

TEST_F(StringGridTest, AnImportIsPublishedOnceAfterItsBatch) {
  QSignalSpy cells(&grid->tableModel(), &QAbstractItemModel::dataChanged);
  QSignalSpy firstValues(&grid->tableModel(), &QAbstractItemModel::headerDataChanged);
  std::array<std::string, DrugTable::kColumns> line;
  for (int row = 1; row < 10000; ++row) {
    for (int column = 0; column < DrugTable::kColumns; ++column)
      line[column] = std::to_string(row) + "/" + std::to_string(column);
    // The views point into the strings of line, whose buffers may move when they are assigned, so
    // they are made anew for each row.
    std::array<std::string_view, DrugTable::kColumns> views;
    std::copy(line.begin(), line.end(), views.begin());
    table.setRow(row, views);
  }
  // Overwrites one cell of the same batch; the later text has to win when the batch is published.
  table.setCell(2, 5, "last");
  EXPECT_EQ(cells.count(), 0) << "nothing is published while the import runs";

  QApplication::processEvents();
  // One signal spans all the changes, cut to the rows the view has: 9999 rows were written, but
  // the range ends at model row 2998.
  ASSERT_EQ(cells.count(), 1);
  EXPECT_EQ(cells[0][0].toModelIndex().row(), 0);
  EXPECT_EQ(cells[0][1].toModelIndex().row(), 2998);
  EXPECT_EQ(cells[0][1].toModelIndex().column(), 12);
  // Column 0 is the vertical header in Qt's model, so its changes need a signal of their own.
  ASSERT_EQ(firstValues.count(), 1);
  EXPECT_EQ(firstValues[0][0].value<Qt::Orientation>(), Qt::Vertical);
  EXPECT_EQ(grid->tableModel().headerData(2998, Qt::Vertical).toString(), "2999/0");
  EXPECT_EQ(grid->tableModel().index(4, 1).data().toString(), "last");
}

// What both option sets have in common.
class BothOptionSets : public StringGridTest, public ::testing::WithParamInterface<GridOptions> {
 protected:
  // Sets the options on a grid that is already shown, as a switch at run time does.
  BothOptionSets() {
    grid->setOptions(GetParam());
    QApplication::processEvents();
  }
};

INSTANTIATE_TEST_SUITE_P(OptionSets, BothOptionSets, ::testing::Values(kBrowseOptions, kSavedOptions),
                         [](const auto& info) { return info.param == kBrowseOptions ? "Browse" : "Saved"; });

TEST_P(BothOptionSets, NoKeyOrDoubleClickOpensAnEditorOrChangesACell) {
  // Gives the A key something to find: with Qt's keyboard search at work, typing it would move the
  // current row to 5.
  table.setCell(1, 5, "abc");
  QApplication::processEvents();
  for (Qt::Key k : {Qt::Key_A, Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2, Qt::Key_Space}) key(k);
  EXPECT_EQ(currentRow(), 1) << "typing does not search";
  press(inCell(1, 3));
  release(inCell(1, 3));
  mouse(QEvent::MouseButtonDblClick, inCell(1, 3));
  release(inCell(1, 3));
  key(Qt::Key_X);
  QApplication::processEvents();
  // Searches below the grid alone, so the fixture's own line edit, a child of the window, does not
  // count.
  EXPECT_TRUE(grid->findChildren<QLineEdit*>().isEmpty());
  EXPECT_EQ(currentRow(), 3);
  EXPECT_EQ(table.cell(1, 3), "");
  EXPECT_EQ(table.cell(1, 5), "abc");
}

TEST_P(BothOptionSets, TabGoesToTheNextControlWithoutMovingTheCurrentCell) {
  ASSERT_TRUE(grid->hasFocus());
  const QModelIndex before = grid->currentIndex();
  key(Qt::Key_Tab);
  EXPECT_EQ(grid->currentIndex(), before);
  EXPECT_TRUE(next->hasFocus());
  grid->setFocus();
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(grid->currentIndex(), before);
}

TEST_P(BothOptionSets, DraggingARowBorderChangesNoRowHeight) {
  QSignalSpy presses(grid, &StringGrid::mousePressed);
  // Row 1 ends at y 49. If the drag had sized it, the row would reach down to y 90, and the point
  // at y 51 would still be in row 1 instead of row 2.
  drag({20, 49}, {20, 90});
  EXPECT_EQ(grid->cellAt({20, 51}), QPoint(0, 2));
  EXPECT_EQ(grid->cellAt({20, 2 + 25 * 20}), QPoint(0, 20));
  EXPECT_EQ(presses.count(), 1) << "a press on a row border is an ordinary press";
}

TEST_P(BothOptionSets, DraggingAColumnBorderInTheHeaderRowSizesTheColumn) {
  QSignalSpy presses(grid, &StringGrid::mousePressed);
  QSignalSpy releases(grid, &StringGrid::mouseReleased);
  // The last pixel of column 1 moves 30 to the right, from 268 to 298, so column 2 now begins at
  // 299.
  drag({268, 12}, {298, 12});  // the border right of column 1
  EXPECT_EQ(grid->cellAt({298, 30}), QPoint(1, 1));
  EXPECT_EQ(grid->cellAt({299, 30}), QPoint(2, 1));
  drag({42, 12}, {62, 12});  // the border right of column 0, in the corner
  EXPECT_EQ(grid->cellAt({62, 30}), QPoint(0, 1));
  EXPECT_EQ(grid->cellAt({63, 30}), QPoint(1, 1));
  // A press on a column border is taken for sizing and not passed on, yet its release is reported.
  EXPECT_EQ(presses.count(), 0);
  ASSERT_EQ(releases.count(), 2);
  EXPECT_EQ(releases[0][0].toPoint(), QPoint(298, 12));
  EXPECT_EQ(releases[1][0].toPoint(), QPoint(62, 12));
}

TEST_F(StringGridTest, BrowseOptionsStretchTheSelectionWithShiftAndTheMovementKeys) {
  key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(selectedRows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(currentRow(), 2);
  key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(selectedRows().size(), 2999u);
  EXPECT_EQ(currentRow(), 2999);
  // The view has room for 14 whole rows, and 2999 - 14 + 1 = 2986.
  EXPECT_EQ(grid->topRow(), 2986) << "the current row is kept in view";
  EXPECT_EQ(grid->cellAt({50, 5}), QPoint(1, 0)) << "End goes down, not right";
}

TEST_F(StringGridTest, BrowseOptionsSelectOnlyThePressedRow) {
  press(inCell(2, 3));
  move(inCell(2, 6));
  move({300, 500});  // below the view
  // The wait is meant to time out: the button is still held below the view, and the top row must
  // stay at 1 for the whole time.
  EXPECT_FALSE(QTest::qWaitFor([&] { return grid->topRow() != 1; }, kThreeDragTicks)) << "the rows scrolled";
  release({300, 500});
  EXPECT_EQ(selectedRows(), (std::vector<int>{3}));
  EXPECT_EQ(currentRow(), 3);

  // The fixture's mouse() sends no modifiers, so this click goes straight to the viewport, in the
  // viewport's coordinates. Model row 7 is grid row 8.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    grid->visualRect(grid->tableModel().index(7, 0)).center());
  EXPECT_EQ(selectedRows(), (std::vector<int>{8})) << "Shift and a click select one row";
}

TEST_F(StringGridTest, SavedOptionsKeepOneSelectedRowThatFollowsKeysAndDrags) {
  grid->setOptions(kSavedOptions);
  key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(selectedRows(), (std::vector<int>{2}));

  press(inCell(2, 3));
  move(inCell(2, 6));
  EXPECT_EQ(selectedRows(), (std::vector<int>{6}));
  EXPECT_EQ(currentRow(), 6);

  move({300, 500});  // below the view: the rows scroll up under the pointer
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid->topRow() > 1; }));
  // No event loop runs from here to the release, so the scroll timer cannot change the top row in
  // between.
  const int top = grid->topRow();
  EXPECT_EQ(selectedRows(), (std::vector<int>{currentRow()}));
  EXPECT_GT(currentRow(), 6);
  // (360 - 25) / 25 is 13 whole rows below the top one, which makes it the fourteenth and last
  // that fits.
  EXPECT_EQ(grid->cellAt({50, 360}).y(), currentRow()) << "the last row in full view";
  release({300, 500});
  EXPECT_FALSE(QTest::qWaitFor([&] { return grid->topRow() != top; }, kThreeDragTicks))
      << "scrolling stops with the release";
}

TEST_F(StringGridTest, SavedOptionsScrollWhileTheThumbIsDragged) {
  QScrollBar* bar = grid->verticalScrollBar();
  bar->setSliderDown(true);
  // Moves the thumb as a drag does. Without tracking the bar's value, and with it the view,
  // follows when the slider is let go. The value counts rows from 0 and topRow from 1, so 100
  // shows row 101 on top.
  bar->setSliderPosition(100);
  EXPECT_EQ(grid->topRow(), 1) << "browse options jump on release";
  bar->setSliderDown(false);
  EXPECT_EQ(grid->topRow(), 101);

  grid->setOptions(kSavedOptions);
  bar->setSliderDown(true);
  bar->setSliderPosition(300);
  EXPECT_EQ(grid->topRow(), 301);
  bar->setSliderDown(false);
  EXPECT_TRUE(grid->horizontalScrollBar()->hasTracking());

  grid->setOptions(kBrowseOptions);
  EXPECT_FALSE(bar->hasTracking());
  EXPECT_FALSE(grid->horizontalScrollBar()->hasTracking());
}

TEST_F(StringGridTest, CellAtCountsTheFixedCellsAndTheScrolling) {
  struct Case {
    const char* what;
    int topRow;
    int leftScroll;  // columns scrolled out of view on the left
    QPoint point;
    QPoint cell;
  };
  // Points may lie far outside the widget, as cells are counted beyond the view as well. Top row
  // 101 moves the rows up by 100 x 25 = 2500 pixels; two columns scrolled away take 226 + 251 =
  // 477 off the width.
  const Case cases[] = {
      {"corner", 1, 0, {0, 0}, {0, 0}},
      {"corner's last pixel", 1, 0, {42, 24}, {0, 0}},
      {"header row", 1, 0, {43, 24}, {1, 0}},
      {"column 0", 1, 0, {42, 25}, {0, 1}},
      {"middle cell", 1, 0, {300, 80}, {2, 3}},
      {"last column, beyond the view", 1, 0, {kGridWidth - 1, 5}, {13, 0}},
      {"right of the last column", 1, 0, {kGridWidth, 5}, {-1, -1}},
      {"last row", 1, 0, {50, kGridHeight - 1}, {1, 2999}},
      {"below the last row", 1, 0, {50, kGridHeight}, {-1, -1}},
      {"left of the grid", 1, 0, {-1, 30}, {-1, -1}},
      {"column 0, scrolled", 101, 2, {5, 30}, {0, 101}},
      {"header row, scrolled", 101, 2, {50, 5}, {3, 0}},
      {"middle cell, scrolled", 101, 2, {50, 30}, {3, 101}},
      {"last row, scrolled", 101, 0, {50, kGridHeight - 2500 - 1}, {1, 2999}},
      {"below the last row, scrolled", 101, 0, {50, kGridHeight - 2500}, {-1, -1}},
      {"right of the last column, scrolled", 1, 2, {kGridWidth - 477, 5}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both positions are set for every case, since the grid keeps those of the case before.
    grid->setTopRow(c.topRow);
    grid->horizontalScrollBar()->setValue(c.leftScroll);
    EXPECT_EQ(grid->cellAt(c.point), c.cell);
  }
}

TEST_F(StringGridTest, SelectRowsAndSetTopRowShowASearchHit) {
  // The arguments are column, row, column, row. The hit spans 14 table columns but gives 13
  // selected indexes, because column 0 is not in the model; the last corner becomes the current
  // cell.
  grid->selectRows(0, 500, 13, 500);
  grid->setTopRow(500);
  QApplication::processEvents();
  EXPECT_EQ(selectedRows(), (std::vector<int>{500}));
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 13);
  EXPECT_EQ(grid->currentIndex(), grid->tableModel().index(499, 12));
  EXPECT_EQ(grid->topRow(), 500);
  EXPECT_EQ(grid->cellAt({50, 5}), QPoint(1, 0)) << "no sideways scrolling";
  const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_EQ(pixel(inCell(0, 500)), highlight) << "column 0 of the hit";
  EXPECT_EQ(pixel(inCell(0, 501)), kLightGrey);

  key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(selectedRows(), (std::vector<int>{500, 501}));

  press(inCell(13, 503));  // the current cell in column 13 has brought it into view
  EXPECT_EQ(pixel(inCell(0, 500)), kLightGrey) << "a row the user selects leaves column 0 alone";
}

TEST_F(StringGridTest, TheLastTopRowKeepsItsRowWholeAndLeavesRoomBelowTheLastRow) {
  grid->setTopRow(2995);
  QApplication::processEvents();
  // Row 2995 cannot be on top, as the rows below it would not fill the view; rows 2986 to 2999 are
  // the last 14.
  EXPECT_EQ(grid->topRow(), 2986) << "14 whole rows fit";
  EXPECT_EQ(grid->cellAt({50, 25}), QPoint(1, 2986));
  // A row covers offsets 0 to 24, so 25 is the first pixel below the last row. The second colour
  // check, 100 further right, falls below the medicine columns.
  const QPoint belowLast = inCell(0, 2999, {20, 25});
  EXPECT_EQ(grid->cellAt(belowLast), QPoint(-1, -1));
  EXPECT_EQ(pixel(belowLast), kLightYellow);
  EXPECT_EQ(pixel(belowLast + QPoint(100, 0)), kLightYellow);
}

TEST_F(StringGridTest, PassesOnPressesAndReleasesInGridCoordinates) {
  struct Case {
    const char* what;
    QPoint point;
    Qt::MouseButton button;
    QPoint cell;
  };
  const Case cases[] = {
      {"medicine cell", {300, 80}, Qt::LeftButton, {2, 3}},
      {"medicine cell, right button", {300, 130}, Qt::RightButton, {2, 5}},
      {"header row", {300, 10}, Qt::LeftButton, {2, 0}},
      {"column 0", {20, 80}, Qt::MiddleButton, {0, 3}},
      {"corner", {20, 10}, Qt::LeftButton, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QSignalSpy presses(grid, &StringGrid::mousePressed);
    QSignalSpy releases(grid, &StringGrid::mouseReleased);
    press(c.point, c.button);
    // Released one pixel away from the press, so that a release reporting the point of the press
    // would be noticed.
    release(c.point + QPoint(1, 1), c.button);
    ASSERT_EQ(presses.count(), 1);
    ASSERT_EQ(releases.count(), 1);
    EXPECT_EQ(presses[0][0].toPoint(), c.point);
    EXPECT_EQ(releases[0][0].toPoint(), c.point + QPoint(1, 1));
    EXPECT_EQ(grid->cellAt(c.point), c.cell);
  }
  EXPECT_EQ(currentRow(), 3) << "only a left press on a medicine row moves the current row";
}

TEST_F(StringGridTest, APressIsPassedOnAfterTheGridHasMovedTheCurrentRow) {
  // No medicine row has the number 0, so the final check also fails if the signal does not come.
  int rowAtPress = 0;
  QObject::connect(grid, &StringGrid::mousePressed, [&] { rowAtPress = currentRow(); });
  QSignalSpy presses(grid, &StringGrid::mousePressed);
  press(inCell(1, 7));
  release(inCell(1, 7));
  // Follows Qt's order for a double click: press, release, double click, release.
  mouse(QEvent::MouseButtonDblClick, inCell(1, 7));
  release(inCell(1, 7));
  EXPECT_EQ(rowAtPress, 7);
  EXPECT_EQ(presses.count(), 2) << "the double click is a press too";
}

// The header row's cells, the corner among them, ask for their tool tip
// when it is wanted; the corner's painted text is its accessible name.
TEST_F(StringGridTest, HeaderCellsShowTheTitleOfTheirColumnAsToolTip) {
  QString title = QStringLiteral("title %1");
  // The grid holds a function, not the texts, and title is captured by reference, so clearing it
  // later changes the next tip. The test for '%' keeps arg() away from a text without a place
  // marker, which Qt would warn about.
  grid->setColumnTitles([&](int column) { return title.contains('%') ? title.arg(column) : title; });
  const auto toolTipAt = [&](QPoint gridPoint) {
    const QPoint inGrid = gridPoint + grid->contentsRect().topLeft();
    QWidget* target = grid->childAt(inGrid);
    const QPoint local = target->mapFrom(grid, inGrid);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &help);
    return QToolTip::text();
  };
  EXPECT_EQ(toolTipAt(inCell(3, 0)), "title 3");
  EXPECT_EQ(toolTipAt(inCell(0, 0)), "title 0");
  title.clear();  // a title the list lacks shows nothing: the tip goes
  toolTipAt(inCell(2, 0));
  // Qt hides a tool tip after a short delay, hence the wait.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  EXPECT_EQ(grid->findChild<FixedCorner*>()->accessibleName(), "1");
}

}  // namespace
