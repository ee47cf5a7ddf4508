/*
 * Checks that the fonts handed out resolve to installed faces, and which face is chosen when the
 * wanted one is missing. The first test depends on the fonts of the machine, the second passes its
 * own list.
 */
#include "widgets/text/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "support/qstring_printer.h"

namespace kordela {
namespace {

TEST(Fonts, TheFaceAskedForIsInstalledAndDrawnAtTheGivenHeight) {
  for (const QFont& font : {uiFont(11), uiFont(19, true, true), headlineFont(13)}) {
    // QFont repeats what was requested, QFontInfo reports what was matched, so a silent
    // substitution shows as a difference.
    const QFontInfo drawn(font);
    EXPECT_EQ(drawn.family(), font.family());
    EXPECT_EQ(drawn.pixelSize(), font.pixelSize());
    EXPECT_EQ(drawn.bold(), font.bold()) << font.family().toStdString();
  }
}

TEST(Fonts, AMissingFaceGivesWayToTheFirstInstalledStandIn) {
  const struct {
    QStringList installed;
    QString chosen;
  } cases[] = {
      {{"Tahoma", "ms sans serif", "Liberation Sans"}, "MS Sans Serif"},
      {{"Segoe UI", "Tahoma", "Liberation Sans"}, "Liberation Sans"},
      {{"Segoe UI", "Tahoma", "Arial"}, "Tahoma"},
      {{"Segoe UI", "Arial"}, "Segoe UI"},
      {{"Arial"}, "Liberation Sans"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chooseFace("MS Sans Serif", "Liberation Sans", c.installed), c.chosen)
        << c.installed.join(", ").toStdString();
}

}  // namespace
}  // namespace kordela
