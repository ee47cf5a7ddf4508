#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "form_fixture.h"
#include "platform/cp1250.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/controls/up_down.h"
#include "widgets/grid/detail_grid.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

class SearchTest : public FormTest {
 protected:
  void SetUp() override {
    form = startWithAllFiles();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    DrugTable& table = form->drugTable();
    table.setRow(1, {"A1", "Acarbosum", "Adeksa"});
    table.setRow(2, {"A2", "Abacavirum", "Łagodin"_cp1250});   // Łagodin
    table.setRow(3, {"B3", "abciximabum", "łagodin"_cp1250});  // łagodin
    table.setRow(4, {"C4", "ABCDEF", "Metformax"});
    form->SpeedButton6Click();
  }

  // Typed at the cursor; QTest's own key clicks know only ASCII.
  void type(const char* text) { form->LabeledEdit1->lineEdit()->insert(QString::fromUtf8(text)); }
  void setColumnNumber(int number) {
    while (form->UpDown1->position() < number) form->UpDown1->raiseButton()->click();
  }
  QList<int> selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : form->StringGrid1->selectionModel()->selectedRows()) rows << index.row() + 1;
    return rows;
  }

  std::unique_ptr<TTavrinForm> form;
};

TEST_F(SearchTest, EveryChangeOfTheTextSelectsTheFirstMatchingRow) {
  type("ab");
  EXPECT_EQ(form->Label5->text(), "2");  // "Abacavirum": a to z count without case
  EXPECT_EQ(selectedRows(), QList<int>{2});
  EXPECT_EQ(form->StringGrid1->topRow(), 2);
  EXPECT_EQ(form->sectionLetter(), "A");
  type("c");
  EXPECT_EQ(form->Label5->text(), "3");
  EXPECT_EQ(form->sectionLetter(), "B");
  type("q");  // no row matches: the number and the selection stay
  EXPECT_EQ(form->Label5->text(), "3");
  EXPECT_EQ(selectedRows(), QList<int>{3});
  EXPECT_EQ(form->sectionLetter(), "");  // left behind by row 2999, which is empty
  QTest::keyClick(form->LabeledEdit1->lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(form->Label5->text(), "3");
  form->LabeledEdit1->setText("");
  EXPECT_EQ(form->Label5->text(), "1");  // the empty text matches row 1 at once
  EXPECT_EQ(form->StringGrid1->topRow(), 1);
}

TEST_F(SearchTest, PolishLettersMatchOnlyInTheirOwnCase) {
  setColumnNumber(3);
  EXPECT_EQ(form->Label4->text(), "3");
  type("ł");
  EXPECT_EQ(form->Label5->text(), "3");
  form->LabeledEdit1->setText("Ł");
  EXPECT_EQ(form->Label5->text(), "2");
  form->LabeledEdit1->setText("≥");  // no Windows-1250 code: it matches nothing
  EXPECT_EQ(form->Label5->text(), "2");
}

TEST_F(SearchTest, TheSpinnerChoosesTheColumnForTheNextChangeOnly) {
  form->UpDown1->lowerButton()->click();  // at 2 already
  EXPECT_EQ(form->UpDown1->position(), 2);
  EXPECT_EQ(form->Label4->text(), "2");
  type("Met");
  EXPECT_EQ(form->Label5->text(), "");
  setColumnNumber(3);
  EXPECT_EQ(form->Label5->text(), "");  // nothing is searched until the text changes
  type("f");
  EXPECT_EQ(form->Label5->text(), "4");
  setColumnNumber(14);
  form->UpDown1->raiseButton()->click();
  EXPECT_EQ(form->UpDown1->position(), 14);
  EXPECT_EQ(form->Label4->text(), "14");
}

// Nothing found turns the text red and changes nothing else; a hit or the
// empty text turns it back.
TEST_F(SearchTest, TheTextIsRedWhileItFindsNothing) {
  QLineEdit* edit = form->LabeledEdit1->lineEdit();
  const QColor navy(0x00, 0x00, 0x80);
  const auto colour = [&] { return edit->palette().color(QPalette::Text); };
  type("abc");
  EXPECT_EQ(colour(), navy);
  type("q");
  EXPECT_EQ(colour(), QColor(Qt::red));
  EXPECT_EQ(form->Label5->text(), "3");  // the last hit's number stays
  EXPECT_EQ(selectedRows(), QList<int>{3});
  QTest::keyClick(edit, Qt::Key_F3);
  EXPECT_EQ(colour(), QColor(Qt::red));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(colour(), navy);
  form->LabeledEdit1->setText("*zz");
  EXPECT_EQ(colour(), QColor(Qt::red));
  form->LabeledEdit1->setText("");
  EXPECT_EQ(colour(), navy);
  form->LabeledEdit1->setText("≥");  // no Windows-1250 code: nothing is found
  EXPECT_EQ(colour(), QColor(Qt::red));
  QTest::mouseClick(edit, Qt::LeftButton);  // the click empties it
  EXPECT_EQ(colour(), navy);
  EXPECT_EQ(form->LabeledEdit1->label()->palette().color(QPalette::WindowText), navy);
}

TEST_F(SearchTest, AHitBringsTheBrowseOptionsBack) {
  form->StringGrid1->setOptions(kSavedOptions);
  type("x");
  EXPECT_EQ(form->StringGrid1->options(), kSavedOptions);
  form->LabeledEdit1->setText("a");
  EXPECT_EQ(form->StringGrid1->options(), kBrowseOptions);
}

TEST_F(SearchTest, AClickIntoTheEditEmptiesTheTextAndTheRowNumber) {
  type("abc");
  ASSERT_EQ(form->Label5->text(), "3");
  QTest::mouseClick(form->LabeledEdit1->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(form->LabeledEdit1->text(), "");
  EXPECT_EQ(form->Label5->text(), "");
  EXPECT_EQ(selectedRows(), QList<int>{1});  // the emptied text matched row 1
  EXPECT_TRUE(form->LabeledEdit1->lineEdit()->hasFocus() || !form->isActiveWindow());

  form->StringGrid1->selectRows(0, 4, 13, 4);
  QTest::mouseClick(form->LabeledEdit1->lineEdit(), Qt::LeftButton);  // already empty
  EXPECT_EQ(form->Label5->text(), "");
  EXPECT_EQ(selectedRows(), QList<int>{4});
}

// Rows 1 to 4 begin with "a" in column 2; the keys move through them without changing the text.
TEST_F(SearchTest, EnterAndF3GoToTheNextMatchShiftF3ToThePreviousWrappingRound) {
  QLineEdit* edit = form->LabeledEdit1->lineEdit();
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(edit, key, modifiers);
    return form->Label5->text();
  };
  EXPECT_EQ(press(Qt::Key_Return), "1");  // nothing shown yet, the empty text matches row 1
  type("a");
  EXPECT_EQ(form->Label5->text(), "1");
  EXPECT_EQ(press(Qt::Key_Return), "2");
  EXPECT_EQ(press(Qt::Key_F3), "3");
  EXPECT_EQ(form->sectionLetter(), "B");
  EXPECT_EQ(selectedRows(), QList<int>{3});
  EXPECT_EQ(form->StringGrid1->topRow(), 3);
  EXPECT_EQ(press(Qt::Key_F3), "4");
  EXPECT_EQ(press(Qt::Key_F3), "1");  // round from the last match to row 1
  EXPECT_EQ(press(Qt::Key_F3, Qt::ShiftModifier), "4");
  EXPECT_EQ(press(Qt::Key_F3, Qt::ShiftModifier), "3");
  EXPECT_EQ(form->LabeledEdit1->text(), "a");

  type("cb");  // "acb": no row, and the scan from row 1 ended on the empty row 2999
  EXPECT_EQ(form->Label5->text(), "3");
  EXPECT_EQ(form->sectionLetter(), "");
  EXPECT_EQ(press(Qt::Key_F3), "3");
  EXPECT_EQ(form->sectionLetter(), "B");  // this scan ended on the row it started from
  EXPECT_EQ(selectedRows(), QList<int>{3});

  form->LabeledEdit1->setText("abci");  // row 3 alone
  EXPECT_EQ(form->Label5->text(), "3");
  form->StringGrid1->setOptions(kSavedOptions);
  EXPECT_EQ(press(Qt::Key_Enter), "3");  // the row shown is hit again, as a hit does
  EXPECT_EQ(form->StringGrid1->options(), kBrowseOptions);
}

TEST_F(SearchTest, AStarFindsTheTextInsideValuesAndTheKeysStepThroughSuchMatches) {
  QLineEdit* edit = form->LabeledEdit1->lineEdit();
  type("*CI");
  EXPECT_EQ(form->Label5->text(), "3");  // "abciximabum"
  EXPECT_EQ(selectedRows(), QList<int>{3});
  EXPECT_EQ(form->sectionLetter(), "B");
  form->LabeledEdit1->setText("*bac");
  EXPECT_EQ(form->Label5->text(), "2");
  form->LabeledEdit1->setText("*a");  // every row holds an a
  EXPECT_EQ(form->Label5->text(), "1");
  QTest::keyClick(edit, Qt::Key_F3);
  EXPECT_EQ(form->Label5->text(), "2");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(form->Label5->text(), "3");
  QTest::keyClick(edit, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(form->Label5->text(), "2");
  form->LabeledEdit1->setText("*");  // the empty text
  EXPECT_EQ(form->Label5->text(), "1");
  form->drugTable().setRow(5, {"A5", "Amlodipinum"});
  form->LabeledEdit1->setText("*dipin");  // a row written since the last search
  EXPECT_EQ(form->Label5->text(), "5");
}

// Each hit shows its row in the detail grid as a release on the row would;
// the description box and the section letter stay as the search leaves them.
TEST_F(SearchTest, EveryHitFillsTheDetailGridWithTheFoundRow) {
  const DetailGrid& detail = *form->StringGrid2;
  const auto detailShows = [&](const char* number, const char* name) {
    EXPECT_EQ(detail.cellText(1, 0), QString("  Dane dla leku z wybranego wiersza Nr - ") + number);
    EXPECT_EQ(detail.cellText(1, 1), name);
  };
  form->Memo1->setPlainText("opis");
  QLineEdit* edit = form->LabeledEdit1->lineEdit();
  type("abc");
  detailShows("B3", "abciximabum");
  EXPECT_EQ(detail.cellText(1, 2), QStringLiteral(u"łagodin"));
  EXPECT_EQ(detail.cellText(1, 14), "");
  form->LabeledEdit1->setText("a");
  detailShows("A1", "Acarbosum");
  QTest::keyClick(edit, Qt::Key_Return);
  detailShows("A2", "Abacavirum");
  QTest::keyClick(edit, Qt::Key_F3);
  detailShows("B3", "abciximabum");
  QTest::keyClick(edit, Qt::Key_F3, Qt::ShiftModifier);
  detailShows("A2", "Abacavirum");
  type("x");  // no match: the grid keeps the last hit
  detailShows("A2", "Abacavirum");
  EXPECT_EQ(form->Memo1->toPlainText(), "opis");
  EXPECT_EQ(form->sectionLetter(), "");  // left behind by row 2999, as any scan without a match does
}

}  // namespace
}  // namespace kordela::test
