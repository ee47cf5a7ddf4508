#include "store/table_growth.h"

#include "platform/prompter.h"
#include "store/drug_table.h"

namespace kordela {

std::string tableGrowthQuestion(MedicineSource source, int medicines, int medicineRows) {
  const std::string count = std::to_string(medicines);
  const char* const subject = source == MedicineSource::List ? " Lista ma " : " Plik Tavrin.Tbx ma ";
  // Windows-1250: "mieści", "Powiększyć tabelę".
  return subject + count +
         " pozycji, a tabela mie\x9C"
         "ci " +
         std::to_string(medicineRows) + ". Powi\xEAkszy\xE6 tabel\xEA do " + count + " pozycji?";
}

bool offerTableGrowth(DrugTable& table, Prompter& prompter, MedicineSource source, int medicines) {
  const int medicineRows = table.rowCount() - 1;
  if (medicines <= medicineRows) return false;
  if (!prompter.offer(tableGrowthQuestion(source, medicines, medicineRows))) return false;
  table.growRowCount(medicines + 1);
  return true;
}

}  // namespace kordela
