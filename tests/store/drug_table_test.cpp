/*
 * Checks a table that stores more cells than it shows. Preparation gives 14 columns and 3,000
 * rows, with row 0 as the header; writes outside that shape are kept but not reported, and stored
 * rows come into view when the row count grows. The cases write through setCell, setRow or
 * takeRows, read back through cell, and compare the observer's list of events, so the order and
 * the row ranges of the reports count. Negative rows and refused storage must leave the table as
 * it was.
 */
#include "store/drug_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace kordela {
namespace {

// Turns each report into a line of text, so that a test can compare the number, order and
// arguments of the reports in one go.
struct RecordingObserver : DrugTable::Observer {
  std::vector<std::string> events;
  void cellChanged(int column, int row) override {
    events.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
  }
  void rowsChanged(int first, int last) override {
    events.push_back("rows " + std::to_string(first) + "-" + std::to_string(last));
  }
};

class DrugTableTest : public ::testing::Test {
 protected:
  // Each test starts from a prepared table, and observers are set only later, so their lists hold
  // nothing from the preparation.
  DrugTableTest() { table.prepare(); }
  DrugTable table;
};

TEST_F(DrugTableTest, PreparationGivesTheShapeAndTheHeaderRow) {
  EXPECT_EQ(table.columnCount(), 14);
  EXPECT_EQ(table.rowCount(), 3000);
  for (int c = 0; c < 14; ++c) EXPECT_EQ(table.cell(c, 0), std::to_string(c + 1));
  EXPECT_EQ(table.cell(0, 1), "");
  EXPECT_EQ(table.cell(13, 2999), "");
  EXPECT_EQ(table.cell(14, 5), "");  // column 14 is never written
}

TEST_F(DrugTableTest, CellsKeepTheirBytesAndNeighbours) {
  table.setCell(3, 7, "Paracetamolum");
  // The length 3 is given because the text holds a zero byte, at which a plain literal would end.
  table.setCell(2, 7, std::string("a\0\xB3", 3));
  table.setCell(4, 7, "x");
  table.setCell(3, 7, "Ibu");  // shorter than before, in the middle of the row
  EXPECT_EQ(table.cell(2, 7), std::string("a\0\xB3", 3));
  EXPECT_EQ(table.cell(3, 7), "Ibu");
  EXPECT_EQ(table.cell(4, 7), "x");
  table.setCell(3, 7, "");
  EXPECT_EQ(table.cell(3, 7), "");
  EXPECT_EQ(table.cell(4, 7), "x");
}

TEST_F(DrugTableTest, CellsBeyondTheTableAreStoredButNotReported) {
  RecordingObserver observer;
  table.setObserver(&observer);
  table.setCell(0, 3000, "past the last row");
  table.setCell(20, 5, "past the last column");
  table.setRow(1'000'000, {"far"});
  EXPECT_EQ(table.cell(0, 3000), "past the last row");
  EXPECT_EQ(table.cell(20, 5), "past the last column");
  EXPECT_EQ(table.cell(0, 1'000'000), "far");
  EXPECT_TRUE(observer.events.empty());

  table.setCell(1, 2999, "last");
  table.setRow(2, {"a", "b"});
  EXPECT_EQ(observer.events, (std::vector<std::string>{"cell 1,2999", "rows 2-2"}));
}

TEST_F(DrugTableTest, GrowingBringsStoredRowsIntoViewAndNeverShrinks) {
  RecordingObserver observer;
  table.setObserver(&observer);
  // Row 4000 is stored unseen and unreported; the growth to 4,344 rows then reports 3000-4343, the
  // rows that came into view.
  table.setRow(4000, {"A4000"});
  table.growRowCount(4344);
  EXPECT_EQ(table.rowCount(), 4344);
  EXPECT_EQ(table.cell(0, 4000), "A4000");
  table.growRowCount(3000);  // smaller: nothing changes
  table.growRowCount(4344);
  table.setCell(1, 4343, "now in view");
  EXPECT_EQ(table.rowCount(), 4344);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"rows 3000-4343", "cell 1,4343"}));
}

TEST_F(DrugTableTest, ANegativeRowFailsAndChangesNothing) {
  table.setCell(0, 1, "kept");
  for (const auto& access :
       {std::function<void()>([&] { table.cell(0, -1); }), std::function<void()>([&] { table.setCell(0, -1, "x"); }),
        std::function<void()>([&] { table.setRow(-3, {"x"}); })}) {
    try {
      access();
      ADD_FAILURE() << "no error";
    } catch (const ListIndexError& e) {
      // The expected prefix ends with the minus sign, so the message must name the negative row,
      // here -1 or -3.
      EXPECT_TRUE(std::string(e.what()).starts_with("List index out of bounds (-"));
    }
  }
  EXPECT_EQ(table.cell(0, 1), "kept");
}

