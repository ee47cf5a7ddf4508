#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include "form_fixture.h"
#include "lookup/description_list.h"
#include "platform/errors.h"
#include "store/drug_record.h"
#include "support/qstring_printer.h"
#include "widgets/controls/cut_label.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/controls/status_bar.h"
#include "widgets/controls/up_down.h"
#include "widgets/grid/detail_grid.h"
#include "widgets/grid/fixed_corner.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

// Title line n reads "title n", description line g reads "description g".
std::string numberedLines(const char* word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(word) + " " + std::to_string(i) + "\r\n";
  return text;
}

class LookupTest : public FormTest {
 protected:
  void SetUp() override {
    writeFile(dir / "LekTytul.Tbx", numberedLines("title", 42));
    writeFile(dir / "LekOpisTab.tbx", numberedLines("description", 3));
    writeFile(dir / "Temp.Tbx", "");
    writeFile(dir / "Tavrin.Tbx", "");
    form = startForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    DrugTable& table = form->drugTable();
    table.setRow(1, {"A1", "Acarbosum", "Adeksa", "30 szt."});
    table.setRow(2, {"B7", "Adalimumabum", "Hyrimoz", "2 amp.", "", "", "", "", "", "", "", "", "", "ostatnia"});
    table.setRow(3, {"C3", "Capecitabinum"});
    table.setRow(4, {"a9", "Aciclovirum"});
  }

  // The middle of a cell, found with the grid's own conversion after scrolling
  // the cell into view; column 0 and row 0 are the fixed ones.
  QPoint pointOf(int column, int row) const {
    StringGrid& grid = *form->StringGrid1;
    grid.scrollTo(grid.model()->index(std::max(row, 1) - 1, std::max(column, 1) - 1));
    QRect cell;
    for (int y = 0; y < grid.height(); y += 2)
      for (int x = 0; x < grid.width(); x += 2)
        if (grid.cellAt({x, y}) == QPoint(column, row)) cell |= QRect(x, y, 2, 2);
    EXPECT_FALSE(cell.isEmpty()) << "no point in cell " << column << "," << row;
    return cell.center();
  }

  // A real press on the grid's part under the point: a cell, a fixed cell or the corner.
  void press(QPoint gridPoint) { mouse(gridPoint, QTest::MousePress); }
  void release(QPoint gridPoint) { mouse(gridPoint, QTest::MouseRelease); }
  void mouse(QPoint gridPoint, QTest::MouseAction action) {
    // Grid coordinates start inside the grid's frame.
    const QPoint inWidget = gridPoint + form->StringGrid1->contentsRect().topLeft();
    QWidget* target = form->StringGrid1->childAt(inWidget);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(form->StringGrid1, inWidget);
    if (action == QTest::MousePress)
      QTest::mousePress(target, Qt::LeftButton, {}, local);
    else
      QTest::mouseRelease(target, Qt::LeftButton, {}, local);
  }

  QString panel2() const { return form->StatusBar1->panelText(2); }

  std::unique_ptr<TTavrinForm> form;
};

TEST_F(LookupTest, APressShowsTheTitleAndDescriptionOfTheRowsGroup) {
  struct Case {
    int column, row;
    const char* letter;
    const char* title;
    const char* description;
  };
  const Case cases[] = {
      {0, 1, "A", " - title 14", "      description 1"},   // group 1, its first column
      {13, 2, "B", " - title 41", "      description 2"},  // group 2, its last column
      {2, 3, "C", " - title 2", "      description 0"},
      {1, 4, "a", " - title 1", "      description 0"},  // the letters count in their case
      {3, 0, "1", " - title 3", "      description 0"},  // the header row's first cell holds "1"
      {1, 9, "", " - title 1", "      description 0"},   // a row without data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    press(pointOf(c.column, c.row));
    EXPECT_EQ(form->sectionLetter(), c.letter);
    EXPECT_EQ(panel2(), c.title);
    EXPECT_EQ(form->Label10->text(), c.description);
    release(pointOf(c.column, c.row));
    EXPECT_EQ(panel2(), "");
  }
}

