#include "lookup/folded_columns.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/cp1250.h"
#include "platform/text.h"
#include "store/drug_table.h"

namespace kordela {
namespace {

// The folded copy must answer as folding each cell and looking for the text
// in it would: over random cells and texts of a few bytes (NULs and Polish
// letters among them), any range of rows, both ways. Cells are long enough
// to be scanned eight bytes at a time and cut at every length around it.
TEST(FoldedColumns, AnswersAsFoldingEachCellWould) {
  const std::string bytes = std::string("abAB \0", 6) + "łŁ"_cp1250;
  std::minstd_rand random(21);
  const auto randomText = [&](std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += bytes[random() % bytes.size()];
    return text;
  };
  constexpr int kRows = 40;
  for (int round = 0; round < 50; ++round) {
    DrugTable table;
    table.prepare();
    for (int row = 1; row <= kRows; ++row) table.setCell(3, row, randomText(random() % 20));
    FoldedColumns folded;
    folded.rebuild(table);
    for (int search = 0; search < 40; ++search) {
      const std::string text = upperCaseAsciiLetters(randomText(1 + random() % 4));
      const int first = 1 + static_cast<int>(random() % kRows);
      const int last = first + static_cast<int>(random() % (kRows + 5 - first));
      int expectedFirst = 0;
      int expectedLast = 0;
      for (int row = first; row <= std::min(last, DrugTable::kRows - 1); ++row) {
        if (upperCaseAsciiLetters(table.cell(3, row)).find(text) == std::string::npos) continue;
        if (expectedFirst == 0) expectedFirst = row;
        expectedLast = row;
      }
      SCOPED_TRACE(testing::PrintToString(text) + " in rows " + std::to_string(first) + " to " + std::to_string(last));
      ASSERT_EQ(folded.firstContaining(3, text, first, last), expectedFirst);
      ASSERT_EQ(folded.lastContaining(3, text, first, last), expectedLast);
    }
  }
}

}  // namespace
}  // namespace kordela
