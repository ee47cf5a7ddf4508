/*
 * Takes one label through three states: a text too long for its width, the same text given room,
 * and a short text set afterwards.
 */
#include "widgets/controls/cut_label.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace kordela {
namespace {

TEST(CutLabel, ShowsWhatItsWidthHoldsAndTheWholeTextInItsToolTip) {
  CutLabel label;
  label.resize(60, 20);
  label.show();
  const QString title = QStringLiteral("Nazwa międzynarodowa substancji czynnej");
  label.setFullText(title);
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), 60);
  EXPECT_EQ(label.toolTip(), title);
  EXPECT_EQ(label.accessibleName(), title);

  label.resize(2000, 20);  // wide enough again
  EXPECT_EQ(label.text(), title);
  // The tool tip is there only while the text is cut, so an empty one is expected here.
  EXPECT_EQ(label.toolTip(), QString());

  label.setFullText(QStringLiteral("Opak."));
  EXPECT_EQ(label.text(), QStringLiteral("Opak."));
  EXPECT_EQ(label.accessibleName(), QStringLiteral("Opak."));
}

}  // namespace
}  // namespace kordela
