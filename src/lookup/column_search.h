#pragma once

#include <string>
#include <string_view>

namespace kordela {

class DrugTable;

// Scans the medicine rows 1 to rowCount-1 from the top for the first whose
// cell in `column` begins with `text` (letters a to z without regard to case,
// every other byte exactly). Sets `sectionLetter` from column 0 of every row
// examined. Returns the matching row, or 0 when none matches.
int findFirstMatch(const DrugTable& table, int column, std::string_view text,
                   std::string& sectionLetter);

}  // namespace kordela
