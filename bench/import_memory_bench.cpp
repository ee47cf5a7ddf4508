// Peak memory of the list import on a million short lines, and of the same
// number of empty ones: the cost of a row in the cell store. Run alone (for
// example under /usr/bin/time -v) to see the process's own peak as well.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "import/list_import.h"
#include "process_memory.h"
#include "store/drug_table.h"

namespace {

using kordela::bench::resetPeakResidentSize;
using kordela::bench::statusBytes;

constexpr int kLines = 1'000'000;

// A list written once into a temporary folder removed at exit.
class GeneratedList {
 public:
  explicit GeneratedList(bool empty) {
    std::string folder = (std::filesystem::temp_directory_path() / "kordela-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    folder_ = folder;
    path_ = (folder_ / "list.txt").string();
    std::ofstream out(path_, std::ios::binary);
    for (int n = 1; n <= kLines; ++n) {
      if (!empty) out << n << "\tParacetamolum\t500 mg\t20 tabl.";
      out << "\r\n";
    }
    out.close();
    size_ = static_cast<double>(std::filesystem::file_size(path_));
  }
  ~GeneratedList() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& path() const { return path_; }
  double size() const { return size_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  double size_ = 0;
};

// One import of a million lines into a fresh table: the rise of the peak
// resident size over what the process held before, and what stays.
void importMillionLines(benchmark::State& state, bool empty) {
  const GeneratedList list(empty);
  constexpr double kMB = 1e6;
  for (auto _ : state) {
    ::malloc_trim(0);
    if (!resetPeakResidentSize()) state.SkipWithError("the peak resident size cannot be reset");
    const double residentBefore = statusBytes("VmRSS");
    {
      kordela::DrugTable table;
      table.prepare();
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(kordela::importList(list.path(), table));
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      state.counters["kept_rss_MB"] = (statusBytes("VmRSS") - residentBefore) / kMB;
    }
    state.counters["peak_rss_MB"] = (statusBytes("VmHWM") - residentBefore) / kMB;
    state.counters["file_MB"] = list.size() / kMB;
  }
}

void BM_MillionShortLines(benchmark::State& state) { importMillionLines(state, false); }
BENCHMARK(BM_MillionShortLines)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MillionEmptyLines(benchmark::State& state) { importMillionLines(state, true); }
BENCHMARK(BM_MillionEmptyLines)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
