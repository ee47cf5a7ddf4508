#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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
class ListReader {
 public:
  static constexpr int kFields = 14;
  using Fields = std::array<std::string_view, kFields>;
  // The views are valid only during the call.
  using LineSink = std::function<void(const Fields&)>;

  explicit ListReader(LineSink sink);

  // Takes the next block of the list. Once the end mark has been met the
  // rest is ignored; ended() tells the caller to stop reading.
  void feed(std::string_view block);
  // Passes on the last line when it has no line end. Call once, after the last block.
  void finish();

  bool ended() const noexcept { return ended_; }

 private:
  bool splitInPlace(const char* begin, const char* lineFeed);
  void endField() noexcept;
  void endLine();

  LineSink sink_;
  std::string text_;  // the kept bytes of the current line, field after field
  std::array<std::size_t, kFields> fieldEnds_{};
  int field_ = 0;  // 0-based number of the current field; at 14 the rest of the line is dropped
  bool atLineStart_ = true;
  bool ended_ = false;
};

}  // namespace kordela