// The header row's cells and the search panel name the columns as a press
// does: by the title of the current description group.
TEST_F(LookupTest, HeaderToolTipsAndTheSearchPanelNameTheColumnsOfTheCurrentGroup) {
  const auto headerToolTip = [&](int column) {
    const QPoint inGrid = pointOf(column, 0) + form->StringGrid1->contentsRect().topLeft();
    QWidget* target = form->StringGrid1->childAt(inGrid);
    const QPoint local = target->mapFrom(form->StringGrid1, inGrid);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &help);
    return QToolTip::text();
  };
  EXPECT_EQ(headerToolTip(3), "title 3");
  EXPECT_EQ(headerToolTip(0), "title 0");
  form->StringGrid1MouseDown(pointOf(1, 2));  // group 2
  EXPECT_EQ(headerToolTip(3), "title 31");
  EXPECT_EQ(headerToolTip(0), "title 28");
  EXPECT_EQ(form->StringGrid1->model()->headerData(2, Qt::Horizontal).toString(), "4") << "the header shows the number";

  form->SpeedButton6Click();
  EXPECT_EQ(form->SearchColumnTitle->fullText(), "title 29");  // column number 2 is column 1
  form->UpDown1->raiseButton()->click();
  EXPECT_EQ(form->SearchColumnTitle->fullText(), "title 30");
  form->LabeledEdit1->setText("Ade");  // row 1, group 1
  EXPECT_EQ(form->SearchColumnTitle->fullText(), "title 16");
  form->StringGrid1MouseDown(pointOf(1, 3));  // group 0
  EXPECT_EQ(form->SearchColumnTitle->fullText(), "title 2");
  EXPECT_EQ(form->Label4->text(), "3");
}

TEST_F(LookupTest, ThePaintedCornersOfBothGridsCarryTheirTextAsTheirAccessibleName) {
  form->SpeedButton5Click();
  EXPECT_EQ(form->StringGrid1->findChild<FixedCorner*>()->accessibleName(), "1");
  EXPECT_EQ(form->StringGrid2->findChild<FixedCorner*>()->accessibleName(), "  Nr kol.");
}

TEST_F(LookupTest, APressOnTheStatusBarUsesItsOwnCoordinatesAsTheTables) {
  form->StringGrid1MouseDown(pointOf(1, 1));
  ASSERT_EQ(form->sectionLetter(), "A");
  QTest::mouseClick(form->StatusBar1, Qt::LeftButton, {}, QPoint(pointOf(2, 0).x(), 10));
  EXPECT_EQ(form->sectionLetter(), "1");
  EXPECT_EQ(panel2(), " - title 2");
}

TEST_F(LookupTest, APressOffTheCellsFailsAndChangesNothing) {
  form->StringGrid1MouseDown(pointOf(1, 2));
  EXPECT_THROW(form->StringGrid1MouseDown(QPoint(100000, 5)), ListIndexError);
  EXPECT_EQ(form->sectionLetter(), "B");
  EXPECT_EQ(panel2(), " - title 29");
}

TEST_F(LookupTest, AReleaseFillsTheDetailGridWithTheReleasedRow) {
  DetailGrid& detail = *form->StringGrid2;
  detail.setCellText(1, 14, "typed");
  detail.setCellText(1, 15, "kept");
  form->StringGrid1MouseDown(pointOf(1, 2));
  form->StringGrid1MouseUp(pointOf(1, 1));  // pressed on row 2, released on row 1
  EXPECT_EQ(detail.cellText(1, 0), "  Dane dla leku z wybranego wiersza Nr - A1");
  EXPECT_EQ(detail.cellText(1, 1), "Acarbosum");
  EXPECT_EQ(detail.cellText(1, 3), "30 szt.");
  EXPECT_EQ(detail.cellText(1, 13), "");
  EXPECT_EQ(detail.cellText(1, 14), "");
  EXPECT_EQ(detail.cellText(1, 15), "kept");
  EXPECT_EQ(panel2(), "");
  // The titles follow the pressed row's group, not the released row's.
  form->StringGrid2MouseUp(detail.cellRect(1, 3).center());
  EXPECT_EQ(form->Memo1->toPlainText(), "title 31");

  form->StringGrid1MouseUp(pointOf(5, 0));  // the header row
  EXPECT_EQ(detail.cellText(1, 0), "  Dane dla leku z wybranego wiersza Nr - 1");
  EXPECT_EQ(detail.cellText(1, 13), "14");
}

