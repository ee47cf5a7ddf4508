/*
 * Checks when the user is asked to enlarge the table, how the question reads and what the answer
 * changes. One test compares whole question texts. The other takes each case through asking alone,
 * then through the offer that resizes, on the same table.
 */
#include "store/table_growth.h"

#include <gtest/gtest.h>

#include "platform/cp1250.h"
#include "store/drug_table.h"
#include "support/fake_prompter.h"

namespace kordela {
namespace {

// The noun after the count takes its Polish form; after "do" it stays "pozycji".
TEST(TableGrowthTest, QuestionsNameTheCountsInDecimal) {
  EXPECT_EQ(tableGrowthQuestion(MedicineSource::List, 4343, 2999),
            " Lista ma 4343 pozycje, a tabela mieści 2999. Powiększyć tabelę do 4343 pozycji?"_cp1250);
  // 4312 ends in 2, yet its last two digits are 12, so it takes "pozycji", while 4343 takes
  // "pozycje".
  EXPECT_EQ(tableGrowthQuestion(MedicineSource::List, 4312, 2999),
            " Lista ma 4312 pozycji, a tabela mieści 2999. Powiększyć tabelę do 4312 pozycji?"_cp1250);
  EXPECT_EQ(tableGrowthQuestion(MedicineSource::RecordFile, 12000, 4343),
            " Plik Tavrin.Tbx ma 12000 pozycji, a tabela mieści 4343. Powiększyć tabelę do 12000 pozycji?"_cp1250);
}

// No answer given stands for Enter: the default button, Yes.
TEST(TableGrowthTest, AskedOnlyForMoreMedicinesThanRowsAndOnlyNoKeepsTheTable) {
  struct Case {
    int medicines;
    std::deque<bool> answers;
    bool asked;
    int rowCount;
  };
  // One row stays beyond the medicines: 3000 rows hold 2999, so 2999 asks nothing and 3000 needs
  // 3001 rows.
  for (const Case& c : {Case{2999, {true}, false, 3000}, Case{3000, {}, true, 3001}, Case{3000, {false}, true, 3000},
                        Case{3000, {true}, true, 3001}, Case{4343, {true}, true, 4344}}) {
    SCOPED_TRACE(c.medicines);
    DrugTable table;
    table.prepare();
    test::FakePrompter asked;
    asked.offerAnswers = c.answers;
    EXPECT_EQ(askTableGrowth(table, asked, MedicineSource::List, c.medicines), c.rowCount);
    EXPECT_EQ(table.rowCount(), 3000) << "asking changes nothing";
    // A second prompter, because the first has already used up its answer.
    test::FakePrompter user;
    user.offerAnswers = c.answers;
    EXPECT_EQ(offerTableGrowth(table, user, MedicineSource::List, c.medicines), c.rowCount > 3000);
    EXPECT_EQ(user.log.size(), c.asked ? 1U : 0U);
    EXPECT_EQ(table.rowCount(), c.rowCount);
  }
}

}  // namespace
}  // namespace kordela
