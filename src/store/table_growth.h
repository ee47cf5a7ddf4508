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

// When the source holds more medicines than the table's medicine rows, offers
// to grow the table to hold them all. Yes: the row count becomes at least
// medicines + 1 (the header row and one row per medicine). No, or medicines
// that fit: the table stays as it is. Returns whether the table grew.
bool offerTableGrowth(DrugTable& table, Prompter& prompter, MedicineSource source, int medicines);

}  // namespace kordela