TEST_F(LookupTest, AReleaseOffTheCellsLeavesTheDetailGridAsItWas) {
  form->StringGrid1MouseUp(pointOf(1, 2));
  form->StatusBar1->setPanelText(2, " - title 5");
  EXPECT_THROW(form->StringGrid1MouseUp(QPoint(100000, 5)), ListIndexError);
  EXPECT_EQ(form->StringGrid2->cellText(1, 1), "Adalimumabum");
  EXPECT_EQ(panel2(), " - title 5");
}

TEST_F(LookupTest, DetailRowsPastTheGroupsTitlesInGroupTwo) {
  DetailGrid& detail = *form->StringGrid2;
  form->show();
  form->SpeedButton5Click();                  // the open panel: the last row scrolls into view below the fixed row
  form->StringGrid1MouseDown(pointOf(1, 2));  // group 2; the title file has exactly 42 lines
  const auto rowPoint = [&](int row) {
    if (row > 0) detail.scrollToItem(detail.item(row - 1, 0));  // the scrolling cells start at row 1
    return detail.cellRect(1, row).center();
  };
  form->StringGrid2MouseUp(rowPoint(0));
  EXPECT_EQ(form->Memo1->toPlainText(), "title 28");
  EXPECT_THROW(form->StringGrid2MouseUp(rowPoint(14)), ListIndexError);
  EXPECT_EQ(form->Memo1->toPlainText(), "title 14");  // the first step's text stays
  form->StringGrid1MouseDown(pointOf(1, 3));          // group 0
  form->StringGrid2MouseUp(rowPoint(15));
  EXPECT_EQ(form->Memo1->toPlainText(), "title 15");
}

// An import and a load write the row the detail grid shows anew: it then
// shows the new values, or none where the new table leaves the row empty.
TEST_F(LookupTest, AnImportAndALoadRefillTheDetailGridFromTheRowItShows) {
  const DetailGrid& detail = *form->StringGrid2;
  form->StringGrid1MouseUp(pointOf(1, 2));
  ASSERT_EQ(detail.cellText(1, 13), "ostatnia");
  user.chosenFile = dir.write("list.txt", "N1\tNowy 1\r\nN2\tNowy 2\r\n");
  form->Button2Click();
  EXPECT_EQ(detail.cellText(1, 0), "  Dane dla leku z wybranego wiersza Nr - N2");
  EXPECT_EQ(detail.cellText(1, 1), "Nowy 2");
  EXPECT_EQ(detail.cellText(1, 13), "");

  // Another program saves a table whose row 2 is empty.
  TDrugRecord first = TDrugRecord::empty();
  first.setField(0, "R1");
  const TDrugRecord empty = TDrugRecord::empty();
  writeFile(dir / "Tavrin.Tbx",
            std::string(first.bytes.data(), first.bytes.size()) + std::string(empty.bytes.data(), empty.bytes.size()));
  form->SpeedButton3Click();
  EXPECT_EQ(detail.cellText(1, 0), "  Dane dla leku z wybranego wiersza Nr - ");
  EXPECT_EQ(detail.cellText(1, 1), "");
}

// One huge value is stored whole, but the grid, the detail grid, the labels
// and the status bar convert only its first 4096 bytes, so that a press on it
// stays quick (window_bench times one on a 100 MB value).
TEST_F(LookupTest, AHugeCellIsStoredWholeAndShownCapped) {
  const std::string huge = "A" + std::string(1'000'000, 'x');
  user.chosenFile = dir.write("huge.txt", "H\t" + huge + "\nshort\tvalue\n");
  form->Button2Click();
  ASSERT_EQ(form->drugTable().cell(1, 1).size(), huge.size());
  QCoreApplication::processEvents();

  EXPECT_EQ(form->StringGrid1->model()->index(0, 0).data().toString().size(), 4096);
  press(pointOf(1, 1));
  release(pointOf(1, 1));
  EXPECT_EQ(form->StringGrid2->cellText(1, 1).size(), 4096);
  EXPECT_TRUE(form->StringGrid2->cellText(1, 1).startsWith("Axxx"));
}

}  // namespace
}  // namespace kordela::test
