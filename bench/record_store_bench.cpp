// The record file's load and save against the plain system calls that read
// and write the same bytes at once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench_lists.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/packed_row.h"
#include "store/record_store.h"
#include "store/records_read.h"
#include "yes_to_all.h"

namespace {

using namespace kordela;

// The medicines of a record file as large as the real list's.
constexpr int kMedicines = 4343;

// A folder with a record file of kMedicines records, saved from a table grown
// to hold them, made once for the whole program. Each value is of a random
// length around the real list's mean for its column, with a Polish letter
// now and then.
struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("kordela-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    table.prepare();
    table.growRowCount(kMedicines + 1);
    std::minstd_rand random(2024);
    std::array<std::string, TDrugRecord::kFields> storage;  // the row being written
    for (int r = 1; r <= kMedicines; ++r) {
      PackedRow::Cells values;
      for (std::size_t k = 0; k < values.size(); ++k) {
        const int mean = kMeanValueLength[k];
        const auto length = std::min<std::size_t>(
            static_cast<std::size_t>(mean / 2) + random() % static_cast<unsigned>(mean + 1), TDrugRecord::kCapacity[k]);
        std::string& value = storage[k];
        value.clear();
        for (std::size_t i = 0; i < length; ++i)
          value += random() % 30 == 0 ? '\xB3' : static_cast<char>('a' + random() % 26);
        values[k] = value;
      }
      table.setRow(r, values);
    }
    YesToAll yes;
    RecordStore store;
    store.openAtStartup(yes, yes);
    store.save(table, yes);
    bytes.resize(std::filesystem::file_size(RecordStore::kRecordFileName));
    if (bytes.size() != kMedicines * TDrugRecord::kSize) std::abort();
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  DrugTable table;
  std::string bytes;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_ReadWholeFileWithOneRead(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    const int fd = ::open(RecordStore::kRecordFileName, O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, f.bytes.data(), f.bytes.size()));
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_ReadWholeFileWithOneRead)->Unit(benchmark::kMicrosecond);

void BM_LoadRecordFileIntoTable(benchmark::State& state) {
  auto& f = fixture();
  YesToAll yes;
  DrugTable table;
  table.prepare();
  for (auto _ : state) {
    RecordStore store;
    store.openAtStartup(yes, yes);
    store.load(table, yes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_LoadRecordFileIntoTable)->Unit(benchmark::kMicrosecond);

// Loads the record file into a table that holds only its header row, once
// per iteration, as a start of the program does.
void loadIntoFreshTables(benchmark::State& state) {
  auto& f = fixture();
  YesToAll yes;
  for (auto _ : state) {
    DrugTable table;
    table.prepare();
    RecordStore store;
    store.openAtStartup(yes, yes);
    if (store.load(table, yes) != kMedicines || table.rowCount() != kMedicines + 1)
      state.SkipWithError("the load did not read and show every record");
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

// What the program does: the files are those of a completed save, so the
// table grows to the records read without a question once "Temp.Tbx" has
// been read and found the same.
void BM_LoadRecordFileIntoFreshTable(benchmark::State& state) { loadIntoFreshTables(state); }
BENCHMARK(BM_LoadRecordFileIntoFreshTable)->Unit(benchmark::kMicrosecond);

// The same load where "Temp.Tbx" is a record shorter: the comparison ends at
// its size, before anything of it is read, and the growth is asked (Yes).
void BM_LoadRecordFileIntoFreshTableWithoutTheComparison(benchmark::State& state) {
  auto& f = fixture();
  std::filesystem::resize_file(RecordStore::kTempFileName, f.bytes.size() - TDrugRecord::kSize);
  loadIntoFreshTables(state);
  std::filesystem::copy_file(RecordStore::kRecordFileName, RecordStore::kTempFileName,
                             std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_LoadRecordFileIntoFreshTableWithoutTheComparison)->Unit(benchmark::kMicrosecond);

// The floor for the comparison: one read() of each whole file.
void BM_ReadBothFilesWithOneReadEach(benchmark::State& state) {
  auto& f = fixture();
  std::string temp(f.bytes.size(), '\0');
  for (auto _ : state) {
    for (const auto& [name, into] :
         {std::pair{RecordStore::kRecordFileName, &f.bytes}, std::pair{RecordStore::kTempFileName, &temp}}) {
      const int fd = ::open(name, O_RDONLY);
      benchmark::DoNotOptimize(::read(fd, into->data(), into->size()));
      ::close(fd);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * f.bytes.size()));
}
BENCHMARK(BM_ReadBothFilesWithOneReadEach)->Unit(benchmark::kMicrosecond);

// The load's comparison alone: the record file read in the load's blocks,
// "Temp.Tbx" read and compared beside each block, no rows made.
void BM_CompareRecordFileWithTempFile(benchmark::State& state) {
  auto& f = fixture();
  std::vector<TDrugRecord> buffer(256);
  for (auto _ : state) {
    RecordFile file(TDrugRecord::kSize);
    file.reset(RecordStore::kRecordFileName);
    SameRecordsCheck check(RecordStore::kTempFileName, f.bytes.size());
    while (const std::size_t got = file.readSome(recordBytes(std::span(buffer))))
      check.compare(recordBytes(std::span<const TDrugRecord>(buffer).first(got)));
    if (!check.same()) state.SkipWithError("the files of a completed save differ");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * f.bytes.size()));
}
BENCHMARK(BM_CompareRecordFileWithTempFile)->Unit(benchmark::kMicrosecond);

void BM_WriteSameBytesWithOneWrite(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    const int fd = ::open("plain.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, f.bytes.data(), f.bytes.size()));
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_WriteSameBytesWithOneWrite)->Unit(benchmark::kMicrosecond);

// What the program does: the save of the table grown to 4,344 rows, the
// written files flushed to the disk.
void BM_SaveGrownTable(benchmark::State& state) {
  auto& f = fixture();
  YesToAll yes;
  RecordStore store;
  store.openAtStartup(yes, yes);
  for (auto _ : state)
    if (!store.save(f.table, yes)) state.SkipWithError("the save did not happen");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SaveGrownTable)->Unit(benchmark::kMillisecond);

int skipFsync(int) { return 0; }

// The same save without the flushes: the work of the program itself.
void BM_SaveTableWithoutFsync(benchmark::State& state) {
  auto& f = fixture();
  SysCalls noFsync = realSysCalls();
  noFsync.fsync = skipFsync;
  ScopedSysCalls installed(noFsync);
  YesToAll yes;
  RecordStore store;
  store.openAtStartup(yes, yes);
  for (auto _ : state) store.save(f.table, yes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SaveTableWithoutFsync)->Unit(benchmark::kMicrosecond);

// The same save where a second hard link to the record file makes it write
// the record file in place instead of renaming "Temp.Tbx" over it.
void BM_SaveTableInPlaceWithoutFsync(benchmark::State& state) {
  auto& f = fixture();
  SysCalls noFsync = realSysCalls();
  noFsync.fsync = skipFsync;
  ScopedSysCalls installed(noFsync);
  std::filesystem::create_hard_link(RecordStore::kRecordFileName, "Tavrin-link.Tbx");
  YesToAll yes;
  RecordStore store;
  store.openAtStartup(yes, yes);
  for (auto _ : state) store.save(f.table, yes);
  std::filesystem::remove("Tavrin-link.Tbx");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SaveTableInPlaceWithoutFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
