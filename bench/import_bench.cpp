// Speed and peak memory of the list import on a generated list of 200,000
// lines of fourteen fields (about 50 MB): the program's import (rows built
// apart under a progress report, then moved into the table) side by side with
// rows written straight into the table as they are read, and with the same
// values saved as CSV.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_lists.h"
#include "import/list_import.h"
#include "import/list_reader.h"
#include "platform/cp1250.h"
#include "platform/input_file.h"
#include "process_memory.h"
#include "store/drug_table.h"

namespace {

using kordela::bench::resetPeakResidentSize;
using kordela::bench::statusBytes;
using kordela::operator""_cp1250;

constexpr int kLines = 200'000;
using GeneratedList = BenchListFile;

// Letters, digits, blanks and Polish letters in Windows-1250.
const GeneratedList& generatedList() {
  static constexpr std::string_view kAlphabet =
      "abcdefghijklmnoprstuwyzABCDEFGHIJKLMNOPRSTUWYZ0123456789 ,.-%ąćęłńóśźż"_cp1250;
  static const GeneratedList list("list.txt", [](std::ostream& out) {
    writeGeneratedList(out, kLines, [](std::string& line, std::minstd_rand& random) {
      line += kAlphabet[random() % kAlphabet.size()];
    });
  });
  return list;
}

// The same values as a spreadsheet saves them with semicolons: here and there
// a semicolon or a quote in a value, which puts it in quotes (about one line
// in three holds such a value).
const GeneratedList& generatedCsvList() {
  static constexpr std::string_view kAlphabet =
      "abcdefghijklmnoprstuwyzABCDEFGHIJKLMNOPRSTUWYZ0123456789 ,.-%ąćęłńóśźż"_cp1250;
  static const GeneratedList list("list.csv", [](std::ostream& out) {
    writeGeneratedList(
        out, kLines,
        [](std::string& value, std::minstd_rand& random) {
          const auto pick = random() % 2000;
          value += pick == 0 ? '"' : pick < 3 ? ';' : kAlphabet[random() % kAlphabet.size()];
        },
        ';');
  });
  return list;
}

// Bytes handed out by malloc, small blocks and mapped ones.
std::size_t heapInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The progress report as the window gives it: a look at the clock per block.
bool readClock(std::uint64_t, std::uint64_t) {
  benchmark::DoNotOptimize(std::chrono::steady_clock::now());
  return true;
}

// The program's import: read apart under the progress report, then committed.
int stagedImport(const std::string& path, kordela::DrugTable& table) {
  kordela::ListImport list(path);
  list.read(readClock);
  list.commit(table);
  return list.lineCount();
}

// The same for a CSV list, told as the window tells it and split on Yes.
int stagedCsvImport(const std::string& path, kordela::DrugTable& table) {
  kordela::ListImport list(path);
  const kordela::FieldSeparator separator = list.recogniseSeparator();
  if (separator != kordela::FieldSeparator::Semicolon) std::abort();
  list.read(readClock, kordela::ListEncoding::SingleByte, separator);
  list.commit(table);
  return list.lineCount();
}

// Rows written straight into the table as they are read, without a report.
int directImport(const std::string& path, kordela::DrugTable& table) {
  kordela::InputFile file(path);
  int row = 0;
  kordela::ListReader reader([&](const kordela::ListReader::Fields& fields) { table.setRow(++row, fields); });
  std::vector<char> block(64 * 1024);
  while (!reader.ended()) {
    const std::size_t count = file.readSome(block);
    if (count == 0) break;
    reader.feed({block.data(), count});
  }
  reader.finish();
  return row;
}

// The first import of the process, into a heap that no import has used yet, as
// in the program: its time, and its peak memory beside what the cells need.
void BM_FirstImport(benchmark::State& state) {
  const GeneratedList& list = generatedList();
  constexpr double kMB = 1e6;
  for (auto _ : state) {
    ::malloc_trim(0);
    if (!resetPeakResidentSize()) state.SkipWithError("the peak resident size cannot be reset");
    const double residentBefore = statusBytes("VmRSS");
    const std::size_t heapBefore = heapInUse();

    kordela::DrugTable table;
    table.prepare();
    const auto start = std::chrono::steady_clock::now();
    const int lines = stagedImport(list.path(), table);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    const double peak = statusBytes("VmHWM") - residentBefore;
    const double heap = static_cast<double>(heapInUse() - heapBefore);
    double cellBytes = 0;
    for (int row = 1; row <= lines; ++row)
      for (int column = 0; column < kordela::DrugTable::kColumns; ++column)
        cellBytes += static_cast<double>(table.cell(column, row).size());

    state.counters["file_MB"] = static_cast<double>(list.size()) / kMB;
    state.counters["cells_MB"] = cellBytes / kMB;
    state.counters["heap_MB"] = heap / kMB;
    state.counters["peak_rss_MB"] = peak / kMB;
  }
  state.SetBytesProcessed(list.size());
}
// First, so that no earlier import has left freed memory in the heap.
BENCHMARK(BM_FirstImport)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Repeated imports, each into a fresh table, the heap warm from the ones before.
template <int (*import)(const std::string&, kordela::DrugTable&), const GeneratedList& (*listOf)() = generatedList>
void BM_Import(benchmark::State& state) {
  const GeneratedList& list = listOf();
  std::optional<kordela::DrugTable> table;
  for (auto _ : state) {
    state.PauseTiming();
    table.emplace();  // the previous table is freed outside the timing
    table->prepare();
    state.ResumeTiming();
    benchmark::DoNotOptimize(import(list.path(), *table));
  }
  state.SetBytesProcessed(state.iterations() * list.size());
  state.SetItemsProcessed(state.iterations() * kLines);
}
// Side by side, in turns, so that both meet the same load of the machine.
BENCHMARK(BM_Import<directImport>)->Name("BM_ImportDirect")->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Import<stagedImport>)->Name("BM_ImportStaged")->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Import<stagedCsvImport, generatedCsvList>)
    ->Name("BM_ImportStagedCsv")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// The reading and splitting alone, without the cell store, to tell their share.
template <kordela::FieldSeparator separator, const GeneratedList& (*listOf)()>
void BM_Split(benchmark::State& state) {
  const GeneratedList& list = listOf();
  std::vector<char> block(64 * 1024);
  for (auto _ : state) {
    kordela::InputFile file(list.path());
    std::size_t fieldBytes = 0;
    const auto reader = kordela::makeListSplitter(
        separator, [&](const kordela::ListFields& fields) { fieldBytes += fields[13].size(); });
    while (const std::size_t count = file.readSome(block)) reader->feed({block.data(), count});
    reader->finish();
    benchmark::DoNotOptimize(fieldBytes);
  }
  state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_Split<kordela::FieldSeparator::Tab, generatedList>)->Name("BM_SplitList")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Split<kordela::FieldSeparator::Semicolon, generatedCsvList>)
    ->Name("BM_SplitCsv")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
