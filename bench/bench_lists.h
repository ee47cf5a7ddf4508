#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "store/drug_table.h"

// Generated lists for the import benchmarks.

// Mean byte lengths of the fourteen values of a medicine on the real list.
inline constexpr std::array<int, 14> kMeanValueLength{3, 25, 50, 22, 13, 5, 5, 60, 5, 5, 5, 30, 4, 5};

// Writes `lines` CR LF ended lines of fourteen values, each of a random
// length around its mean, made of what `appendCharacter(value, random)`
// appends one call at a time. The values are separated by tabs, or by
// `separator` as a spreadsheet saves CSV: a value holding the separator or a
// quote in quotes, its quotes doubled.
template <class AppendCharacter>
void writeGeneratedList(std::ostream& out, int lines, AppendCharacter appendCharacter, char separator = '\t') {
  std::minstd_rand random(2024);
  std::string line;
  std::string value;
  for (int n = 0; n < lines; ++n) {
    line.clear();
    for (std::size_t k = 0; k < kMeanValueLength.size(); ++k) {
      if (k > 0) line += separator;
      const int mean = kMeanValueLength[k];
      const int length = mean / 2 + static_cast<int>(random() % static_cast<unsigned>(mean + 1));
      value.clear();
      for (int i = 0; i < length; ++i) appendCharacter(value, random);
      if (separator == '\t' || value.find_first_of(std::string{separator, '"'}) == std::string::npos) {
        line += value;
        continue;
      }
      line += '"';
      for (const char c : value) line.append(c == '"' ? 2 : 1, c);
      line += '"';
    }
    line += "\r\n";
    out << line;
  }
}

// A generated list file in a fresh temporary folder, removed with it.
class BenchListFile {
 public:
  BenchListFile(const std::string& name, const std::function<void(std::ostream&)>& write) {
    std::string folder = (std::filesystem::temp_directory_path() / "kordela-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    folder_ = folder;
    path_ = (folder_ / name).string();
    {
      std::ofstream out(path_, std::ios::binary);
      write(out);
    }
    size_ = static_cast<std::int64_t>(std::filesystem::file_size(path_));
  }
  ~BenchListFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchListFile(const BenchListFile&) = delete;
  BenchListFile& operator=(const BenchListFile&) = delete;

  const std::string& path() const { return path_; }
  std::int64_t size() const { return size_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  std::int64_t size_ = 0;
};

// Times `import(path, table)` of the list into a fresh prepared table each
// iteration; the previous table is freed outside the timing.
template <class Import>
void timeImportsIntoFreshTables(benchmark::State& state, const BenchListFile& list, Import import) {
  std::optional<kordela::DrugTable> table;
  for (auto _ : state) {
    state.PauseTiming();
    table.emplace();
    table->prepare();
    state.ResumeTiming();
    import(list.path(), *table);
  }
  state.SetBytesProcessed(state.iterations() * list.size());
}
