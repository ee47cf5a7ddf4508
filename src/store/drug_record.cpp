/*
 * Turns packed table rows into fixed-size disk records and back. Both encoders write through
 * setField and decodedRow reads through field, so cutting, padding and the length limit are
 * handled in those two methods.
 */
#include "store/drug_record.h"

#include <algorithm>
#include <cstring>

#include "store/drug_table.h"

namespace kordela {

TDrugRecord TDrugRecord::empty() {
  TDrugRecord record;
  record.bytes.fill(' ');
  for (std::size_t offset : kOffset) record.bytes[offset] = 0;
  return record;
}

// Column 0 holds 10 bytes: a 12-byte text is stored as length 10 and its first ten bytes, "abc" as
// length 3, the text and seven blanks. The blanks also wipe what an earlier, longer value left.
void TDrugRecord::setField(int column, std::string_view text) {
  const std::size_t length = std::min(text.size(), kCapacity[column]);
  char* field = bytes.data() + kOffset[column];
  field[0] = static_cast<char>(length);
  if (length > 0) std::memcpy(field + 1, text.data(), length);  // an empty cell's view may be null
  std::memset(field + 1 + length, ' ', kCapacity[column] - length);
}

std::string_view TDrugRecord::field(int column) const {
  const char* field = bytes.data() + kOffset[column];
  // Without the unsigned cast, a length such as 200 could turn negative, then huge, and read as
  // the full capacity.
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(field[0]), kCapacity[column]);
  return {field + 1, length};
}

bool TDrugRecord::holdsAValue() const noexcept {
  return std::any_of(kOffset.begin(), kOffset.end(), [this](std::size_t offset) { return bytes[offset] != 0; });
}

void encodeRow(const DrugTable& table, int row, TDrugRecord& out) {
  for (int column = 0; column < TDrugRecord::kFields; ++column) out.setField(column, table.cell(column, row));
}

TDrugRecord encodedRecord(const PackedRow& row) {
  TDrugRecord record;
  for (int column = 0; column < TDrugRecord::kFields; ++column) record.setField(column, row.cell(column));
  return record;
}

PackedRow decodedRow(const TDrugRecord& record) {
  PackedRow::Cells cells;
  for (int column = 0; column < TDrugRecord::kFields; ++column) cells[column] = record.field(column);
  // The cells still point into the record; PackedRow copies them, so the result may outlive it.
  return PackedRow(cells);
}

}  // namespace kordela
