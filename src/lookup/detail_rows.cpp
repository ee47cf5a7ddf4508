/*
 * Gathers the texts of the detail grid and its description box: constant labels, one table row's
 * values, and titles from a list. The grouped title is left to columnTitle.
 */
#include "lookup/detail_rows.h"

#include "lookup/description_list.h"
#include "lookup/messages.h"
#include "lookup/section.h"
#include "store/drug_table.h"

namespace kordela {

std::array<std::string_view, 14> detailLabelColumn() { return messages::kDetailLabels; }

DetailColumn detailValues(const DrugTable& table, int row) {
  DetailColumn column;
  // Column 14 lies past the table's last column and reads as empty text.
  for (int k = 1; k <= 14; ++k) column.values[k] = table.cell(k, row);
  column.heading = std::string(messages::kDetailHeading).append(table.cell(0, row));
  return column;
}

const std::string& detailRowUngroupedTitle(const DescriptionList& titles, int detailRow) {
  return titles.at(detailRow);
}

const std::string& detailRowTitle(const DescriptionList& titles, std::string_view sectionLetter, int detailRow) {
  return columnTitle(titles, sectionLetter, detailRow);
}

}  // namespace kordela
