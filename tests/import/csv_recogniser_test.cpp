/*
 * Checks how the field separator of a list is told from its first lines, and how the user is then
 * asked about it. A separator is told when it splits the lines looked at into equal numbers of
 * fields, more than one; the semicolon goes before the comma, and Tab is the answer when neither
 * fits. The cases run through recognise in blocks of several sizes, and further tests cover the
 * limit on bytes and the question itself.
 */
#include "import/csv_recogniser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/cp1250.h"
#include "support/fake_prompter.h"

namespace kordela {
namespace {

using enum FieldSeparator;

// A list and the separator to be told. In "1;0,5;a" and "2;10;b" semicolons give 3 and 3 fields
// but commas 2 and 1, so the semicolon is right; in "1,5;a" and "2,5;b" both give 2 and 2, and the
// semicolon wins.
struct RecognitionCase {
  const char* name;
  std::string bytes;
  FieldSeparator separator;
};

void PrintTo(const RecognitionCase& c, std::ostream* out) { *out << c.name; }

std::string repeated(std::string_view line, int times) {
  std::string lines;
  for (int n = 0; n < times; ++n) lines += line;
  return lines;
}

// clang-format off
const RecognitionCase kCases[] = {
    {"Semicolons", "1;a;b\r\n2;c;d\r\n", Semicolon},
    {"Commas", "1,a\n2,b\n", Comma},
    {"BothSplitEquallyTheSemicolonWins", "1,5;a\n2,5;b\n", Semicolon},
    {"DecimalCommasSplitUnequally", "1;0,5;a\n2;10;b\n", Semicolon},
    {"TabInTheFirstLine", "1\tParacetamolum, tabl.\n2\tIbuprofen, kaps.\n", Tab},
    {"NoSeparatorInTheFirstLine", "Wykaz\n1;a\n", Tab},
    {"UnequalFields", "a;b\nc;d;e\n", Tab},
    {"AnEmptyLineSplitsNothing", "a;b\n\nc;d\n", Tab},
    {"QuotedSeparatorsDoNotSplit", "\"a;b\",c\n\"d\",e\n", Comma},
    {"AQuotedLineEndIsInsideTheLine", "\"a\nb\";c\nd;e\n", Semicolon},
    {"OnlyTwentyLinesAreLookedAt", repeated("a;b\n", 20) + "c\n", Semicolon},
    {"TheTwentiethLineCounts", repeated("a;b\n", 19) + "c\n", Tab},
    {"ASingleLine", "a;b", Semicolon},
    {"AnEmptyList", "", Tab},
    {"LinesAfterTheEndMarkDoNotCount", "a;b\n\x1A;;\n", Semicolon},
};
// clang-format on

FieldSeparator recognise(std::string_view bytes, std::size_t blockSize) {
  CsvRecogniser recogniser;
  for (std::size_t at = 0; at < bytes.size() && !recogniser.ended(); at += blockSize)
    recogniser.feed(bytes.substr(at, blockSize));
  // Lets a last line without a line end count: "a;b" alone gives Semicolon.
  recogniser.finish();
  return recogniser.separator();
}

class RecognitionCaseTest : public testing::TestWithParam<RecognitionCase> {};

TEST_P(RecognitionCaseTest, TellsTheSeparatorInBlocksOfAnySize) {
  const RecognitionCase& c = GetParam();
  EXPECT_EQ(recognise(c.bytes, c.bytes.size() + 1), c.separator) << "whole list in one block";
  for (std::size_t blockSize = 1; blockSize <= 7; ++blockSize)
    EXPECT_EQ(recognise(c.bytes, blockSize), c.separator) << "blocks of " << blockSize;
}

INSTANTIATE_TEST_SUITE_P(Lists, RecognitionCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecognitionCase>& info) { return info.param.name; });

// A line cut by the end of the first megabyte does not count; once the
// lines so far agree, the rest need not be read.
TEST(CsvRecogniserTest, LooksAtTheFirstMegabyteOnly) {
  const std::string past(CsvRecogniser::kBytesLookedAt, 'x');
  // Read whole, the second line would have three fields against the first line's two and the
  // answer would be Tab. It runs past the limit, so only "a;b" counts.
  EXPECT_EQ(recognise("a;b\nc;" + past + ";d\n", 64 * 1024), Semicolon);
  // Here the first line itself is cut, which leaves no complete line to judge by.
  EXPECT_EQ(recognise("a;" + past + "\nb;c\n", 64 * 1024), Tab);

  CsvRecogniser recogniser;
  recogniser.feed(repeated("a,b\n", 20));
  // Twenty agreeing lines settle the answer before finish is called.
  EXPECT_TRUE(recogniser.ended());
  EXPECT_EQ(recogniser.separator(), Comma);
}

TEST(OfferCsvSplittingTest, OnlyACsvListIsAskedAboutAndYesIsTheDefault) {
  test::FakePrompter user;
  EXPECT_EQ(offerCsvSplitting(Tab, user), Tab);
  EXPECT_TRUE(user.log.empty());
  // One answer, used up by the first question below.
  user.offerAnswers = {false};
  // No gives Tab, the same value as for a list that was never taken for CSV.
  EXPECT_EQ(offerCsvSplitting(Semicolon, user), Tab);
  EXPECT_EQ(offerCsvSplitting(Comma, user), Comma);  // no answer given: the default button, Yes
  EXPECT_EQ(
      user.log,
      (std::vector<std::string>{
          "recommend: Lista wygląda na plik CSV (wartości rozdzielone średnikami). Podzielić ją na kolumny w tym miejscu?"_cp1250,
          "recommend: Lista wygląda na plik CSV (wartości rozdzielone przecinkami). Podzielić ją na kolumny w tym miejscu?"_cp1250}));
}

}  // namespace
}  // namespace kordela