TEST_F(DrugTableTest, SetRowReplacesAllFourteenCells) {
  for (int c = 0; c < 14; ++c) table.setCell(c, 4, "old");
  // Three values are given; the other eleven cells become empty rather than keep "old".
  table.setRow(4, {"A1", "", "Ibuprofenum"});
  EXPECT_EQ(table.cell(0, 4), "A1");
  EXPECT_EQ(table.cell(1, 4), "");
  EXPECT_EQ(table.cell(2, 4), "Ibuprofenum");
  EXPECT_EQ(table.cell(13, 4), "");
}

// A row's cells are packed with 16-bit ends up to 64 KiB of text and 32-bit
// ends beyond; a change that crosses the limit either way keeps every cell.
TEST_F(DrugTableTest, RowsKeepTheirCellsAcrossTheShortRowLimit) {
  // With "a" and "z" the row holds 1 + 65,533 + 1 = 65,535 bytes, the most that a 16-bit end can
  // express.
  const std::string nearLimit(65'535 - 2, 'n');
  table.setRow(9, {"a", nearLimit, "", "", "", "", "", "", "", "", "", "", "", "z"});
  table.setCell(5, 9, "x");  // 65,536 bytes: the ends widen
  EXPECT_EQ(table.cell(0, 9), "a");
  EXPECT_EQ(table.cell(1, 9), nearLimit);
  EXPECT_EQ(table.cell(5, 9), "x");
  EXPECT_EQ(table.cell(13, 9), "z");
  table.setCell(2, 9, table.cell(1, 9));  // text from the row itself
  EXPECT_EQ(table.cell(2, 9), nearLimit);
  // This leaves 1 + 65,533 + 1 + 1 = 65,536 bytes, still one too many; only the next call brings
  // the row down to 3.
  table.setCell(1, 9, "");
  table.setCell(2, 9, "");  // short again
  EXPECT_EQ(table.cell(0, 9), "a");
  EXPECT_EQ(table.cell(2, 9), "");
  EXPECT_EQ(table.cell(5, 9), "x");
  EXPECT_EQ(table.cell(13, 9), "z");
}

TEST_F(DrugTableTest, TakenRowsReplaceTheirRowsAndKeepTheRest) {
  for (int row = 1; row <= 3; ++row) table.setCell(4, row, "old");
  table.setCell(0, 3001, "beyond");
  RecordingObserver observer;
  table.setObserver(&observer);
  std::vector<PackedRow> rows;
  rows.emplace_back(PackedRow::Cells{"new 1"});
  // An empty packed row still replaces its row, so "old" in row 2 goes, while row 3, past the two
  // taken, keeps it.
  rows.emplace_back(PackedRow::Cells{});
  table.takeRows(1, std::move(rows));
  EXPECT_EQ(table.cell(0, 1), "new 1");
  EXPECT_EQ(table.cell(4, 1), "");
  EXPECT_EQ(table.cell(4, 2), "");
  EXPECT_EQ(table.cell(4, 3), "old");
  EXPECT_EQ(table.rowCount(), 3000);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"rows 1-2"}));

  observer.events.clear();
  std::vector<PackedRow> longList(3005);
  // Taken from row 1 on, index 3000 lands in row 3001, where it replaces "beyond".
  longList[3000] = PackedRow(PackedRow::Cells{"row 3001"});
  table.takeRows(1, std::move(longList));
  EXPECT_EQ(table.cell(0, 3001), "row 3001");
  EXPECT_EQ(table.cell(0, 3005), "");
  EXPECT_EQ(table.rowCount(), 3000);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"rows 1-2999"})) << "only rows in view are reported";
}

// Rows that cannot be held change neither the cells nor the row count; rows
// that can are in place before the growth shows them.
TEST_F(DrugTableTest, TakenRowsGrowTheTableInTheSameStepOrNotAtAll) {
  table.setCell(0, 1, "old");
  RecordingObserver observer;
  table.setObserver(&observer);
  {
    // The limit ends with this block, so that the second attempt below can succeed.
    ScopedRowStorageLimit limit(3000);
    EXPECT_THROW(table.takeRows(1, std::vector<PackedRow>(3100), 3101), std::bad_alloc);
  }
  EXPECT_EQ(table.rowCount(), 3000);
  EXPECT_EQ(table.cell(0, 1), "old");
  EXPECT_TRUE(observer.events.empty());

  std::vector<PackedRow> rows(3100);
  rows[3099] = PackedRow(PackedRow::Cells{"row 3100"});
  table.takeRows(1, std::move(rows), 3101);
  EXPECT_EQ(table.rowCount(), 3101);
  EXPECT_EQ(table.cell(0, 1), "");
  EXPECT_EQ(table.cell(0, 3100), "row 3100");
  // Rows already in view are reported first, then the growth reports rows 3000 to 3100.
  EXPECT_EQ(observer.events, (std::vector<std::string>{"rows 1-2999", "rows 3000-3100"}));
}

}  // namespace
}  // namespace kordela
