#pragma once

#include <string_view>

#include "import/gathered_row.h"
#include "import/list_splitter.h"

namespace kordela {

// Splits a tab-separated list into lines and fields, taking the bytes in
// blocks cut anywhere. Calls back once per line with its fourteen fields:
// field k (1 to 14) of the line in element k - 1, empty where the line has
// fewer fields, everything after the fourteenth tab dropped.
//
// Lines end at LF; every CR is dropped, so CR LF ends a line like LF alone and
// a file of CR-ended lines is one line. A byte 26 as the first byte of a line
// ends the list; anywhere else it is an ordinary byte. The last line needs no
// line end, and a line end at the very end adds no empty line. No quoting,
// trimming or header: every other byte belongs to its field as it stands.
//
// Lines that lie whole in one block are split in place; a line cut by a block's
// end, or holding a lone CR, is gathered in one line buffer reused for every
// line, so memory stays bounded by the longest line.
class ListReader : public ListSplitter {
 public:
  static constexpr int kFields = kListFields;
  using Fields = ListFields;
  using LineSink = RowSink;

  explicit ListReader(LineSink sink);

  // Once the end mark has been met the rest is ignored.
  void feed(std::string_view block) override;
  void finish() override;
  bool ended() const noexcept override { return ended_; }

 private:
  bool splitInPlace(const char* begin, const char* lineFeed);
  void endLine();

  LineSink sink_;
  GatheredRow line_;  // a line cut by a block's end or holding a lone CR
  bool atLineStart_ = true;
  bool ended_ = false;
};

}  // namespace kordela
