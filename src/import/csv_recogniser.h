#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "import/csv_reader.h"
#include "import/list_splitter.h"

namespace kordela {

class Prompter;

// Tells a list saved as CSV from its first lines, given as the text the
// import will split (converted already), in blocks cut anywhere. A list is
// CSV when its first line holds no tab and the semicolon or the comma,
// outside quotes, splits each of the first 20 lines into the same number of
// fields, at least two; when both do, the semicolon. The lines are records as
// the CSV reader cuts them; only the first megabyte is looked at, and the
// lines that end in it count.
class CsvRecogniser : public ListSplitter {
 public:
  static constexpr int kLinesLookedAt = 20;
  static constexpr std::size_t kBytesLookedAt = std::size_t{1} << 20;

  CsvRecogniser();
  CsvRecogniser(const CsvRecogniser&) = delete;
  CsvRecogniser& operator=(const CsvRecogniser&) = delete;

  void feed(std::string_view block) override;
  void finish() override;
  // Whether the answer is known already, so that the rest need not be read.
  bool ended() const noexcept override;

  // The answer, once ended: Tab when the list is not CSV.
  FieldSeparator separator() const noexcept;

 private:
  // One separator tried on the lines.
  struct Candidate {
    explicit Candidate(char separator);
    void count(std::uint64_t recordFields) noexcept;
    bool decided() const noexcept { return !splits || lines == kLinesLookedAt; }

    CsvReader reader;
    int lines = 0;
    std::uint64_t fields = 0;  // the first line's
    bool splits = true;
  };

  void lookAtFirstLine(std::string_view block) noexcept;

  Candidate semicolon_;
  Candidate comma_;
  std::size_t bytes_ = 0;
  bool firstLineEnded_ = false;
  bool tabInFirstLine_ = false;
  bool finished_ = false;
};

// The question whether to split a CSV list at its separator, in Windows-1250.
std::string csvQuestion(FieldSeparator separator);

// Recommends splitting a list recognised as CSV. The separator to read the
// list with: the recognised one on Yes, Tab (whole lines in column 1, as a
// list without tabs is read) on No and for a list that is not CSV, which is
// never asked about.
FieldSeparator offerCsvSplitting(FieldSeparator recognised, Prompter& prompter);

}  // namespace kordela
