/*
 * Words the warning for a list longer than the table: 120 lines for 100 rows name the entries from
 * 101 on.
 */
#include "import/list_overflow.h"

namespace kordela {

// The literals break after \x9C and \xEA because the "c" or "d" that follows would be read as
// another hex digit.
std::optional<std::string> listOverflowMessage(int linesRead, int medicineRows) {
  if (linesRead <= medicineRows) return std::nullopt;
  // Windows-1250: "mieści", "będą".
  return " Lista ma " + std::to_string(linesRead) + " pozycji, a tabela mie\x9C" "ci " +
         std::to_string(medicineRows) + " - pozycje od " + std::to_string(medicineRows + 1) +
         "-nej nie b\xEA" "d\xB9 pokazane, wyszukiwane ani zapisane";
}

}  // namespace kordela
