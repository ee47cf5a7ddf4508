/*
 * Works out the row count a table needs for a number of medicines, asks the user when that is more
 * than it has, and applies the answer.
 */
#include "store/table_growth.h"

#include "platform/text.h"
#include "store/drug_table.h"
#include "store/messages.h"
#include "store/prompter.h"

namespace kordela {

std::string tableGrowthQuestion(MedicineSource source, int medicines, int medicineRows) {
  const auto pattern = source == MedicineSource::List ? messages::kGrowListTable : messages::kGrowLoadedTable;
  return fillIn(pattern, {std::to_string(medicines), std::to_string(medicineRows),
                          polishNounForm(medicines, messages::kPositions)});
}

int askTableGrowth(const DrugTable& table, Prompter& prompter, MedicineSource source, int medicines) {
  const int medicineRows = table.rowCount() - 1;
  // A table of 101 rows has 100 medicine rows: 100 medicines fit unasked, 120 give 121 on Yes.
  if (medicines <= medicineRows) return table.rowCount();
  if (!prompter.recommend(tableGrowthQuestion(source, medicines, medicineRows))) return table.rowCount();
  return medicines + 1;
}

bool offerTableGrowth(DrugTable& table, Prompter& prompter, MedicineSource source, int medicines) {
  const int before = table.rowCount();
  // The row counts before and after tell whether the table grew, since askTableGrowth returns a
  // count on No as well.
  table.growRowCount(askTableGrowth(table, prompter, source, medicines));
  return table.rowCount() != before;
}

}  // namespace kordela
