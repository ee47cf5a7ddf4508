/*
 * Drives the main window with simulated keys and checks its shortcuts, focus and Tab order. The
 * fixture shows and activates the window first, and each test then opens panels by key, click or
 * handler call. Results are read from the panels' visibility, the focused widget and the logged
 * questions.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/help_window.h"
#include "form_fixture.h"
#include "platform/cp1250.h"
#include "support/qstring_printer.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/controls/up_down.h"
#include "widgets/grid/detail_grid.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

// The window shown and active, as the keys need it.
class KeyboardTest : public FormTest {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test sends keys to an inactive
  // window.
  void SetUp() override {
    form = startWithAllFiles();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // The keys go to the window, not to a button, so a button can react only through its shortcut.
  void press(QKeySequence key) { QTest::keySequence(form.get(), key); }

  std::unique_ptr<TTavrinForm> form;
};

TEST_F(KeyboardTest, FiveButtonsNameTheirKeysInTheirToolTipsAndKeepTheirAccessibleNames) {
  // The last two buttons have no key, so their tool tip is the bare name.
  const struct {
    FlatToolButton* button;
    const char* name;
    const char* toolTip;
  } buttons[] = {
      {form->SpeedButton1, "pomoc", "pomoc (F1)"},
      {form->SpeedButton6, "szukaj", "szukaj (Ctrl+F)"},
      {form->SButton_Wczytaj, "zapisz do pliku", "zapisz do pliku (Ctrl+S)"},
      {form->SpeedButton5, "informacje o leku", "informacje o leku (Ctrl+I)"},
      {form->SpeedButton2, "konczymy", "konczymy (Ctrl+Q)"},
      {form->SpeedButton3, "wczytaj do tabeli", "wczytaj do tabeli"},
      {form->SpeedButton4, "serwis", "serwis"},
  };
  for (const auto& b : buttons) {
    EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.toolTip));
    EXPECT_EQ(b.button->accessibleName(), QString::fromUtf8(b.name));
  }
}

// After start-up "szukaj", "informacje o leku" and "zapisz do pliku" are
// hidden, and so are their keys; "serwis" twice shows them.
TEST_F(KeyboardTest, AKeyPressesItsButtonOnlyWhileTheButtonIsShown) {
  press(Qt::CTRL | Qt::Key_F);
  press(Qt::CTRL | Qt::Key_I);
  press(Qt::CTRL | Qt::Key_S);
  EXPECT_FALSE(shown(form->Panel5));
  EXPECT_FALSE(shown(form->Panel3));
  // An empty log shows that Ctrl+S did not even ask its question.
  EXPECT_TRUE(user.log.empty());

  form->SpeedButton4->click();
  form->SpeedButton4->click();
  press(Qt::CTRL | Qt::Key_F);
  EXPECT_TRUE(shown(form->Panel5));
  press(Qt::CTRL | Qt::Key_I);
  EXPECT_TRUE(shown(form->Panel3));
  // Opening the information panel closes the search panel.
  EXPECT_FALSE(shown(form->Panel5));
  // With No as the answer, the log's single entry shows that Ctrl+S got as far as the
  // confirmation.
  user.answerYes = false;
  press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(user.log,
            (std::vector<std::string>{"confirm:UWAGA! jeżeli mam zapisac tabele do pliku, kliknij Ok"_cp1250}));

  press(Qt::Key_F1);
  EXPECT_EQ(form->findChildren<HelpWindow*>().size(), 1);  // no help file here: the guide
  // The guide may have become the active window, and Ctrl+Q works only once the form is active
  // again.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  press(Qt::CTRL | Qt::Key_Q);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(reports.empty());
}

TEST_F(KeyboardTest, OpeningTheSearchPanelPutsTheFocusInItsEditWithTheTextSelected) {
  form->SpeedButton6Click();
  EXPECT_EQ(QApplication::focusWidget(), form->LabeledEdit1->lineEdit());
  QTest::keyClicks(form->LabeledEdit1->lineEdit(), "Met");
  // Moves the focus away, so that the later check proves reopening brings it back.
  form->StringGrid1->setFocus();
  form->SpeedButton6Click();  // closed
  form->SpeedButton6Click();  // and opened again
  EXPECT_EQ(QApplication::focusWidget(), form->LabeledEdit1->lineEdit());
  EXPECT_EQ(form->LabeledEdit1->lineEdit()->selectedText(), "Met");
  QTest::keyClicks(form->LabeledEdit1->lineEdit(), "A");  // typing replaces it
  EXPECT_EQ(form->LabeledEdit1->text(), "A");
}

// The number starts at 2: two steps right give 4, one step left gives 3. setPosition(14) then
// moves the position but not the label, so the label still reads "3" after a key that can go no
// further.
TEST_F(KeyboardTest, AltLeftAndAltRightInTheSearchEditMoveTheColumnNumber) {
  form->SpeedButton6Click();
  QLineEdit* edit = form->LabeledEdit1->lineEdit();
  QTest::keyClick(edit, Qt::Key_Right, Qt::AltModifier);
  QTest::keyClick(edit, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(form->UpDown1->position(), 4);
  EXPECT_EQ(form->Label4->text(), "4");
  QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(form->Label4->text(), "3");
  form->UpDown1->setPosition(14);
  QTest::keyClick(edit, Qt::Key_Right, Qt::AltModifier);  // at the end: nothing
  EXPECT_EQ(form->UpDown1->position(), 14);
  EXPECT_EQ(form->Label4->text(), "3");
}

// Tab goes round the controls in view: the table and the open floating panel's.
TEST_F(KeyboardTest, TabGoesBetweenTheTableAndTheOpenPanelsControls) {
  // Sets the starting focus itself, so each check covers one Tab step and does not depend on the
  // one before.
  const auto tabFrom = [](QWidget* control) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Tab);
    return QApplication::focusWidget();
  };
  form->SpeedButton6Click();
  EXPECT_EQ(tabFrom(form->LabeledEdit1->lineEdit()), form->StringGrid1);
  EXPECT_EQ(tabFrom(form->StringGrid1), form->LabeledEdit1->lineEdit());

  // The information panel replaces the search panel, so the ring is now table, detail grid, memo
  // and back to the table.
  form->SpeedButton5Click();
  EXPECT_EQ(tabFrom(form->StringGrid1), form->StringGrid2);
  EXPECT_EQ(tabFrom(form->StringGrid2), form->Memo1);
  EXPECT_EQ(tabFrom(form->Memo1), form->StringGrid1);
  // The unchanged text shows that Tab left the memo without typing a tab character into it.
  EXPECT_EQ(form->Memo1->toPlainText(), "Opis (nazwa) kolumny  w tabeli dla wybranego leku");

  // With the service panel open, Tab from its last button goes straight to the table, past the
  // detail grid and memo of the panel before.
  form->SpeedButton4Click();
  EXPECT_EQ(tabFrom(form->Button2), form->Button3);
  EXPECT_EQ(tabFrom(form->Button3), form->StringGrid1);
}

}  // namespace
}  // namespace kordela::test
