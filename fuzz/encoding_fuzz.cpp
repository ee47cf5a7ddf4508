// Feeds arbitrary bytes to the encoding recogniser and to the encoded list
// reader in random blocks, and compares what they give with the same bytes
// taken in one block: a character cut anywhere must read the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "import/encoded_list_reader.h"
#include "import/list_encoding.h"
#include "import/list_reader.h"

namespace {

using kordela::ListEncoding;

struct Reading {
  ListEncoding recognised;
  std::vector<std::string> lines;  // fields joined by tabs
  std::int64_t replaced;
  // Compares all three members, so a differing guess or replacement count fails the run even when
  // the lines agree.
  bool operator==(const Reading&) const = default;
};

void check(bool condition) {
  if (!condition) std::abort();
}

// Makes two separate passes over the list: one lets the recogniser guess, the other decodes with
// the encoding passed in, whatever the guess was.
Reading read(std::string_view list, ListEncoding encoding, const std::vector<std::size_t>& blockSizes) {
  const auto inBlocks = [&](auto&& feed, auto&& done) {
    std::size_t next = 0;
    // Block sizes must be non-empty and free of zeros: a zero length would never advance. Sizes
    // {3, 1} cut five bytes into 3, 1 and 1, the last clipped to what remains.
    for (std::size_t at = 0; at < list.size() && !done();) {
      const std::size_t length = std::min(blockSizes[next++ % blockSizes.size()], list.size() - at);
      feed(list.substr(at, length));
      at += length;
    }
  };
  kordela::EncodingRecogniser recogniser;
  inBlocks([&](std::string_view block) { recogniser.feed(block); }, [&] { return recogniser.decided(); });
  Reading reading{recogniser.finish(), {}, 0};
  kordela::ListReader lines([&](const kordela::ListReader::Fields& fields) {
    std::string line;
    for (const std::string_view field : fields) {
      // A tab inside a field would make the joined line ambiguous, so two different splits could
      // compare equal.
      check(field.find_first_of("\t\n\r") == std::string_view::npos);
      line.append(field).append("\t");
    }
    reading.lines.push_back(std::move(line));
  });
  kordela::EncodedListReader reader(encoding, lines);
  inBlocks([&](std::string_view block) { reader.feed(block); }, [&] { return reader.ended(); });
  reader.finish();
  reading.replaced = reader.replaced();
  return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const auto seed = provider.ConsumeIntegral<std::uint32_t>();  // taken from the input's end
  const std::string list = provider.ConsumeRemainingBytesAsString();
  const auto encoding = static_cast<ListEncoding>(seed % 4);

  std::minstd_rand random(seed);
  // Seed 22 gives encoding 2 and, as 22 / 4 % 8 is 5, blocks of 1 to 32 bytes.
  std::uniform_int_distribution<std::size_t> blockSize(1, std::size_t{1} << (seed / 4 % 8));
  std::vector<std::size_t> blockSizes(16);
  for (std::size_t& length : blockSizes) length = blockSize(random);

  // The added one keeps the block size above zero for an empty list.
  const Reading whole = read(list, encoding, {list.size() + 1});
  check(read(list, encoding, blockSizes) == whole);
  // Single bytes put a cut at every possible place, which the random sizes may miss.
  check(read(list, encoding, {1}) == whole);
  return 0;
}
