// Lists saved by spreadsheets, imported as the window imports them: the
// encoding told, the separator told in the converted text, the list read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "import/list_import.h"
#include "list_fixtures.h"
#include "platform/cp1250.h"
#include "store/drug_table.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using enum FieldSeparator;
using test::numberedFields;
using test::numbers;
using test::Row;

// One saved list and what each stage of its import must give: the encoding told, the separator
// told, then the cells.
struct SpreadsheetList {
  const char* name;
  std::string bytes;
  ListEncoding encoding;
  FieldSeparator separator;
  std::vector<Row> rows;  // as read on Yes to both questions, each row's leading cells
};

// GoogleTest calls this to show a parameter; the name says more in a failure than the fields' raw
// bytes.
void PrintTo(const SpreadsheetList& c, std::ostream* out) { *out << c.name; }

// Puts the byte-order mark first, then each unit with its low byte leading: "Ł", U+0141, becomes
// 41 01.
std::string utf16LittleEndian(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// clang-format off
const SpreadsheetList kLists[] = {
    {"SemicolonsInWindows1250", "1;Amlodipinum;tabl. 5 mg;28 szt.\r\n2;Żelaza siarczan;drażetki;50 szt.\r\n"_cp1250,
     ListEncoding::SingleByte, Semicolon,
     {{"1", "Amlodipinum", "tabl. 5 mg", "28 szt."}, {"2", "Żelaza siarczan"_cp1250, "drażetki"_cp1250, "50 szt."}}},
    {"CommasInUtf8WithQuotes",
     "\xEF\xBB\xBF" "1,\"Paracetamolum, tabl.\",\"500 mg\"\r\n2,\"Kwas acetylosalicylowy\",\"75 mg, \xC5\xBC\xC3\xB3\xC5\x82ty\"\r\n",
     ListEncoding::Utf8, Comma,
     {{"1", "Paracetamolum, tabl.", "500 mg"}, {"2", "Kwas acetylosalicylowy", "75 mg, żółty"_cp1250}}},
    {"QuotedLineEnd", "1;\"tabl.\r\npowl.\";x\r\n2;y;z\r\n", ListEncoding::SingleByte, Semicolon,
     {{"1", "tabl.\r\npowl.", "x"}, {"2", "y", "z"}}},
    {"DoubledQuotes", "1;\"syrop \"\"Dla dzieci\"\"\"\r\n2;\"\"\"\"\r\n", ListEncoding::SingleByte, Semicolon,
     {{"1", "syrop \"Dla dzieci\""}, {"2", "\""}}},
    {"EmptyLastField", "1;a;\r\n2;b;\r\n", ListEncoding::SingleByte, Semicolon, {{"1", "a"}, {"2", "b"}}},
    {"MoreThanFourteenFields", numberedFields(1, 17, ';') + "\r\n" + numberedFields(1, 17, ';') + "\r\n", ListEncoding::SingleByte, Semicolon,
     {numbers(1, 14), numbers(1, 14)}},
    {"Utf16Semicolons", utf16LittleEndian(u"1;Łódź\r\n2;Kraków\r\n"), ListEncoding::Utf16LittleEndian, Semicolon,
     {{"1", "Łódź"_cp1250}, {"2", "Kraków"_cp1250}}},
    {"TabsWithCommasInsideValues", "1\tParacetamolum, tabl.\t500 mg\r\n2\tIbuprofen, kaps.\t200 mg\r\n",
     ListEncoding::SingleByte, Tab, {{"1", "Paracetamolum, tabl.", "500 mg"}, {"2", "Ibuprofen, kaps.", "200 mg"}}},
};
// clang-format on

class SpreadsheetListTest : public testing::TestWithParam<SpreadsheetList> {
 protected:
  SpreadsheetListTest() {
    table.prepare();
    // The lists in kLists have two records each, so row 3 lies just past what they fill and shows
    // whether an import touches rows beyond its own.
    for (int column = 0; column < DrugTable::kColumns; ++column) table.setCell(column, 3, "old");
  }

  test::TempDir folder;
  DrugTable table;
};

// Runs the import in its order: the encoding is needed to tell the separator, both are needed to
// read, and only commit is handed the table.
TEST_P(SpreadsheetListTest, IsToldAndSplitIntoItsColumns) {
  const SpreadsheetList& c = GetParam();
  ListImport list(folder.write("list.csv", c.bytes));
  const auto encoding = list.recogniseEncoding();
  // Stops the test here when nothing was recognised, because the lines below dereference the
  // result.
  ASSERT_EQ(encoding, c.encoding);
  const FieldSeparator separator = list.recogniseSeparator(*encoding);
  EXPECT_EQ(separator, c.separator);
  ASSERT_TRUE(list.read({}, *encoding, separator));
  list.commit(table);

  // Counts records, not line ends: "QuotedLineEnd" has three line ends in its bytes, one of them
  // inside quotes, and must give 2.
  ASSERT_EQ(list.lineCount(), static_cast<int>(c.rows.size()));
  for (int row = 1; row <= list.lineCount(); ++row) {
    // List lines fill the table from row 1, while the expected rows are indexed from 0.
    Row expected = c.rows[static_cast<std::size_t>(row - 1)];
    // Cells a case leaves out must be empty, not merely unchecked: for "1;a;" the row {"1", "a"}
    // grows to the table's full width with empty strings.
    expected.resize(DrugTable::kColumns);
    for (int column = 0; column < DrugTable::kColumns; ++column)
      EXPECT_EQ(table.cell(column, row), expected[static_cast<std::size_t>(column)])
          << "column " << column << ", row " << row;
  }
  EXPECT_EQ(table.cell(0, 3), "old");
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, SpreadsheetListTest, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<SpreadsheetList>& info) { return info.param.name; });

// No to the question reads the list as any list without tabs: each whole
// line in column 1, its quotes and separators as they stand.
TEST(SpreadsheetListNoTest, WholeLinesLandInColumnOne) {
  test::TempDir folder;
  DrugTable table;
  table.prepare();
  ListImport list(folder.write("list.csv", "1;\"a;b\"\r\n2;c\r\n"));
  // The list is told to be split by semicolons all the same; it is the call of read without a
  // separator that keeps its lines whole.
  ASSERT_EQ(list.recogniseSeparator(), Semicolon);
  ASSERT_TRUE(list.read());
  list.commit(table);
  EXPECT_EQ(table.cell(0, 1), "1;\"a;b\"");
  // The quoted "a;b" must not spill into the second column either.
  EXPECT_EQ(table.cell(1, 1), "");
  EXPECT_EQ(table.cell(0, 2), "2;c");
}

}  // namespace
}  // namespace kordela
