// Speed of importing a list written in UTF-8 with its conversion to
// Windows-1250 (recognition, then splitting and converting the fields that
// need it), beside the import of the same file as it stands.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench_lists.h"
#include "import/cp1250_converter.h"
#include "import/encoded_list_reader.h"
#include "import/list_encoding.h"
#include "import/list_import.h"
#include "platform/input_file.h"
#include "store/drug_table.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// A list of `lines` lines in UTF-8. About one character in thirty is a Polish
// letter (the real list has one in sixty), and about every twentieth line
// holds "μg" and "≥", which Windows-1250 lacks.
void writeUtf8List(std::ostream& out, int lines) {
  static constexpr std::string_view kAscii = "abcdefghijklmnoprstuwyzABCDEFGHIJKLMNOPRSTUWYZ0123456789 ,.-%";
  static constexpr std::array<std::string_view, 9> kPolish{"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"};
  writeGeneratedList(out, lines, [](std::string& line, std::minstd_rand& random) {
    const auto pick = random() % 6000;
    if (pick == 0)
      line += " 300 μg ≥ 2";
    else if (pick % 30 == 0)
      line += kPolish[random() % kPolish.size()];
    else
      line += kAscii[random() % kAscii.size()];
  });
}

using Utf8List = BenchListFile;

const Utf8List& listOf(int lines) {
  static std::map<int, std::unique_ptr<Utf8List>> lists;
  auto& list = lists[lines];
  if (!list) list = std::make_unique<Utf8List>("lista-utf8.txt", [&](std::ostream& out) { writeUtf8List(out, lines); });
  return *list;
}

// Reads the whole file in blocks into `take` until it says it needs no more.
template <class Take, class Done>
void readBlocks(const std::string& path, Take take, Done done) {
  kordela::InputFile file(path);
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  while (!done()) {
    const std::size_t count = file.readSome({block.get(), kBlockSize});
    if (count == 0) break;
    take(std::string_view(block.get(), count));
  }
}

// The import with the conversion accepted: the file is read twice, once to
// recognise its encoding and once to split and convert it.
int importConverted(const std::string& path, kordela::DrugTable& table, std::int64_t& replaced) {
  kordela::EncodingRecogniser recogniser;
  readBlocks(path, [&](std::string_view block) { recogniser.feed(block); }, [&] { return recogniser.decided(); });
  int row = 0;
  kordela::EncodedListReader reader(recogniser.finish(),
                                    [&](const kordela::ListReader::Fields& fields) { table.setRow(++row, fields); });
  readBlocks(path, [&](std::string_view block) { reader.feed(block); }, [&] { return reader.ended(); });
  reader.finish();
  replaced = reader.replaced();
  return row;
}

template <class Import>
void measureImport(benchmark::State& state, Import import) {
  const auto lines = static_cast<int>(state.range(0));
  timeImportsIntoFreshTables(state, listOf(lines), [&](const std::string& path, kordela::DrugTable& table) {
    if (import(path, table) != lines) state.SkipWithError("wrong line count");
  });
}

// The same UTF-8 file imported byte for byte, as when the conversion is declined.
void BM_ImportAsItStands(benchmark::State& state) {
  measureImport(state, [](const std::string& path, kordela::DrugTable& table) { return kordela::importList(path, table); });
}

void BM_ImportConverted(benchmark::State& state) {
  std::int64_t replaced = 0;
  measureImport(state, [&](const std::string& path, kordela::DrugTable& table) {
    return importConverted(path, table, replaced);
  });
  state.counters["replaced"] = static_cast<double>(replaced);
}

// Recognition alone: one pass over the file checking it is UTF-8.
void BM_Recognise(benchmark::State& state) {
  const Utf8List& list = listOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    kordela::EncodingRecogniser recogniser;
    readBlocks(list.path(), [&](std::string_view block) { recogniser.feed(block); }, [&] { return recogniser.decided(); });
    if (recogniser.finish() != kordela::ListEncoding::Utf8) state.SkipWithError("not recognised as UTF-8");
  }
  state.SetBytesProcessed(state.iterations() * list.size());
}

// The slow way alone: characters Windows-1250 lacks, each transliterated by
// iconv under the fixed locale.
void BM_ConvertCharactersWithoutCode(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "\u2265\u221E";  // "≥" transliterated, "∞" without one
  std::string out;
  for (auto _ : state) {
    kordela::Cp1250Converter converter(kordela::ListEncoding::Utf8);
    out.clear();
    converter.convert(text, out);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}

}  // namespace

// The real list's length, and a long one.
BENCHMARK(BM_ImportAsItStands)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportConverted)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recognise)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertCharactersWithoutCode)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
