#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kordela {

class DescriptionList;
class DrugTable;

// Detail grid column 0: row 0 "  Nr kol.", rows 1 to 13 " 2" to "14".
std::array<std::string_view, 14> detailLabelColumn();

// Detail grid column 1, rows 0 to 14, for table row `row`: row 0 is
// "  Dane dla leku z wybranego wiersza Nr - " and the row's first value, row k
// the value of table column k (row 14 reads table column 14, always empty).
// ListIndexError for a negative row.
std::array<std::string, 15> detailValues(const DrugTable& table, int row);

// A release on detail row `detailRow` writes the description box twice, in
// this order: first line `detailRow` of the title list, whatever the group,
// then the row's title for the current group (line detailRow + 14 * group).
// Each throws ListIndexError for a line the list lacks, so when the second
// fails the box keeps the first text.
const std::string& detailRowUngroupedTitle(const DescriptionList& titles, int detailRow);
const std::string& detailRowTitle(const DescriptionList& titles, std::string_view sectionLetter,
                                  int detailRow);

}  // namespace kordela
