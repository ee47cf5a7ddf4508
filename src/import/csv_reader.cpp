#include "import/csv_reader.h"

#include <cstring>
#include <utility>

namespace kordela {
namespace {

constexpr char kQuote = '"';
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndMark = '\x1A';

const char* find(const char* begin, const char* end, char c) noexcept {
  return static_cast<const char*>(std::memchr(begin, c, static_cast<std::size_t>(end - begin)));
}

}  // namespace

CsvReader::CsvReader(char separator, RowSink sink) : separator_(separator), sink_(std::move(sink)) {}

void CsvReader::feed(std::string_view block) {
  const char* p = block.data();
  const char* const end = p + block.size();
  while (p != end && !ended_) {
    if (atRecordStart_) {
      if (*p == kEndMark) {
        ended_ = true;
        return;
      }
      const char* lineFeed = find(p, end, kLineFeed);
      if (lineFeed != nullptr && splitInPlace(p, lineFeed)) {
        p = lineFeed + 1;
        continue;
      }
      atRecordStart_ = false;
    }
    switch (state_) {
      case State::FieldStart:
        if (*p == kQuote) {
          state_ = State::Quoted;
          ++p;
        } else {
          state_ = State::Unquoted;
        }
        break;
      case State::Unquoted:
        p = takeUnquoted(p, end);
        break;
      case State::Quoted:
        p = takeQuoted(p, end);
        break;
      case State::QuoteInQuoted:
        if (*p == kQuote) {  // a doubled quote stands for one
          keep(p, p + 1);
          state_ = State::Quoted;
          ++p;
        } else {  // the closing quote; what follows it up to the separator is taken as it stands
          state_ = State::Unquoted;
        }
        break;
    }
  }
}

// Ordinary bytes are taken a run at a time; the separator, CR and LF stop the run.
const char* CsvReader::takeUnquoted(const char* p, const char* end) {
  const char* const run = p;
  while (p != end && *p != separator_ && *p != kLineFeed && *p != kCarriageReturn) ++p;
  keep(run, p);
  if (p == end) return p;
  if (*p == separator_)
    endField();
  else if (*p == kLineFeed)
    endRecord();
  return p + 1;  // a CR outside quotes is dropped
}

// Everything up to the next quote belongs to the field, line ends included.
const char* CsvReader::takeQuoted(const char* p, const char* end) {
  const char* quote = find(p, end, kQuote);
  if (quote == nullptr) {
    keep(p, end);
    return end;
  }
  keep(p, quote);
  state_ = State::QuoteInQuoted;
  return quote + 1;
}

// The common record lies whole in one block, its quoted fields closed on the
// same line and free of doubled quotes: its fields are handed on as views
// into the block, without a copy.
bool CsvReader::splitInPlace(const char* begin, const char* lineFeed) {
  const char* end = lineFeed;
  if (end != begin && end[-1] == kCarriageReturn) --end;
  if (find(begin, end, kCarriageReturn) != nullptr) return false;
  ListFields fields;
  std::uint64_t count = 0;
  for (const char* p = begin;; ++p) {
    const char* valueBegin = p;
    const char* valueEnd;
    if (p != end && *p == kQuote) {
      const char* closing = find(p + 1, end, kQuote);
      if (closing == nullptr) return false;  // the field goes on past the line end
      p = closing + 1;
      if (p != end && *p != separator_) return false;  // a doubled quote, or text after the closing quote
      valueBegin += 1;
      valueEnd = closing;
    } else {
      const char* next = find(p, end, separator_);
      p = next != nullptr ? next : end;
      valueEnd = p;
    }
    if (count < kListFields) fields[static_cast<std::size_t>(count)] = std::string_view(valueBegin, valueEnd);
    ++count;
    if (p == end) break;
  }
  recordFields_ = count;
  sink_(fields);
  return true;
}

void CsvReader::finish() {
  if (!ended_ && !atRecordStart_) endRecord();
  ended_ = true;
}

void CsvReader::keep(const char* begin, const char* end) {
  record_.append(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

void CsvReader::endField() noexcept {
  record_.endField();
  state_ = State::FieldStart;
}

void CsvReader::endRecord() {
  recordFields_ = record_.fieldCount();
  sink_(record_.fields());
  record_.clear();
  state_ = State::FieldStart;
  atRecordStart_ = true;
}

}  // namespace kordela
