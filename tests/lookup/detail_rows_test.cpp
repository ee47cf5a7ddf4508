/*
 * Checks the two columns of the detail view, labels and values, and the titles looked up for a
 * detail row. The label and value tests read a prepared DrugTable, whose row 0 holds the column
 * numbers. The title tests need no table: they use lists whose lines state their own index, so a
 * wrong lookup shows which line was taken.
 */
#include "lookup/detail_rows.h"

#include <gtest/gtest.h>

#include "lookup/description_list.h"
#include "lookup_fixtures.h"
#include "store/drug_table.h"

namespace kordela {
namespace {

using test::expectListIndexError;
using test::lineText;
using test::numberedLines;

constexpr const char* kHeaderLead = "  Dane dla leku z wybranego wiersza Nr - ";

std::string valueOfColumn(int column) { return std::string("v").append(std::to_string(column)); }

TEST(DetailLabelColumn, NumbersRowsOneToThirteenAsTheTableHeaderDoes) {
  DrugTable table;
  table.prepare();
  const auto labels = detailLabelColumn();
  EXPECT_EQ(labels[0], "  Nr kol.");
  for (int k = 1; k < 14; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(labels[k].size(), 2u);
    // Short numbers are padded with spaces on the left, which the header cells are not. A label of
    // spaces alone would make substr throw, since find_first_not_of then gives npos.
    const std::string_view number = labels[k].substr(labels[k].find_first_not_of(' '));
    EXPECT_EQ(number, table.cell(k, 0));
  }
}

class DetailValues : public ::testing::Test {
 protected:
  void SetUp() override { table.prepare(); }
  DrugTable table;
};

TEST_F(DetailValues, MedicineRowGivesItsColumnsAndAnEmptyRowFourteen) {
  // Each column gets a text of its own, v0, v1 and so on, so two swapped columns would show.
  // setCell takes the column first, then the row.
  for (int c = 0; c < DrugTable::kColumns; ++c) table.setCell(c, 7, valueOfColumn(c));
  const auto values = detailValues(table, 7);
  EXPECT_EQ(values[0], std::string(kHeaderLead) + "v0");
  for (int k = 1; k < 14; ++k) EXPECT_EQ(values[k], valueOfColumn(k)) << k;
  EXPECT_EQ(values[14], "");
}

TEST_F(DetailValues, HeaderRowGivesTheColumnNumbers) {
  const auto values = detailValues(table, 0);
  EXPECT_EQ(values[0], std::string(kHeaderLead) + "1");
  for (int k = 1; k < 14; ++k) EXPECT_EQ(values[k], std::to_string(k + 1)) << k;
  EXPECT_EQ(values[14], "");
}

TEST_F(DetailValues, RowWithoutDataEmptiesEveryValue) {
  // Nothing was stored in this row, so the header value is the lead text with no name after it.
  const auto values = detailValues(table, 2999);
  EXPECT_EQ(values[0], kHeaderLead);
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(values[k], "") << k;
}

TEST_F(DetailValues, RowMinusOneIsAListIndexError) {
  expectListIndexError([&] { detailValues(table, -1); }, -1);
}

// The release on detail row r2 writes line r2, then line r2 + 14 * group.
TEST(DetailRowTitle, TwoStepsOverAFortyTwoLineTitleFile) {
  // The highest line a 42-line list can give is 41, reached by "B" with row 13: 13 + 14 * 2 = 41.
  const DescriptionList titles = numberedLines(42);
  const struct {
    const char* letter;
    int detailRow;
    int groupLine;
  } cases[] = {
      {"", 0, 0},   {"A", 0, 14}, {"B", 0, 28},  {"", 13, 13},  {"B", 13, 41},
      {"", 14, 14}, {"", 15, 15}, {"A", 14, 28}, {"A", 15, 29},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " row " + std::to_string(c.detailRow));
    EXPECT_EQ(detailRowUngroupedTitle(titles, c.detailRow), lineText(c.detailRow));
    EXPECT_EQ(detailRowTitle(titles, c.letter, c.detailRow), lineText(c.groupLine));
  }
}

TEST(DetailRowTitle, GroupTwoRowsFourteenAndFifteenFailAtTheSecondStep) {
  const DescriptionList titles = numberedLines(42);
  EXPECT_EQ(detailRowUngroupedTitle(titles, 14), lineText(14));
  expectListIndexError([&] { detailRowTitle(titles, "B", 14); }, 42);
  EXPECT_EQ(detailRowUngroupedTitle(titles, 15), lineText(15));
  expectListIndexError([&] { detailRowTitle(titles, "B", 15); }, 43);
}

TEST(DetailRowTitle, EmptyTitleListOrNoRowFailsAtTheFirstStep) {
  expectListIndexError([] { detailRowUngroupedTitle(DescriptionList(), 3); }, 3);
  expectListIndexError([] { detailRowUngroupedTitle(numberedLines(42), -1); }, -1);
}

TEST(DetailRowTitle, ReadsTheFortyFourLineFilesExtraLinesInGroupTwo) {
  // Two more lines make 42 and 43 valid, so the same calls that fail on 42 lines succeed here.
  const DescriptionList titles = numberedLines(44);
  EXPECT_EQ(detailRowTitle(titles, "B", 14), lineText(42));
  EXPECT_EQ(detailRowTitle(titles, "B", 15), lineText(43));
}

}  // namespace
}  // namespace kordela
