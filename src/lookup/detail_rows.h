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
// Rows 1 to 14 are views into the table, valid until it changes, so that a
// huge value is not copied on every press.
struct DetailColumn {
  std::string heading;
  std::array<std::string_view, 15> values;  // values[0] unused: row 0 is the heading
  std::string_view operator[](std::size_t k) const noexcept { return k == 0 ? heading : values[k]; }
  static constexpr std::size_t size() noexcept { return 15; }
};
// ListIndexError for a negative row.
DetailColumn detailValues(const DrugTable& table, int row);

// A release on detail row `detailRow` writes the description box twice, in
// this order: first line `detailRow` of the title list, whatever the group,
// then the row's title for the current group (line detailRow + 14 * group).
// Each throws ListIndexError for a line the list lacks, so when the second
// fails the box keeps the first text.
const std::string& detailRowUngroupedTitle(const DescriptionList& titles, int detailRow);
const std::string& detailRowTitle(const DescriptionList& titles, std::string_view sectionLetter, int detailRow);

}  // namespace kordela
