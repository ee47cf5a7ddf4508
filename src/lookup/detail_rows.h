#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kordela {

class DrugTable;

// Detail grid column 0: row 0 "  Nr kol.", rows 1 to 13 " 2" to "14".
std::array<std::string_view, 14> detailLabelColumn();

// Detail grid column 1, rows 0 to 14, for table row `row`: row 0 is
// "  Dane dla leku z wybranego wiersza Nr - " and the row's first value, row k
// the value of table column k (row 14 reads table column 14, always empty).
// ListIndexError for a negative row.
std::array<std::string, 15> detailValues(const DrugTable& table, int row);

}  // namespace kordela
