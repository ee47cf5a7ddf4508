/*
 * Checks the search of one table column, from the comparison of a single cell up to scans over the
 * rows. findFirstMatch starts at row 1, while findNextMatch goes once round from the row shown, up
 * or down. The variants for typed text take an optional string and treat a leading "*" as a search
 * inside the values, for which they use a FoldedColumns copy that the caller keeps between
 * searches. A scan returns the row found, or 0, and also sets the section letter, the first
 * character of column 0 in the row where it ended.
 */
#include "lookup/column_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "lookup/folded_columns.h"
#include "platform/cp1250.h"
#include "platform/text.h"
#include "store/drug_table.h"

namespace kordela {
namespace {

// The cell must begin with the text, and only a to z match their capitals. "[" and "{" lie 0x20
// apart, just as "A" and "a" do, and so do "@" and "`". A comparison that merely ignored that bit
// would wrongly match them.
TEST(MatchesSearchText, FollowsTheMatchingRule) {
  const struct {
    const char* cell;
    const char* text;
    bool matches;
  } cases[] = {
      {"ABx", "ab", true},
      {"Abx", "ab", true},
      {"aBx", "ab", true},
      {"abx", "AB", true},
      {"ab", "ab", true},
      {"ab", "a", true},
      {"ba", "ab", false},
      {"ab", "abc", false},
      {"", "", true},
      {"x", "", true},
      {"", "a", false},
      {"[", "{", false},
      {"@", "`", false},
      {"ł"_cp1250, "Ł"_cp1250, false},
      {"Ł"_cp1250, "ł"_cp1250, false},
      {"łó"_cp1250, "ł"_cp1250, true},
      {"\xE1", "\xC1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " / " + c.text);
    EXPECT_EQ(matchesSearchText(c.cell, c.text), c.matches);
  }
}

// The in-place comparison must give what upper-casing both texts and
// comparing them with the locale's equality gives, for every pair of bytes.
TEST(MatchesSearchText, AgreesWithUpperCasingAndLocaleEqualityForEveryByte) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      // Built with a length of 1, so byte 0 gives a text of one character and not an empty one.
      const std::string cell(1, static_cast<char>(a));
      const std::string text(1, static_cast<char>(b));
      // With one byte on each side, beginning with the text and being equal to it are the same
      // question, so equality can serve as the reference.
      const bool expected = localeEquals(upperCaseAsciiLetters(cell), upperCaseAsciiLetters(text));
      ASSERT_EQ(matchesSearchText(cell, text), expected) << a << " / " << b;
    }
  }
}

// A text to put into a prepared table before the search.
struct Cell {
  int column;
  int row;
  const char* text;
};

// The last two members are the expected results: the row found, 0 for none, and the section
// letter, empty where column 0 of that row is empty.
struct ScanCase {
  const char* name;
  std::vector<Cell> cells;
  int column;
  const char* text;
  int row;
  const char* sectionLetter;
};

// Without a match the scan ends on the last row and takes its letter: with "A" in row 1 and "B77"
// in row 2999, the result is 0 and "B".
TEST(FindFirstMatch, ScansRowsOneToTheLastForTheFirstMatch) {
  const ScanCase cases[] = {
      {"any case of ab", {{1, 1, "xab"}, {1, 2, "aB-1"}, {0, 2, "A1"}, {1, 3, "AB"}}, 1, "ab", 2, "A"},
      {"first match wins", {{1, 4, "Ab"}, {0, 4, "B"}, {1, 9, "ab"}, {0, 9, "A"}}, 1, "ab", 4, "B"},
      {"empty text matches row 1", {{0, 1, "C3"}, {1, 2, "ab"}}, 1, "", 1, "C"},
      {"empty cells match no text", {}, 1, "a", 0, ""},
      {"text longer than the value", {{1, 5, "ab"}}, 1, "abc", 0, ""},
      {"no match leaves row 2999's letter", {{1, 1, "zz"}, {0, 1, "A"}, {0, 2999, "B77"}}, 1, "a", 0, "B"},
      {"last medicine row is searched", {{13, 2999, "koniec"}, {0, 2999, "A"}}, 13, "KON", 2999, "A"},
      {"rows past the table are not searched", {{1, 3000, "ab"}, {0, 3000, "A"}}, 1, "ab", 0, ""},
      {"other columns do not count", {{2, 1, "ab"}, {0, 1, "A"}}, 1, "ab", 0, ""},
      {"small l with stroke", {{1, 1, "Łódź"_cp1250}, {1, 2, "łódź"_cp1250}, {0, 2, "B"}}, 1, "ł"_cp1250, 2, "B"},
      {"capital L with stroke", {{1, 1, "łódź"_cp1250}, {1, 2, "Łódź"_cp1250}, {0, 2, "A"}}, 1, "Ł"_cp1250, 2, "A"},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrugTable table;
    table.prepare();
    for (const Cell& cell : c.cells) table.setCell(cell.column, cell.row, cell.text);
    // A value no case expects. Starting from an empty string, the cases that expect an empty
    // letter would pass even if the search left it alone.
    std::string sectionLetter = "?";
    EXPECT_EQ(findFirstMatch(table, c.column, c.text, sectionLetter), c.row);
    EXPECT_EQ(sectionLetter, c.sectionLetter);
  }
}

