#pragma once

#include <string>

namespace kordela {

class DrugTable;
class Prompter;

// What holds the medicines that may not fit the table.
enum class MedicineSource {
  List,        // a list being imported: its lines
  RecordFile,  // the record file being loaded: its records
};

// The question whether to let the table show `medicines` medicine rows where
// it now shows `medicineRows`, in Windows-1250.
std::string tableGrowthQuestion(MedicineSource source, int medicines, int medicineRows);

// When the source holds more medicines than the table's medicine rows,
// recommends growing the table to hold them all (Enter takes it), and returns
// the row count the table is to have: medicines + 1 (the header row and one
// row per medicine) on Yes, its own row count on No or Escape and for
// medicines that fit. The table is not changed, so that the growth can come in
// one step with the rows.
int askTableGrowth(const DrugTable& table, Prompter& prompter, MedicineSource source, int medicines);

// askTableGrowth, then the growth at once, for medicines already in the
// table. Returns whether the table grew.
bool offerTableGrowth(DrugTable& table, Prompter& prompter, MedicineSource source, int medicines);

}  // namespace kordela
