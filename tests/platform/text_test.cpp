#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/cp1250.h"

namespace kordela {
namespace {

TEST(UpperCaseAsciiLetters, ChangesOnlyLettersAToZ) {
  EXPECT_EQ(upperCaseAsciiLetters("abc xyz AZ 09 {}`@"), "ABC XYZ AZ 09 {}`@");
  // Windows-1250 ł, ą, ż stay lower-case; upper-casing them is not ours to do.
  EXPECT_EQ(upperCaseAsciiLetters("łąża"_cp1250), "łążA"_cp1250);
  EXPECT_EQ(upperCaseAsciiLetters(""), "");
}

TEST(LocaleEquals, CaseAndAccentsCount) {
  EXPECT_TRUE(localeEquals("AB", "AB"));
  EXPECT_FALSE(localeEquals("AB", "Ab"));
  EXPECT_FALSE(localeEquals("Ł"_cp1250, "ł"_cp1250));  // Ł and ł
  EXPECT_FALSE(localeEquals("A", "Ą"_cp1250));         // A and Ą
  EXPECT_TRUE(localeEquals("", ""));
}

TEST(FillIn, PutsTheValuesInTheirPlaces) {
  EXPECT_EQ(fillIn(" Lista ma %1 pozycji, a tabela mieści %2. Do %1?", {"4343", "2999"}),
            " Lista ma 4343 pozycji, a tabela mieści 2999. Do 4343?");
  // A % that names no value given stays, and values are not searched again.
  EXPECT_EQ(fillIn("100% %3 %1%", {"%2", "x"}), "100% %3 %2%");
  EXPECT_EQ(fillIn("%", {}), "%");
}

}  // namespace
}  // namespace kordela
