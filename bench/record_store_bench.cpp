// The record file's load and save against the plain system calls that read
// and write the same bytes at once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/sys_calls.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "yes_to_all.h"

namespace {

using namespace kordela;

// A folder with a full record file, made once for the whole program.
struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("kordela-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    table.prepare();
    for (int r = 1; r < table.rowCount(); ++r) {
      table.setRow(r, {"A" + std::to_string(r), "Amlodipinum", "Amlodipina Przyk\xB3" "ad, tabl., 10 mg",
                       "30 szt. (3 blist.po 10 szt.)", "5909990000000", "", "12,50",
                       "We wszystkich zarejestrowanych wskazaniach na dzie\xF1 wydania decyzji", "", "", "",
                       "rycza\xB3t", "3,20", ""});
    }
    YesToAll yes;
    RecordStore store;
    store.openAtStartup(yes, yes);
    store.save(table, yes, yes);
    bytes.resize(std::filesystem::file_size(RecordStore::kRecordFileName));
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

// What the program does: one load into a table that holds only its header row.
void BM_LoadRecordFileIntoFreshTable(benchmark::State& state) {
  auto& f = fixture();
  YesToAll yes;
  for (auto _ : state) {
    DrugTable table;
    table.prepare();
    RecordStore store;
    store.openAtStartup(yes, yes);
    store.load(table, yes);
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_LoadRecordFileIntoFreshTable)->Unit(benchmark::kMicrosecond);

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

int skipFsync(int) { return 0; }

void BM_SaveTableWithoutFsync(benchmark::State& state) {
  auto& f = fixture();
  SysCalls noFsync = realSysCalls();
  noFsync.fsync = skipFsync;
  ScopedSysCalls installed(noFsync);
  YesToAll yes;
  RecordStore store;
  store.openAtStartup(yes, yes);
  for (auto _ : state) store.save(f.table, yes, yes);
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
  for (auto _ : state) store.save(f.table, yes, yes);
  std::filesystem::remove("Tavrin-link.Tbx");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_SaveTableInPlaceWithoutFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
