/*
 * Tries the semicolon and the comma side by side on the start of a list and turns the outcome into
 * a question for the user. Each block passes a scan for a tab, then goes to one CSV reader per
 * candidate, whose sink compares field counts between records. The answer holds once ended() is
 * true; before that it can still change.
 */
#include "import/csv_recogniser.h"

#include "import/messages.h"
#include "platform/text.h"
#include "store/prompter.h"

namespace kordela {

// The sink keeps this candidate's address, so a candidate must stay where it was built.
CsvRecogniser::Candidate::Candidate(char separator)
    : reader(separator, [this](const ListFields&) { count(reader.recordFields()); }) {}

void CsvRecogniser::Candidate::count(std::uint64_t recordFields) noexcept {
  if (decided()) return;
  if (lines == 0) fields = recordFields;
  if (recordFields < 2 || recordFields != fields) splits = false;
  ++lines;
}

CsvRecogniser::CsvRecogniser()
    : semicolon_(static_cast<char>(FieldSeparator::Semicolon)), comma_(static_cast<char>(FieldSeparator::Comma)) {}

void CsvRecogniser::feed(std::string_view block) {
  if (ended()) return;
  block = block.substr(0, kBytesLookedAt - bytes_);
  bytes_ += block.size();
  lookAtFirstLine(block);
  for (Candidate* candidate : {&semicolon_, &comma_}) {
    if (!candidate->decided() && !candidate->reader.ended()) candidate->reader.feed(block);
  }
}

void CsvRecogniser::lookAtFirstLine(std::string_view block) noexcept {
  if (firstLineEnded_) return;
  const std::string_view line = block.substr(0, block.find('\n'));
  // With no LF found, `line` is the whole block and the first line goes on: "a;b\nc" gives 3 < 5,
  // ended.
  firstLineEnded_ = line.size() < block.size();
  tabInFirstLine_ = tabInFirstLine_ || line.find('\t') != std::string_view::npos;
}

// At the list's end a last line without a line end counts too; past the
// bytes looked at, a line cut there does not.
void CsvRecogniser::finish() {
  if (finished_) return;
  finished_ = true;
  if (bytes_ == kBytesLookedAt) return;
  for (Candidate* candidate : {&semicolon_, &comma_}) candidate->reader.finish();
}

bool CsvRecogniser::ended() const noexcept {
  if (finished_ || tabInFirstLine_ || bytes_ == kBytesLookedAt) return true;
  const auto done = [](const Candidate& c) { return c.decided() || c.reader.ended(); };
  return done(semicolon_) && done(comma_);
}

FieldSeparator CsvRecogniser::separator() const noexcept {
  if (tabInFirstLine_) return FieldSeparator::Tab;
  // `splits` starts out true, so an empty list is told apart by its zero lines and gives Tab.
  if (semicolon_.splits && semicolon_.lines > 0) return FieldSeparator::Semicolon;
  if (comma_.splits && comma_.lines > 0) return FieldSeparator::Comma;
  return FieldSeparator::Tab;
}

std::string csvQuestion(FieldSeparator separator) {
  return fillIn(messages::kSplitCsvList,
                {separator == FieldSeparator::Semicolon ? messages::kBySemicolons : messages::kByCommas});
}

FieldSeparator offerCsvSplitting(FieldSeparator recognised, Prompter& prompter) {
  if (recognised == FieldSeparator::Tab) return recognised;
  return prompter.recommend(csvQuestion(recognised)) ? recognised : FieldSeparator::Tab;
}

}  // namespace kordela
