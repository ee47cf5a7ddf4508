#pragma once

#include <string>
#include <string_view>

namespace kordela {

class DrugTable;

// Whether a cell begins with the search text: the letters a to z count
// without regard to case, every other byte must be equal. A cell shorter
// than the text never matches; the empty text matches every cell.
bool matchesSearchText(std::string_view cell, std::string_view text) noexcept;

// Scans the medicine rows 1 to rowCount-1 from the top for the first whose
// cell in `column` matches `text`. Leaves `sectionLetter` as the section
// letter of the last row examined: the matching row, or the last row when
// none matches. Returns the matching row, or 0 when none matches.
int findFirstMatch(const DrugTable& table, int column, std::string_view text,
                   std::string& sectionLetter);

}  // namespace kordela
