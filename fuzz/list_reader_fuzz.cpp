// Feeds arbitrary bytes to the list reader in random blocks and compares the
// lines it gives with a plain reading of the whole list at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "import/list_reader.h"

namespace {

using Line = std::vector<std::string>;

// The list rules applied to the whole buffer, one step after the other.
std::vector<Line> readWhole(std::string_view list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == '\x1A' && (i == 0 || list[i - 1] == '\n')) {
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
  std::vector<Line> lines;
  for (std::string& text : texts) {
    std::erase(text, '\r');
    Line fields(1);
    for (const char c : text) {
      if (c == '\t')
        fields.emplace_back();
      else
        fields.back() += c;
    }
    fields.resize(kordela::ListReader::kFields);
    lines.push_back(std::move(fields));
  }
  return lines;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const auto seed = provider.ConsumeIntegral<std::uint32_t>();  // taken from the input's end
  const std::string list = provider.ConsumeRemainingBytesAsString();

  std::vector<Line> lines;
  kordela::ListReader reader([&](const kordela::ListReader::Fields& fields) {
    for (const std::string_view field : fields) check(field.find_first_of("\t\n\r") == std::string_view::npos);
    lines.emplace_back(fields.begin(), fields.end());
  });
  std::minstd_rand random(seed);
  std::uniform_int_distribution<std::size_t> blockSize(1, std::size_t{1} << (seed % 8));
  for (std::size_t at = 0; at < list.size() && !reader.ended();) {
    const std::size_t length = std::min(blockSize(random), list.size() - at);
    reader.feed(std::string_view(list).substr(at, length));
    at += length;
  }
  reader.finish();
  check(reader.ended());
  check(lines == readWhole(list));
  return 0;
}
