/*
 * Drives a captioned edit field with simulated keys and clicks and compares what it signals, shows
 * and selects. The fixture builds a fresh field for each test and attaches two spies before the
 * first event. Their counts are running totals over the whole test, not counts per step.
 */
#include "widgets/controls/labeled_edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "support/qstring_printer.h"

namespace kordela {
namespace {

class LabeledEditTest : public ::testing::Test {
 protected:
  // The member initializers below have run by now, so the field and both spies exist before the
  // parent is shown.
  LabeledEditTest() {
    field->setEditGeometry(16, 88, 289, 21);
    parent.resize(417, 121);
    parent.show();
  }

  QWidget parent;
  // The parent owns the field and deletes it. Members die in reverse order, so the spies are gone
  // by then.
  LabeledEdit* field = new LabeledEdit(QStringLiteral("krok 2-gi"), &parent);
  QLineEdit* edit = field->lineEdit();
  QSignalSpy changes{field, &LabeledEdit::changed};
  QSignalSpy clicks{field, &LabeledEdit::clicked};
};

TEST_F(LabeledEditTest, EditSitsWhereItIsPutAndItsCaptionThreePixelsAbove) {
  // mapTo() gives the edit's corner in the parent's coordinates, whatever widgets lie between.
  EXPECT_EQ(QRect(edit->mapTo(&parent, QPoint(0, 0)), edit->size()), QRect(16, 88, 289, 21));
  const QLabel* label = field->label();
  const QPoint labelAt = label->mapTo(&parent, QPoint(0, 0));
  EXPECT_EQ(labelAt.x(), 16);
  EXPECT_EQ(labelAt.y() + label->height() + LabeledEdit::kLabelSpacing, 88);
}

TEST_F(LabeledEditTest, EveryChangeOfTheTextIsSignalled) {
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(changes.count(), 2);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(changes.count(), 3);
  QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
  edit->paste();
  // The paste lands after the "a" that the backspace left, and counts as one change though it
  // brings two characters.
  EXPECT_EQ(field->text(), QStringLiteral("acd"));
  EXPECT_EQ(changes.count(), 4);
  field->setText(QString());
  EXPECT_EQ(changes.count(), 5);
  field->setText(QString());  // no change, no signal
  EXPECT_EQ(changes.count(), 5);
}

TEST_F(LabeledEditTest, OnlyALeftClickWithinTheEditIsAClick) {
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  QTest::mouseClick(edit, Qt::RightButton);
  QTest::mouseClick(field->label(), Qt::LeftButton);
  QTest::mousePress(edit, Qt::LeftButton);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(-5, 5));  // dragged out before release
  // Still 1: the right click, the click on the caption and the release at x = -5, left of the
  // edit, added nothing.
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(LabeledEditTest, EnterAndF3AskForTheNextMatchShiftF3ForThePrevious) {
  QSignalSpy next{field, &LabeledEdit::nextMatchRequested};
  QSignalSpy previous{field, &LabeledEdit::previousMatchRequested};
  QTest::keyClicks(edit, "ab");
  QTest::keyClick(edit, Qt::Key_Return);
  // The keypad's Enter is a different key code from Return and brings a modifier, so it is tried
  // separately.
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(edit, Qt::Key_F3);
  EXPECT_EQ(next.count(), 3);
  EXPECT_EQ(previous.count(), 0);
  QTest::keyClick(edit, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(next.count(), 3);
  EXPECT_EQ(previous.count(), 1);
  QTest::keyClick(edit, Qt::Key_C);  // other keys still edit the text
  EXPECT_EQ(field->text(), QStringLiteral("abc"));
  // One change for each of the three typed letters and none for the four search keys.
  EXPECT_EQ(changes.count(), 3);
}

TEST_F(LabeledEditTest, AltLeftAndAltRightAskForAStepCtrlLeftStillMovesByWord) {
  QSignalSpy steps{field, &LabeledEdit::stepRequested};
  QTest::keyClicks(edit, "ab cd");
  QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
  QTest::keyClick(edit, Qt::Key_Right, Qt::AltModifier);
  // On macOS arrow keys carry the keypad modifier, which must not keep Alt+Left from being
  // recognised.
  QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier | Qt::KeypadModifier);
  // An assertion, because the next lines index the first three signals.
  ASSERT_EQ(steps.count(), 3);
  EXPECT_EQ(steps[0][0].toInt(), -1);
  EXPECT_EQ(steps[1][0].toInt(), +1);
  EXPECT_EQ(steps[2][0].toInt(), -1);
  // The cursor is still after the fifth character, so the Alt keys did not move it as well.
  EXPECT_EQ(edit->cursorPosition(), 5);
  QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(steps.count(), 3);
  // Ctrl+Left went from 5 to 3, the start of "cd"; Alt+Shift+Left then neither asked for a step
  // nor moved the cursor.
  EXPECT_EQ(edit->cursorPosition(), 3);
  EXPECT_EQ(field->text(), QStringLiteral("ab cd"));
}

TEST_F(LabeledEditTest, TheTextIsRedWhileNotFoundAndInItsOwnColourAfter) {
  const QColor own(0x00, 0x00, 0x80);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, own);
  edit->setPalette(palette);
  field->setNotFound(true);
  // A repeated call must not take the red for the field's own colour, or the reset below would
  // leave it red.
  field->setNotFound(true);
  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::red));
  field->setNotFound(false);
  EXPECT_EQ(edit->palette().color(QPalette::Text), own);
  field->setNotFound(false);
  EXPECT_EQ(edit->palette().color(QPalette::Text), own);
}

TEST_F(LabeledEditTest, TheFocusComesWithTheWholeTextSelected) {
  QTest::keyClicks(edit, "Metformax");
  // This leaves nothing selected, so the selection below can come only from
  // focusWithTextSelected().
  edit->setCursorPosition(2);
  field->focusWithTextSelected();
  // The parent's focusWidget() names the child chosen for the focus even when the window is not
  // active.
  EXPECT_EQ(parent.focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("Metformax"));
}

}  // namespace
}  // namespace kordela
