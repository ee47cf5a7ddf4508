/*
 * Checks the path from a cell value to its descriptions: the first byte of the value is the
 * section letter, the letter picks a group from 0 to 2, and the group picks the line of a title or
 * description list. The lists come from numberedLines, so each expected text shows the line number
 * that was worked out.
 */
#include "lookup/section.h"

#include <gtest/gtest.h>

#include "lookup/description_list.h"
#include "lookup_fixtures.h"
#include "platform/cp1250.h"

namespace kordela {
namespace {

using test::expectListIndexError;
using test::lineText;
using test::numberedLines;

TEST(SectionLetter, IsTheFirstByteOfTheValueOrEmpty) {
  EXPECT_EQ(sectionLetterOf("B12 tabl."), "B");
  EXPECT_EQ(sectionLetterOf(" A"), " ");
  // In Windows-1250 a Polish letter is one byte, so taking the first byte gives the whole letter.
  EXPECT_EQ(sectionLetterOf("Łódz"_cp1250), "Ł"_cp1250);
  EXPECT_EQ(sectionLetterOf(""), "");
}

TEST(DescriptionGroup, IsTwoForBOneForAZeroForAnythingElse) {
  // The whole string has to match, in upper case: "AB" and "BA" begin with a known letter and
  // still fall into group 0.
  const struct {
    const char* letter;
    int group;
  } cases[] = {
      {"B", 2}, {"A", 1}, {"a", 0}, {"b", 0}, {"C", 0}, {"1", 0}, {" ", 0}, {"", 0}, {"AB", 0}, {"BA", 0}, {"\xA1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(descriptionGroup(c.letter), c.group);
  }
}

TEST(ColumnTitle, TakesLineFourteenTimesGroupPlusIndex) {
  const DescriptionList titles = numberedLines(42);
  EXPECT_EQ(columnTitle(titles, "", 0), lineText(0));
  EXPECT_EQ(columnTitle(titles, "a", 13), lineText(13));
  EXPECT_EQ(columnTitle(titles, "A", 0), lineText(14));
  EXPECT_EQ(columnTitle(titles, "A", 13), lineText(27));
  EXPECT_EQ(columnTitle(titles, "B", 0), lineText(28));
  EXPECT_EQ(columnTitle(titles, "B", 13), lineText(41));
}

TEST(ColumnTitle, AMissingLineIsAListIndexErrorForThatLine) {
  // With 41 lines the last index is 40, so "B" with 13 asks for 28 + 13 = 41 and fails. The error
  // carries the computed line, not the column passed in: "A" with 2 reports 16.
  const DescriptionList shortTitles = numberedLines(41);
  expectListIndexError([&] { columnTitle(shortTitles, "B", 13); }, 41);
  expectListIndexError([] { columnTitle(DescriptionList(), "A", 2); }, 16);
  expectListIndexError([&] { columnTitle(shortTitles, "", -1); }, -1);
}

TEST(ColumnTitleOrEmpty, IsTheTitleOrEmptyWhereTheLineIsMissing) {
  const DescriptionList shortTitles = numberedLines(41);
  EXPECT_EQ(columnTitleOrEmpty(shortTitles, "B", 12), lineText(40));
  EXPECT_EQ(columnTitleOrEmpty(shortTitles, "B", 13), "");
  EXPECT_EQ(columnTitleOrEmpty(DescriptionList(), "A", 2), "");
  EXPECT_EQ(columnTitleOrEmpty(shortTitles, "", -1), "");
}

TEST(TableDescription, TakesTheGroupsLine) {
  // Here the group is itself the line index, with no factor of 14, so three lines serve the three
  // groups.
  const DescriptionList descriptions = numberedLines(3);
  EXPECT_EQ(tableDescription(descriptions, "x"), lineText(0));
  EXPECT_EQ(tableDescription(descriptions, "A"), lineText(1));
  EXPECT_EQ(tableDescription(descriptions, "B"), lineText(2));
  expectListIndexError([] { tableDescription(numberedLines(2), "B"); }, 2);
  expectListIndexError([] { tableDescription(DescriptionList(), ""); }, 0);
}

}  // namespace
}  // namespace kordela
