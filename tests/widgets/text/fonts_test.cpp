#include "widgets/text/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "support/qstring_printer.h"

namespace kordela {
namespace {

TEST(Fonts, TheFaceAskedForIsInstalledAndDrawnAtTheGivenHeight) {
  for (const QFont& font : {uiFont(11), uiFont(19, true, true), headlineFont(13)}) {
    const QFontInfo drawn(font);
    EXPECT_EQ(drawn.family(), font.family());
    EXPECT_EQ(drawn.pixelSize(), font.pixelSize());
    EXPECT_EQ(drawn.bold(), font.bold()) << font.family().toStdString();
  }
}

}  // namespace
}  // namespace kordela
