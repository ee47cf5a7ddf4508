#pragma once

#include <cstdint>
#include <string_view>

#include "import/gathered_row.h"
#include "import/list_splitter.h"

namespace kordela {

// Splits a list saved by a spreadsheet as CSV (RFC 4180) into rows, taking
// the bytes in blocks cut anywhere. Calls back once per record with its
// first fourteen fields; fields past the fourteenth are dropped.
//
// The separator ends a field. A field that begins with a double quote is
// quoted: up to its closing quote it may hold the separator, line ends and
// doubled quotes (""), which stand for one quote; its line ends are kept as
// they are. Outside quotes LF ends a record and every CR is dropped, so CR LF
// and LF end a record alike. A quote inside an unquoted field, or text after
// a closing quote, is taken as it stands. A quoted field still open at the
// list's end holds the rest of the list.
//
// As in the tab-separated list: a byte 26 as the first byte of a record ends
// the list, the last record needs no line end, a line end at the very end
// adds no empty record, an empty line is a record of one empty field, and
// there is no header.
//
// Records that lie whole in one block with no doubled quote, no quoted line
// end and no lone CR are split in place; any other record is gathered in one
// buffer reused for every record, so memory stays bounded by the longest one.
class CsvReader : public ListSplitter {
 public:
  CsvReader(char separator, RowSink sink);

  void feed(std::string_view block) override;
  void finish() override;
  bool ended() const noexcept override { return ended_; }

  // The fields of the record being passed on, those past the fourteenth
  // included; valid during the sink's call.
  std::uint64_t recordFields() const noexcept { return recordFields_; }

 private:
  enum class State {
    FieldStart,     // nothing of the field taken yet
    Unquoted,       // in a field that began with anything but a quote
    Quoted,         // between a field's opening quote and the next quote
    QuoteInQuoted,  // just after a quote in a quoted field: doubled, or closing
  };

  bool splitInPlace(const char* begin, const char* lineFeed);
  const char* takeUnquoted(const char* p, const char* end);
  const char* takeQuoted(const char* p, const char* end);
  void keep(const char* begin, const char* end);
  void endField() noexcept;
  void endRecord();

  char separator_;
  RowSink sink_;
  GatheredRow record_;  // a record that cannot be split in place
  std::uint64_t recordFields_ = 0;
  State state_ = State::FieldStart;
  bool atRecordStart_ = true;
  bool ended_ = false;
};

}  // namespace kordela
