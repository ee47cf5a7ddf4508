// One keystroke in the search edit: a scan of the drug table for the first
// row whose value in the search column begins with the typed text.
#include <benchmark/benchmark.h>

#include <string>

#include "lookup/column_search.h"
#include "store/drug_table.h"

namespace {

using kordela::DrugTable;

// Every medicine row filled with values of realistic length, each column-1
// value beginning with "Lek", so a text beginning "Lek" is compared past its
// first byte on every row.
const DrugTable& fullTable() {
  static const DrugTable table = [] {
    DrugTable filled;
    filled.prepare();
    for (int row = 1; row < DrugTable::kRows; ++row) {
      const std::string number = std::to_string(row);
      filled.setCell(0, row, (row % 3 == 0 ? "B" : "A") + number);
      filled.setCell(1, row, "Lek " + number + " tabl. powl. 20 mg");
      for (int column = 2; column < DrugTable::kColumns; ++column)
        filled.setCell(column, row, "wartosc " + std::to_string(column) + " / " + number);
    }
    return filled;
  }();
  return table;
}

void scan(benchmark::State& state, const char* text, int expectedRow) {
  const DrugTable& table = fullTable();
  std::string sectionLetter;
  for (auto _ : state) {
    const int row = kordela::findFirstMatch(table, 1, text, sectionLetter);
    benchmark::DoNotOptimize(row);
    benchmark::DoNotOptimize(sectionLetter);
    if (row != expectedRow) state.SkipWithError("unexpected row");
  }
}

// The worst keystroke: every one of the 2999 rows is examined.
void BM_FullScanNoMatch(benchmark::State& state) { scan(state, "xyz", 0); }
// No match either, but each row agrees on the first four bytes.
void BM_FullScanNoMatchLongCommonPrefix(benchmark::State& state) { scan(state, "lek 9999", 0); }
void BM_FirstRowMatch(benchmark::State& state) { scan(state, "lek 1 ", 1); }

}  // namespace

BENCHMARK(BM_FullScanNoMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScanNoMatchLongCommonPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstRowMatch)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
