#pragma once

#include <string>
#include <string_view>

#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace kordela::test {

inline constexpr std::uintmax_t kSavedSize = 2999 * 1034;  // 3,100,966 bytes

// One record whose first two fields hold `first` and `second`.
inline std::string recordOf(std::string_view first, std::string_view second = "") {
  TDrugRecord record = TDrugRecord::empty();
  record.setField(0, first);
  record.setField(1, second);
  return std::string(record.bytes.data(), record.bytes.size());
}

// Rows 1 to `count` get "<tag><row>" and "Nazwa <row>".
inline void fillRows(DrugTable& table, int count, std::string_view tag) {
  for (int r = 1; r <= count; ++r) {
    table.setCell(0, r, std::string(tag) + std::to_string(r));
    table.setCell(1, r, "Nazwa " + std::to_string(r));
  }
}

// The bytes a completed save of `table` leaves in "Tavrin.Tbx", saved in a
// folder of its own.
inline std::string savedBytes(DrugTable& table) {
  TempDir other;
  ScopedCurrentDir there(other.path());
  RecordStore scratch;
  FakePrompter quiet;
  scratch.openAtStartup(quiet, quiet);
  scratch.save(table, quiet);
  return readFile("Tavrin.Tbx");
}

}  // namespace kordela::test
