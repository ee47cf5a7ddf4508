/*
 * Clicks the two arrow buttons of a spinner limited to 2 to 14 and watches its position and its
 * signal. Each test starts at the lower end, with the spy attached before the fixture's set-up
 * runs, so signals from the set-up would be counted too.
 */
#include "widgets/controls/up_down.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace kordela {
namespace {

class UpDownTest : public ::testing::Test {
 protected:
  UpDownTest() {
    spinner.setRange(2, 14);
    spinner.setPosition(2);
    spinner.setFixedSize(105, 26);
    spinner.show();
  }

  void lower() { QTest::mouseClick(spinner.lowerButton(), Qt::LeftButton); }
  void raise() { QTest::mouseClick(spinner.raiseButton(), Qt::LeftButton); }

  UpDown spinner;
  QSignalSpy clicks{&spinner, &UpDown::clicked};
};

TEST_F(UpDownTest, ArrowsPointLeftToLowerAndRightToRaise) {
  EXPECT_EQ(spinner.lowerButton()->arrowType(), Qt::LeftArrow);
  EXPECT_EQ(spinner.raiseButton()->arrowType(), Qt::RightArrow);
  EXPECT_LT(spinner.lowerButton()->x(), spinner.raiseButton()->x());
}

TEST_F(UpDownTest, AChangeIsSignalledAfterThePositionMoved) {
  int positionSeen = 0;
  // The position is read while the signal is delivered, so the 3 below proves that the move came
  // first.
  QObject::connect(&spinner, &UpDown::clicked, [&] { positionSeen = spinner.position(); });
  raise();
  EXPECT_EQ(spinner.position(), 3);
  EXPECT_EQ(positionSeen, 3);
  lower();
  EXPECT_EQ(spinner.position(), 2);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(UpDownTest, NoSignalAtEitherEnd) {
  lower();
  EXPECT_EQ(spinner.position(), 2);
  EXPECT_EQ(clicks.count(), 0);

  // Moving to the end from code must not signal either: the count below is still 0.
  spinner.setPosition(14);
  raise();
  EXPECT_EQ(spinner.position(), 14);
  EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
}  // namespace kordela
