#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "import/cp1250_converter.h"
#include "import/list_encoding.h"
#include "import/list_splitter.h"

namespace kordela {

// Hands a list written in `encoding` to `splitter` as Windows-1250 text: each
// block is converted, then split, so the line and field rules apply to the
// converted text. The list's byte-order mark is dropped. A single-byte list
// goes to the splitter as it is. Memory stays bounded by the block and what
// the splitter keeps.
class EncodedListReader {
 public:
  // The splitter must outlive the reader.
  EncodedListReader(ListEncoding encoding, ListSplitter& splitter);
  EncodedListReader(const EncodedListReader&) = delete;
  EncodedListReader& operator=(const EncodedListReader&) = delete;

  void feed(std::string_view block);
  void finish();
  bool ended() const noexcept { return reader_.ended(); }

  // The characters not carried over unchanged so far.
  std::int64_t replaced() const noexcept { return converter_ ? converter_->replaced() - pastEndMark_ : 0; }

 private:
  bool dropByteOrderMark(std::string_view& block);
  void passOn(std::string_view block);

  std::optional<Cp1250Converter> converter_;
  ListSplitter& reader_;
  std::string_view byteOrderMark_;  // still to be looked for at the list's start
  std::string start_;               // the first bytes, while they may be the mark
  std::string converted_;           // the converted block
  char previous_ = '\n';            // the last converted byte before the block
  std::int64_t pastEndMark_ = 0;    // characters replaced after the end mark, which are never read
};

}  // namespace kordela
