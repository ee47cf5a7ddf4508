// Speed of the program's import of a list written in UTF-8 with its
// conversion to Windows-1250 (recognition, then splitting and converting the
// fields that need it), beside the import of the same file as it stands: with
// the conversion declined, and in one reading without recognition.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench_lists.h"
#include "import/cp1250_converter.h"
#include "import/list_encoding.h"
#include "import/list_import.h"
#include "store/drug_table.h"
#include "store/table_growth.h"
#include "yes_to_all.h"

namespace {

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

// Goes on after every block, as the progress dialog does while nobody stops it.
const kordela::ReadProgress keepGoing = [](std::uint64_t, std::uint64_t) { return true; };

// The program's import steps for a user who answers Yes to growing the table:
// the recognition, the reading (converted from what was recognised, or the
// bytes as they are when the conversion is declined), the growth and the commit.
int importAsProgram(const std::string& path, kordela::DrugTable& table, bool convert, std::int64_t& replaced) {
  kordela::ListImport list(path);
  const auto recognised = list.recogniseEncoding(keepGoing);
  list.read(keepGoing, convert ? recognised.value() : kordela::ListEncoding::SingleByte);
  YesToAll yes;
  list.commit(table, kordela::askTableGrowth(table, yes, kordela::MedicineSource::List, list.lineCount()));
  replaced = list.replacedCharacters();
  return list.lineCount();
}

template <class Import>
void measureImport(benchmark::State& state, Import import) {
  const auto lines = static_cast<int>(state.range(0));
  timeImportsIntoFreshTables(state, listOf(lines), [&](const std::string& path, kordela::DrugTable& table) {
    if (import(path, table) != lines) state.SkipWithError("wrong line count");
  });
}

// The conversion accepted: the file is read twice, once to recognise its
// encoding and once to split and convert it.
void BM_ImportConverted(benchmark::State& state) {
  std::int64_t replaced = 0;
  measureImport(state, [&](const std::string& path, kordela::DrugTable& table) {
    return importAsProgram(path, table, true, replaced);
  });
  state.counters["replaced"] = static_cast<double>(replaced);
}

// The conversion declined: the same two readings, the second taking the bytes as they are.
void BM_ImportDeclined(benchmark::State& state) {
  std::int64_t replaced = 0;
  measureImport(state, [&](const std::string& path, kordela::DrugTable& table) {
    return importAsProgram(path, table, false, replaced);
  });
  if (replaced != 0) state.SkipWithError("bytes replaced without a conversion");
}

// The same bytes in one reading without recognition, as an import that asks nothing.
void BM_ImportListAsItStands(benchmark::State& state) {
  measureImport(state,
                [](const std::string& path, kordela::DrugTable& table) { return kordela::importList(path, table); });
}

// Recognition alone: one pass over the file checking it is UTF-8.
void BM_Recognise(benchmark::State& state) {
  const Utf8List& list = listOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    kordela::ListImport import(list.path());
    if (import.recogniseEncoding() != kordela::ListEncoding::Utf8) state.SkipWithError("not recognised as UTF-8");
  }
  state.SetBytesProcessed(state.iterations() * list.size());
}

// The slow way alone: characters Windows-1250 lacks, each looked up in the
// transliteration table.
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
BENCHMARK(BM_ImportConverted)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDeclined)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportListAsItStands)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recognise)->Arg(4343)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertCharactersWithoutCode)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
