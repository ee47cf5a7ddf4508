/*
 * Puts at most one question before a save: first whether an empty table may replace stored
 * records, otherwise whether a table with fewer rows than the last load read may be saved.
 */
#include "store/save_losses.h"

#include <string>

#include "platform/text.h"
#include "store/drug_table.h"
#include "store/messages.h"
#include "store/prompter.h"
#include "store/record_store.h"

namespace kordela {
namespace {

bool holdsNoMedicine(const DrugTable& table) {
  for (int row = 1; row < table.rowCount(); ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column)
      if (!table.cell(column, row).empty()) return false;
  return true;
}

}  // namespace

bool agreeToSaveLosses(const DrugTable& table, const RecordStore& store, Prompter& prompter) {
  if (holdsNoMedicine(table)) {
    if (const int stored = RecordStore::storedMedicines(); stored > 0)
      return prompter.offer(fillIn(messages::kSaveEmptyTable, {std::to_string(stored)}));
  }
  const int shown = table.rowCount() - 1;
  // With a row count of 101 the table shows 100 medicines: 120 loaded records bring the question,
  // 100 do not.
  if (store.loadedRecords() > shown)
    return prompter.offer(
        fillIn(messages::kSaveFewerRows, {std::to_string(shown), std::to_string(store.loadedRecords())}));
  return true;
}

}  // namespace kordela
