/*
 * Checks details of the form's look against fixed pixel values: the sizes its icon offers, a label
 * that follows its text, and a splitter pane that snaps shut. Each test starts its own form, and
 * those that measure geometry show it and let pending events run before they read a size.
 */
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTest>

#include "form_fixture.h"
#include "widgets/grid/detail_grid.h"

namespace kordela::test {
namespace {

class WindowDetailsTest : public FormTest {};

TEST_F(WindowDetailsTest, TheIconComesInEveryCompiledSize) {
  const auto form = startWithAllFiles();
  EXPECT_EQ(form->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
}

TEST_F(WindowDetailsTest, TheBusyLabelIsAsLargeAsItsTextAtEightEight) {
  const auto form = startWithAllFiles();
  form->show();
  for (const QString& text : {QStringLiteral(".."), QStringLiteral("czekaj")}) {
    form->Label8->setText(text);
    // Without this the geometry read next could still be that of the text before.
    QApplication::processEvents();
    EXPECT_EQ(form->Label8->geometry(), QRect(QPoint(8, 8), form->Label8->sizeHint())) << text.toStdString();
  }
}

// Drags the splitter's handle by `by` pixels (down is positive) and lets go.
void dragHandle(QSplitter& splitter, int by) {
  // Qt numbers a handle by the pane after it, so 1 is the one between the two panes; handle 0 is
  // hidden.
  QSplitterHandle* handle = splitter.handle(1);
  const QPoint grab(20, 2);
  QTest::mousePress(handle, Qt::LeftButton, {}, grab);
  QTest::mouseMove(handle, grab + QPoint(0, by));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(0, by));
}

// How much of a pane shows inside its splitter.
int shownHeight(const QWidget& pane) { return pane.parentWidget()->rect().intersected(pane.geometry()).height(); }

TEST_F(WindowDetailsTest, TheDetailPanelsBoxShutsWhenDraggedToFivePixelsOrLess) {
  struct Case {
    int draggedTo;  // the box's height where the drag ends
    int boxHeight;  // what it then has
  };
  const auto form = startWithAllFiles();
  form->show();
  form->SpeedButton5Click();
  QApplication::processEvents();
  QSplitter& splitter = *form->Splitter1;
  ASSERT_EQ(splitter.size(), QSize(459, 475 - 13)) << "the panel's inner area, below its caption";
  const QList<int> opened = splitter.sizes();
  // The panes fill 456 of the 462 pixels of height; the handle takes the other 6.
  ASSERT_EQ(opened, (QList<int>{360, 96}));
  // The box opens 96 high, so a drag of 90 pixels down leaves 6, which stay, while 91 would leave
  // 5 and shuts it to 0.
  for (const Case c : {Case{6, 6}, Case{5, 0}, Case{0, 0}}) {
    // The round before ended with the box pulled up, so each case must start again from the opened
    // sizes.
    splitter.setSizes(opened);

    dragHandle(splitter, 96 - c.draggedTo);
    EXPECT_EQ(splitter.sizes()[1], c.boxHeight) << c.draggedTo;
    EXPECT_EQ(shownHeight(*form->GroupBox2), c.boxHeight) << c.draggedTo;

    dragHandle(splitter, -150);  // dragged up again, the box opens
    EXPECT_EQ(splitter.sizes()[1], c.boxHeight + 150) << c.draggedTo;
    EXPECT_EQ(shownHeight(*form->GroupBox2), c.boxHeight + 150) << c.draggedTo;
  }
}

}  // namespace
}  // namespace kordela::test
