#include "platform/text.h"

#include <gtest/gtest.h>

namespace kordela {
namespace {

TEST(UpperCaseAsciiLetters, ChangesOnlyLettersAToZ) {
  EXPECT_EQ(upperCaseAsciiLetters("abc xyz AZ 09 {}`@"), "ABC XYZ AZ 09 {}`@");
  // Windows-1250 ł, ą, ż stay lower-case; upper-casing them is not ours to do.
  EXPECT_EQ(upperCaseAsciiLetters("\xB3\xB9\xBF"
                                  "a"),
            "\xB3\xB9\xBF"
            "A");
  EXPECT_EQ(upperCaseAsciiLetters(""), "");
}

TEST(LocaleEquals, CaseAndAccentsCount) {
  EXPECT_TRUE(localeEquals("AB", "AB"));
  EXPECT_FALSE(localeEquals("AB", "Ab"));
  EXPECT_FALSE(localeEquals("\xA3", "\xB3"));  // Ł and ł
  EXPECT_FALSE(localeEquals("A", "\xA5"));     // A and Ą
  EXPECT_TRUE(localeEquals("", ""));
}

}  // namespace
}  // namespace kordela
