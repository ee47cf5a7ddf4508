// Feeds arbitrary bytes to a list reader in random blocks, the tab-separated
// one or the CSV one with a semicolon or a comma, and compares the rows it
// gives with a plain reading of the whole list at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/csv_reader.h"
#include "import/list_reader.h"

namespace {

using Line = std::vector<std::string>;
// A row's fourteen fields and how many fields its line had in all.
using Row = std::pair<Line, std::uint64_t>;

constexpr char kEndMark = '\x1A';

// The tab-separated list rules applied to the whole buffer, one step after the other.
std::vector<Row> readWholeTabs(std::string_view list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == kEndMark && (i == 0 || list[i - 1] == '\n')) {
      list = list.substr(0, i);
      break;
    }
  }
  std::vector<std::string> texts;
  for (std::size_t begin = 0; begin < list.size();) {
    std::size_t end = list.find('\n', begin);
    if (end == std::string_view::npos) end = list.size();
    texts.emplace_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  std::vector<Row> rows;
  for (std::string& text : texts) {
    std::erase(text, '\r');
    Line fields(1);
    for (const char c : text) {
      if (c == '\t')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    fields.resize(kordela::kListFields);
    rows.emplace_back(std::move(fields), 0);
  }
  return rows;
}

// The CSV rules applied to the whole buffer, a byte at a time.
std::vector<Row> readWholeCsv(std::string_view list, char separator) {
  enum class State { FieldStart, Unquoted, Quoted, QuoteSeen } state = State::FieldStart;
  std::vector<Row> rows;
  Line fields(1);
  bool atRecordStart = true;
  const auto endRecord = [&] {
    const std::uint64_t count = fields.size();
    fields.resize(kordela::kListFields);
    rows.emplace_back(std::move(fields), count);
    fields.assign(1, std::string());
    state = State::FieldStart;
    atRecordStart = true;
  };
  for (const char c : list) {
    if (atRecordStart && c == kEndMark) return rows;
    atRecordStart = false;
    if (state == State::FieldStart && c == '"') {
      state = State::Quoted;
      continue;
    }
    if (state == State::QuoteSeen && c == '"') {
      fields.back() += c;
      state = State::Quoted;
      continue;
    }
    if (state == State::Quoted) {
      if (c == '"')
        state = State::QuoteSeen;
      else
        fields.back() += c;
      continue;
    }
    state = State::Unquoted;
    if (c == separator) {
      fields.emplace_back();
      state = State::FieldStart;
    } else if (c == '\n') {
      endRecord();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  if (!atRecordStart) endRecord();
  return rows;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const auto seed = provider.ConsumeIntegral<std::uint32_t>();  // taken from the input's end
  const std::string list = provider.ConsumeRemainingBytesAsString();
  // The seed's low three bits choose the block sizes, the next ones the reader.
  const int kind = static_cast<int>((seed >> 3) % 3);
  const char separator = kind == 1 ? ';' : ',';

  std::vector<Row> rows;
  std::unique_ptr<kordela::ListSplitter> reader;
  kordela::CsvReader* csv = nullptr;
  if (kind == 0) {
    reader = std::make_unique<kordela::ListReader>([&](const kordela::ListFields& fields) {
      for (const std::string_view field : fields) check(field.find_first_of("\t\n\r") == std::string_view::npos);
      rows.emplace_back(Line(fields.begin(), fields.end()), 0);
    });
  } else {
    reader = std::make_unique<kordela::CsvReader>(separator, [&](const kordela::ListFields& fields) {
      rows.emplace_back(Line(fields.begin(), fields.end()), csv->recordFields());
    });
    csv = static_cast<kordela::CsvReader*>(reader.get());
  }
  std::minstd_rand random(seed);
  std::uniform_int_distribution<std::size_t> blockSize(1, std::size_t{1} << (seed % 8));
  for (std::size_t at = 0; at < list.size() && !reader->ended();) {
    const std::size_t length = std::min(blockSize(random), list.size() - at);
    reader->feed(std::string_view(list).substr(at, length));
    at += length;
  }
  reader->finish();
  check(reader->ended());
  check(rows == (kind == 0 ? readWholeTabs(list) : readWholeCsv(list, separator)));
  return 0;
}