// An empty optional stands for typed text that has no single-byte form. It is not the empty text,
// which would match row 1. The scan still counts as having run to the end and gives the last row's
// letter.
TEST(FindFirstMatchOfTypedText, ATextWithoutASingleByteFormMatchesNothing) {
  DrugTable table;
  table.prepare();
  table.setCell(1, 1, "ab");
  table.setCell(0, 2999, "B9");
  FoldedColumns folded;
  std::string sectionLetter;
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, std::nullopt, sectionLetter), 0);
  EXPECT_EQ(sectionLetter, "B");
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, std::string("A"), sectionLetter), 1);
}

// Rows 1, 5 and the last medicine row begin with "ab" in column 1; row 5 alone with "abc".
TEST(FindNextMatch, ScansOnceRoundFromTheShownRow) {
  using enum ScanDirection;
  DrugTable table;
  table.prepare();
  table.setRow(1, {"A1", "Ab"});
  table.setRow(5, {"B5", "abc"});
  table.setRow(2999, {"C9", "AB"});
  table.setRow(4000, {"D4", "ab"});  // past the table until it grows
  // A shown row of 0 means none: down then starts at row 1 and up at the last row. The row shown
  // is tried last, so a sole match is found again. Without a match the letter comes from the row
  // where the round ends: the shown row, or with none shown row 2999 going down and row 1 going
  // up.
  const struct {
    const char* name;
    const char* text;
    int shownRow;
    ScanDirection direction;
    int row;
    const char* sectionLetter;
  } cases[] = {
      {"down with no row shown starts at row 1", "ab", 0, Down, 1, "A"},
      {"down from a hit", "ab", 1, Down, 5, "B"},
      {"down to the last medicine row", "ab", 5, Down, 2999, "C"},
      {"down wraps round to row 1", "ab", 2999, Down, 1, "A"},
      {"up from a hit", "ab", 5, Up, 1, "A"},
      {"up wraps round to the last row", "ab", 1, Up, 2999, "C"},
      {"up with no row shown starts at the last row", "ab", 0, Up, 2999, "C"},
      {"the only match is the row shown", "abc", 5, Down, 5, "B"},
      {"the only match going up", "abc", 5, Up, 5, "B"},
      {"no further match ends on the row shown", "zz", 5, Down, 0, "B"},
      {"no match with no row shown ends on the last row", "zz", 0, Down, 0, "C"},
      {"no match going up with no row shown ends on row 1", "zz", 0, Up, 0, "A"},
      {"a row number past the table counts as none", "ab", 3000, Down, 1, "A"},
      {"the empty text matches the very next row", "", 5, Down, 6, ""},
  };
  // The search inside values goes round the same way: each row holding the
  // text anywhere holds it at its start too.
  FoldedColumns folded;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string sectionLetter = "?";
    EXPECT_EQ(findNextMatch(table, 1, c.text, c.shownRow, c.direction, sectionLetter), c.row);
    EXPECT_EQ(sectionLetter, c.sectionLetter);
    // Reset, so the second search cannot pass on the letter the first one left.
    sectionLetter = "?";
    const std::string inside = std::string("*") + c.text;
    EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, inside, c.shownRow, c.direction, sectionLetter), c.row);
    EXPECT_EQ(sectionLetter, c.sectionLetter);
  }

  // The count includes row 0, so rows up to 4343 are now searched and the text stored earlier in
  // row 4000 comes into reach.
  table.growRowCount(4344);
  std::string sectionLetter;
  for (const char* text : {"ab", "*ab"}) {
    SCOPED_TRACE(text);
    // Down from 2999 now goes on to 4000 instead of wrapping round to row 1.
    EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::string(text), 2999, Down, sectionLetter), 4000);
    EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::string(text), 4000, Down, sectionLetter), 1);
    // Up from row 1 wraps to the new last row and so meets 4000 before 2999.
    EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::string(text), 1, Up, sectionLetter), 4000);
  }
}

// The table has matches for "ab" above and below the row shown, so a result of 0 can come only
// from the absent text. The letter follows the rule of a round without a match: the shown row 7,
// else the last row going down or row 1 going up.
TEST(FindNextMatchOfTypedText, ATextWithoutASingleByteFormMatchesNothing) {
  DrugTable table;
  table.prepare();
  table.setRow(1, {"A1", "ab"});
  table.setRow(7, {"B7", "ab"});
  table.setRow(2999, {"C9", "ab"});
  FoldedColumns folded;
  std::string sectionLetter;
  EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::nullopt, 7, ScanDirection::Down, sectionLetter), 0);
  EXPECT_EQ(sectionLetter, "B");
  EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::nullopt, 0, ScanDirection::Down, sectionLetter), 0);
  EXPECT_EQ(sectionLetter, "C");
  EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::nullopt, 0, ScanDirection::Up, sectionLetter), 0);
  EXPECT_EQ(sectionLetter, "A");
  // The same table and folded copy still find a text that is present.
  EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::string("A"), 1, ScanDirection::Down, sectionLetter), 7);
}

