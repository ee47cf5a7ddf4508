/*
 * Checks how CsvReader splits a list into records and fields, and that the result does not depend
 * on where the blocks of input are cut. A case goes through split, which feeds the bytes block by
 * block, gathers a row on each callback and finishes the reader. The same rows are expected from
 * one large block and from blocks of 1 to 7 bytes. A separate test checks the number of fields the
 * reader reports for each record.
 */
#include "import/csv_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "list_fixtures.h"
#include "platform/cp1250.h"

namespace kordela {
namespace {

using test::numbers;
using test::Row;

// The rows may leave out empty fields at their end; the test pads them before it compares, so {}
// stands for a record with nothing in it.
struct CsvCase {
  const char* name;
  char separator;
  std::string bytes;
  std::vector<Row> rows;
};

void PrintTo(const CsvCase& c, std::ostream* out) { *out << c.name; }

std::string numberedFields(int first, int last) { return test::numberedFields(first, last, ';'); }

// clang-format off
const CsvCase kCases[] = {
    {"SemicolonsInWindows1250", ';', "1;Amlodipinum;tabl. 5 mg;Łódź\r\n2;Żółć;;\r\n"_cp1250,
     {{"1", "Amlodipinum", "tabl. 5 mg", "Łódź"_cp1250}, {"2", "Żółć"_cp1250}}},
    {"CommasWithQuotes", ',', "1,\"Paracetamolum, tabl.\",\"500 mg\",20\n",
     {{"1", "Paracetamolum, tabl.", "500 mg", "20"}}},
    {"QuotedLineEndIsKept", ';', "\"wiersz 1\r\nwiersz 2\";x\nnext\n", {{"wiersz 1\r\nwiersz 2", "x"}, {"next"}}},
    {"DoubledQuotesStandForOne", ';', "\"powiedz \"\"tak\"\"\";\"\"\"\";\"\"\n", {{"powiedz \"tak\"", "\"", ""}}},
    {"EmptyLastField", ';', "a;b;\n;;\n", {{"a", "b", ""}, {}}},
    {"FieldsPastTheFourteenthDropped", ';', numberedFields(1, 14) + ";\"15\n15\";16\nnext\n", {numbers(1, 14), {"next"}}},
    {"MixedLineEndsAndNoneAtTheEnd", ';', "a;b\r\nc\nd", {{"a", "b"}, {"c"}, {"d"}}},
    {"FinalLineEndAddsNoRecord", ';', "a\r\nb\n", {{"a"}, {"b"}}},
    {"LoneCrDroppedOutsideQuotesKeptInside", ';', "a\r;b\rc\n\"x\ry\"\n", {{"a", "bc"}, {"x\ry"}}},
    {"EndMarkAtRecordStart", ';', "a\n\x1A;b\n", {{"a"}}},
    {"EndMarkInsideQuotesIsText", ';', "\"a\n\x1A" "b\"\n", {{"a\n\x1A" "b"}}},
    {"EndMarkFirst", ';', "\x1A" "a;b\n", {}},
    {"EmptyFile", ';', "", {}},
    {"EmptyLineEmptiesItsRow", ';', "a\n\nb", {{"a"}, {}, {"b"}}},
    {"TextAfterClosingQuoteTakenAsItStands", ';', "\"ab\"cd;e\n", {{"abcd", "e"}}},
    {"QuoteInsideUnquotedFieldIsText", ';', "ekran 5\";x\"y\n", {{"ekran 5\"", "x\"y"}}},
    {"BlanksKeptAndAQuoteAfterThemIsText", ';', " a ; \"b\" \n", {{" a ", " \"b\" "}}},
    {"UnclosedQuoteHoldsTheRest", ';', "a;\"b\nc;d", {{"a", "b\nc;d"}}},
    {"TabsAreText", ',', "a\tb,c\n", {{"a\tb", "c"}}},
};
// clang-format on

std::vector<Row> split(const CsvCase& c, std::size_t blockSize) {
  // Rows are collected in the order of the callbacks, one for each record.
  std::vector<Row> rows;
  CsvReader reader(c.separator, [&](const ListFields& fields) { rows.emplace_back(fields.begin(), fields.end()); });
  // Stops early once the reader has met the end mark, so later blocks are not fed. An empty list
  // skips the loop and goes straight to finish.
  for (std::size_t at = 0; at < c.bytes.size() && !reader.ended(); at += blockSize)
    reader.feed(std::string_view(c.bytes).substr(at, blockSize));
  // Hands over a last record that has no line end, such as "d" in "a;b\r\nc\nd".
  reader.finish();
  EXPECT_TRUE(reader.ended());
  return rows;
}

class CsvCaseTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvCaseTest, SplitsTheSameInBlocksOfAnySize) {
  const CsvCase& c = GetParam();
  std::vector<Row> expected = c.rows;
  // The reader must give kListFields fields for every record, however few the line holds.
  for (Row& row : expected) row.resize(kListFields);
  EXPECT_EQ(split(c, c.bytes.size() + 1), expected) << "whole list in one block";
  // Small blocks put cuts inside "\r\n", between doubled quotes and around the end mark, where the
  // reader has to carry its state over.
  for (std::size_t blockSize = 1; blockSize <= 7; ++blockSize)
    EXPECT_EQ(split(c, blockSize), expected) << "blocks of " << blockSize;
}

INSTANTIATE_TEST_SUITE_P(Lists, CsvCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

// The count the recognition compares: every field of a record, those past
// the fourteenth too, whether the record was split in place or gathered.
TEST(CsvReaderTest, CountsEveryFieldOfARecord) {
  // Three records: one of 20 fields, one of two whose first is a quoted a", and an empty line,
  // which still counts as one field.
  const std::string list = numberedFields(1, 20) + "\n\"a\"\"\";b\n\n";
  for (const std::size_t blockSize : {list.size(), std::size_t{3}}) {
    std::vector<std::uint64_t> counts;
    // The callback asks the reader that calls it, which does not exist yet when the lambda is
    // written; the pointer is set before the first feed.
    CsvReader* reading = nullptr;
    CsvReader reader(';', [&](const ListFields&) { counts.push_back(reading->recordFields()); });
    reading = &reader;
    for (std::size_t at = 0; at < list.size(); at += blockSize)
      reader.feed(std::string_view(list).substr(at, blockSize));
    reader.finish();
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{20, 2, 1})) << "blocks of " << blockSize;
  }
}

}  // namespace
}  // namespace kordela
