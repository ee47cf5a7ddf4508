#include "lookup/detail_rows.h"

#include "lookup/description_list.h"
#include "lookup/section.h"
#include "store/drug_table.h"

namespace kordela {

std::array<std::string_view, 14> detailLabelColumn() {
  return {"  Nr kol.", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13", "14"};
}

DetailColumn detailValues(const DrugTable& table, int row) {
  DetailColumn column;
  // Column 14 lies past the table's last column and reads as empty text.
  for (int k = 1; k <= 14; ++k) column.values[k] = table.cell(k, row);
  column.heading = std::string("  Dane dla leku z wybranego wiersza Nr - ").append(table.cell(0, row));
  return column;
}

const std::string& detailRowUngroupedTitle(const DescriptionList& titles, int detailRow) {
  return titles.at(detailRow);
}

const std::string& detailRowTitle(const DescriptionList& titles, std::string_view sectionLetter, int detailRow) {
  return columnTitle(titles, sectionLetter, detailRow);
}

}  // namespace kordela
