/*
 * Feeds small lists to ListReader in blocks of several sizes and then imports the same lists into
 * a table, so one set of cases checks both the splitting and the storing. The reader hands over
 * one row of fields a line; a row in the cases may be shorter and is padded before it is compared.
 */
#include "import/list_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "import/list_import.h"
#include "list_fixtures.h"
#include "store/drug_table.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using test::numbers;
using test::Row;

// The bytes of a list and the rows expected from it. A CR is dropped wherever it stands: "2\r3" is
// read as "23". An end mark ends the list at the start of a line and is plain text elsewhere.
struct ListCase {
  const char* name;
  std::string bytes;
  std::vector<Row> rows;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

std::string numberedFields(int first, int last) { return test::numberedFields(first, last, '\t'); }

// One case a line, its bytes kept in the pieces that read best.
// clang-format off
const ListCase kCases[] = {
    {"MixedLineEnds", "a\tb\r\nc\nd", {{"a", "b"}, {"c"}, {"d"}}},
    {"FinalLineEndAddsNoLine", "a\r\nb\n", {{"a"}, {"b"}}},
    {"CrOnlyIsOneLine", "1\t2\r3\t4\r" + numberedFields(5, 20) + "\r", {{"1", "23", "45", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}}},
    {"EndMarkAtLineStart", "a\r\n\x1A" "b\nc\n", {{"a"}}},
    {"EndMarkInsideLineIsText", "a\x1A" "b\t\x1A\r\x1A" "c\n", {{"a\x1A" "b", "\x1A\x1A" "c"}}},
    {"EmptyFile", "", {}},
    {"EndMarkFirst", "\x1A" "a\tb\n", {}},
    {"EmptyLineEmptiesItsRow", "a\n\nb\n", {{"a"}, {}, {"b"}}},
    {"LeadingTab", "\tx", {{"", "x"}}},
    {"TrailingTab", "x\t\n", {{"x"}}},
    {"TwentyFieldsKeepFourteen", numberedFields(1, 20) + "\n", {numbers(1, 14)}},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF" "A\tb\n", {{"\xEF\xBB\xBF" "A", "b"}}},
    {"BlanksAndQuotesKept", " a \t\"b\"\t' c, d '\t \n", {{" a ", "\"b\"", "' c, d '", " "}}},
    {"LoneCrAfterLastLineEnd", "a\n\r", {{"a"}, {}}},
    {"Tricky",
     "a\tb\r\n\r\nc\x1A\r\x1A\td\r\r\n" + numberedFields(1, 16) + "\r\n\t\t\r\n\x1A" "after\n",
     {{"a", "b"}, {}, {"c\x1A\x1A", "d"}, numbers(1, 14), {}}},
};
// clang-format on

std::vector<Row> split(const std::string& bytes, std::size_t blockSize) {
  // Filled by the reader's callback, which copies the fields into strings, so the rows do not
  // depend on the reader's own memory.
  std::vector<Row> rows;
  ListReader reader([&](const ListReader::Fields& fields) { rows.emplace_back(fields.begin(), fields.end()); });
  for (std::size_t at = 0; at < bytes.size() && !reader.ended(); at += blockSize)
    reader.feed(std::string_view(bytes).substr(at, blockSize));
  // Needed for a last line without a line end, such as the "d" of "c\nd": until here the reader
  // cannot know that the line is complete.
  reader.finish();
  return rows;
}

// The expected rows with every row padded to fourteen fields.
std::vector<Row> padded(std::vector<Row> rows) {
  // Adds empty strings up to the field count, so a field left out of a case must read as empty.
  for (Row& row : rows) row.resize(ListReader::kFields);
  return rows;
}

class ListCaseTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListCaseTest, SplitsTheSameInBlocksOfAnySize) {
  const ListCase& c = GetParam();
  const std::vector<Row> expected = padded(c.rows);
  EXPECT_EQ(split(c.bytes, c.bytes.size() + 1), expected) << "whole list in one block";
  // A block of one byte puts an edge between any two bytes, for example inside CR LF or inside the
  // byte order mark.
  for (std::size_t blockSize = 1; blockSize <= 7; ++blockSize)
    EXPECT_EQ(split(c.bytes, blockSize), expected) << "blocks of " << blockSize;
}

TEST_P(ListCaseTest, ImportWritesEveryCellOfItsRowsAndNoOtherRow) {
  const ListCase& c = GetParam();
  test::TempDir folder;
  DrugTable table;
  table.prepare();
  // One row more than the list has, as a guard. For an empty list this is row 1, which must then
  // keep its old text.
  const int lastRow = static_cast<int>(c.rows.size()) + 1;
  for (int row = 1; row <= lastRow; ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column) table.setCell(column, row, "old");

  EXPECT_EQ(importList(folder.write("list.txt", c.bytes), table), static_cast<int>(c.rows.size()));

  const std::vector<Row> expected = padded(c.rows);
  for (int row = 1; row < lastRow; ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column)
      EXPECT_EQ(table.cell(column, row), expected[row - 1][column]) << "column " << column << ", row " << row;
  for (int column = 0; column < DrugTable::kColumns; ++column) {
    // List rows start at table row 1; row 0 keeps the column numbers counted from 1.
    EXPECT_EQ(table.cell(column, 0), std::to_string(column + 1));
    EXPECT_EQ(table.cell(column, lastRow), "old");
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kordela
