#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "store/packed_row.h"

namespace kordela {

class DrugTable;

// One medicine row on disk: fourteen length-prefixed fields (a length byte,
// then the field's capacity in bytes, blank after the value), 1034 bytes.
// Field k holds table column k - 1.
struct TDrugRecord {
  static constexpr std::size_t kSize = 1034;
  static constexpr int kFields = 14;
  static constexpr std::array<std::size_t, kFields> kCapacity{10,  100, 255, 100, 20,  10, 10,
                                                              255, 10,  10,  10,  200, 20, 10};
  static constexpr std::array<std::size_t, kFields> kOffset = [] {
    std::array<std::size_t, kFields> offsets{};
    std::size_t at = 0;
    for (int k = 0; k < kFields; ++k) {
      offsets[k] = at;
      at += kCapacity[k] + 1;
    }
    return offsets;
  }();

  std::array<char, kSize> bytes;

  // A record of blanks with every length byte zero: an empty row.
  static TDrugRecord empty();
  // Field index 0..13 (table column). Longer texts are cut to the capacity.
  void setField(int column, std::string_view text);
  // The value of a field; a damaged length byte above the capacity reads as the capacity.
  std::string_view field(int column) const;
  // Whether any field holds a value (a length byte above 0).
  bool holdsAValue() const noexcept;
};
static_assert(TDrugRecord::kOffset[13] + 11 == TDrugRecord::kSize);

static_assert(sizeof(TDrugRecord) == TDrugRecord::kSize, "records lie in files and arrays without gaps");

// Encodes table row `row` (columns 0 to 13) into `out`.
void encodeRow(const DrugTable& table, int row, TDrugRecord& out);
// The record of a row built apart from the table, as encodeRow makes it.
TDrugRecord encodedRecord(const PackedRow& row);
// The table row that `record` holds: field k in column k - 1.
PackedRow decodedRow(const TDrugRecord& record);

// The bytes of consecutive records, as the record file reads and writes them.
inline std::span<char> recordBytes(std::span<TDrugRecord> records) {
  return {reinterpret_cast<char*>(records.data()), records.size() * TDrugRecord::kSize};
}
inline std::span<const char> recordBytes(std::span<const TDrugRecord> records) {
  return {reinterpret_cast<const char*>(records.data()), records.size() * TDrugRecord::kSize};
}

}  // namespace kordela
