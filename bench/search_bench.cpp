// One keystroke in the search edit: a scan of the drug table for the first
// row whose value in the search column begins with the typed text, or holds
// it anywhere when it begins with "*" (through the folded copy of the
// columns, which is made at import and load).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "lookup/column_search.h"
#include "lookup/folded_columns.h"
#include "store/drug_table.h"

namespace {

using kordela::DrugTable;

// Every medicine row filled with values of realistic length, each column-1
// value beginning with "Lek", so a text beginning "Lek" is compared past its
// first byte on every row.
DrugTable filledTable(int rowCount) {
  DrugTable filled;
  filled.prepare();
  filled.growRowCount(rowCount);
  for (int row = 1; row < rowCount; ++row) {
    const std::string number = std::to_string(row);
    filled.setCell(0, row, (row % 3 == 0 ? "B" : "A") + number);
    filled.setCell(1, row, "Lek " + number + " tabl. powl. 20 mg");
    for (int column = 2; column < DrugTable::kColumns; ++column)
      filled.setCell(column, row, "wartosc " + std::to_string(column) + " / " + number);
  }
  return filled;
}

const DrugTable& fullTable() {
  static const DrugTable table = filledTable(DrugTable::kRows);
  return table;
}

// A table grown to 5,000 medicine rows.
const DrugTable& grownTable() {
  static const DrugTable table = filledTable(5001);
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

// The worst next match (Enter or F3): every one of 5,000 rows examined once
// round, from the middle of the table.
void BM_NextMatchNoMatchOver5000Rows(benchmark::State& state) {
  const DrugTable& table = grownTable();
  std::string sectionLetter;
  for (auto _ : state) {
    const int row = kordela::findNextMatch(table, 1, "lek 9999", 2500, kordela::ScanDirection::Down, sectionLetter);
    benchmark::DoNotOptimize(row);
    benchmark::DoNotOptimize(sectionLetter);
    if (row != 0) state.SkipWithError("unexpected row");
  }
}

// The worst keystroke over a table grown to 5,000 rows.
void BM_FullScanNoMatchOver5000Rows(benchmark::State& state) {
  const DrugTable& table = grownTable();
  std::string sectionLetter;
  for (auto _ : state) {
    const int row = kordela::findFirstMatch(table, 1, "lek 9999", sectionLetter);
    benchmark::DoNotOptimize(row);
    if (row != 0) state.SkipWithError("unexpected row");
  }
}

// A keystroke of the search inside values over 5,000 rows that finds nothing:
// the scan stops at each of the text's rarest byte in the column.
void insideScan(benchmark::State& state, const char* typed) {
  const DrugTable& table = grownTable();
  kordela::FoldedColumns folded;
  folded.rebuild(table);
  std::string sectionLetter;
  const std::optional<std::string> text = typed;
  for (auto _ : state) {
    const int row = kordela::findFirstMatchOfTypedText(table, folded, 1, text, sectionLetter);
    benchmark::DoNotOptimize(row);
    if (row != 0) state.SkipWithError("unexpected row");
  }
}

// Every value holds the text but its last four bytes, and its letters twice.
void BM_InsideScanNoMatchOver5000Rows(benchmark::State& state) { insideScan(state, "*lek 9999"); }
// The worst text: the column's most common byte, five in every value, twice.
void BM_InsideScanNoMatchOfCommonBytesOver5000Rows(benchmark::State& state) { insideScan(state, "*  "); }

// The same for the next match up (Shift+F3), from the middle of the table.
void BM_InsidePreviousMatchNoMatchOver5000Rows(benchmark::State& state) {
  const DrugTable& table = grownTable();
  kordela::FoldedColumns folded;
  folded.rebuild(table);
  std::string sectionLetter;
  const std::optional<std::string> text = "*lek 9999";
  for (auto _ : state) {
    const int row =
        kordela::findNextMatchOfTypedText(table, folded, 1, text, 2500, kordela::ScanDirection::Up, sectionLetter);
    benchmark::DoNotOptimize(row);
    if (row != 0) state.SkipWithError("unexpected row");
  }
}

// Folding every column of 5,000 rows, as an import or a load ends.
void BM_FoldColumnsOf5000Rows(benchmark::State& state) {
  const DrugTable& table = grownTable();
  kordela::FoldedColumns folded;
  for (auto _ : state) folded.rebuild(table);
}

}  // namespace

BENCHMARK(BM_InsideScanNoMatchOver5000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsideScanNoMatchOfCommonBytesOver5000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsidePreviousMatchNoMatchOver5000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FoldColumnsOf5000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScanNoMatchOver5000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextMatchNoMatchOver5000Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScanNoMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScanNoMatchLongCommonPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstRowMatch)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