// A typed text beginning with "*" looks for the rest anywhere in the value,
// with the comparison of the prefix search.
TEST(FindFirstMatchOfTypedText, AStarFindsTheRestAnywhereInTheValue) {
  // Only the first star is a sign: "**" looks for a "*" and finds it inside "a*b" in row 1, ahead
  // of the cell in row 2 that is just "*".
  const ScanCase cases[] = {
      {"inside the value", {{1, 1, "Metformax"}, {1, 2, "Amlodipinum"}, {0, 2, "A2"}}, 1, "*dipin", 2, "A"},
      {"a to z without case", {{1, 3, "amlodipinum"}, {0, 3, "B"}}, 1, "*DIPIN", 3, "B"},
      {"at the value's start and end", {{1, 4, "xab"}, {0, 4, "C"}}, 1, "*AB", 4, "C"},
      {"Polish letters in their own case", {{1, 1, "ŁÓDŹ"_cp1250}, {1, 2, "łódź"_cp1250}}, 1, "*ódź"_cp1250, 2, ""},
      {"star alone is the empty text", {{0, 1, "C1"}}, 1, "*", 1, "C"},
      {"a second star is looked for", {{1, 1, "a*b"}, {1, 2, "*"}, {0, 2, "B"}}, 1, "**", 1, ""},
      {"without the star a prefix", {{1, 1, "Amlodipinum"}}, 1, "dipin", 0, ""},
      {"never across two cells", {{1, 1, "ab"}, {1, 2, "cd"}, {0, 2999, "A"}}, 1, "*bc", 0, "A"},
      {"other columns do not count", {{2, 1, "dipin"}}, 1, "*dipin", 0, ""},
      {"rows past the table are not searched", {{1, 3000, "dipin"}}, 1, "*dipin", 0, ""},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrugTable table;
    table.prepare();
    for (const Cell& cell : c.cells) table.setCell(cell.column, cell.row, cell.text);
    // A new copy for each case, since each case also has a new table.
    FoldedColumns folded;
    std::string sectionLetter = "?";
    EXPECT_EQ(findFirstMatchOfTypedText(table, folded, c.column, std::string(c.text), sectionLetter), c.row);
    EXPECT_EQ(sectionLetter, c.sectionLetter);
  }
}

// Cells lie one after the other in the folded copy, each ended by a NUL: a
// NUL of the text matches only a NUL inside one cell.
TEST(FindFirstMatchOfTypedText, AStarNeverMatchesAcrossTheEndOfACell) {
  DrugTable table;
  table.prepare();
  // The ends of these two cells form the trap: one after the other they read "xa", NUL, "b", which
  // contains the text searched for.
  table.setRow(1, {"A", "xa"});
  table.setRow(2, {"B", "b"});
  // The length is given because a string built from the literal alone would stop at the NUL.
  table.setRow(3, {"C", std::string("ya\0b", 4)});
  FoldedColumns folded;
  std::string sectionLetter;
  // Row 3 alone holds the text within one cell; a result of 1 would mean the match ran over the
  // end of row 1.
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, std::string("*a\0b", 4), sectionLetter), 3);
  // With row 3 emptied, the text is left only across the border of rows 1 and 2, so both
  // directions must find nothing.
  table.setCell(1, 3, "");
  EXPECT_EQ(findNextMatchOfTypedText(table, folded, 1, std::string("*a\0b", 4), 0, ScanDirection::Up, sectionLetter),
            0);
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, std::string("*a\0b", 4), sectionLetter), 0);
}

// The folded copy follows the table: a change or a growth after one search
// is seen by the next.
TEST(FindFirstMatchOfTypedText, AStarSeesTheTableAsItIsNow) {
  DrugTable table;
  table.prepare();
  FoldedColumns folded;
  std::string sectionLetter;
  const std::optional<std::string> text = "*dipin";
  // Searches once before the changes, so the later searches meet a folded copy that has already
  // been used.
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, text, sectionLetter), 0);
  // Row 3001 lies past the row count: its text is stored, but no search may return it yet.
  table.setRow(3001, {"A", "Amlodipinum"});
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, text, sectionLetter), 0);
  // A count of 3002 makes 3001 the last row searched.
  table.growRowCount(3002);
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, text, sectionLetter), 3001);
  // Row 7 comes before 3001, so the first match moves there, if the change reaches the copy.
  table.setCell(1, 7, "DIPIN");
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, text, sectionLetter), 7);
  // Rebuilding by hand between searches must not change what is found.
  folded.rebuild(table);
  EXPECT_EQ(findFirstMatchOfTypedText(table, folded, 1, text, sectionLetter), 7);
}

}  // namespace
}  // namespace kordela
