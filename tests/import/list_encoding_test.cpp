/*
 * Checks that a list's encoding is told from its bytes and that the list then reads correctly,
 * converted to Windows-1250 where it is Unicode. readInPieces makes two passes over the same
 * pieces: a recogniser names the encoding, then a reader for that encoding passes the text on to a
 * ListReader that collects lines. Each case must give one outcome wherever its bytes are cut. The
 * last tests cover the question put to the user and the message about replaced characters.
 */
#include "import/list_encoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "import/encoded_list_reader.h"
#include "import/list_reader.h"
#include "platform/cp1250.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using enum ListEncoding;

// A line as its fields joined by "|", the empty ones at its end left out.
std::string joined(const ListReader::Fields& fields) {
  // Only trailing empty fields go: "A1", "", "x", "" becomes "A1||x", so a gap in the middle still
  // shows.
  std::size_t count = fields.size();
  while (count > 0 && fields[count - 1].empty()) --count;
  std::string line;
  for (std::size_t k = 0; k < count; ++k) line.append(k == 0 ? "" : "|").append(fields[k]);
  return line;
}

// Text written as UTF-16 after its byte-order mark.
std::string utf16(std::u16string_view text, ListEncoding order) {
  // Any order other than big-endian is written as little-endian, so pass only the two UTF-16
  // values.
  const bool big = order == Utf16BigEndian;
  std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
  // Works on units, not characters: U+0141 gives 01 41 in big-endian and 41 01 in little-endian
  // order, and a surrogate pair is written as two units.
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big ? high : low;
    bytes += big ? low : high;
  }
  return bytes;
}

// All that one reading yields; the comparison covers the three members together, so a right text
// with a wrong count still fails.
struct Outcome {
  ListEncoding encoding;
  std::vector<std::string> lines;  // as read on Yes: converted for UTF-8 and UTF-16, as they are otherwise
  // Counts characters of the list, not question marks: μ, ≥ and ∞ make 3 although only ∞ turns
  // into "?", and ≥ counts once for its two characters ">=".
  std::int64_t replaced;

  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "encoding " << static_cast<int>(o.encoding) << ", " << o.replaced << " replaced, lines:";
  // PrintToString puts quotes around a line and escapes bytes that do not print, which
  // Windows-1250 letters may be.
  for (const std::string& line : o.lines) *out << " [" << testing::PrintToString(line) << "]";
}

// Recognises and reads `bytes` given in pieces that end at `cuts`.
Outcome readInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
  // The cuts must ascend and stay within the bytes, as each piece's length is the difference of
  // two neighbours. A cut at 0 or at the very end gives an empty piece, which must change nothing.
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    pieces.push_back(bytes.substr(from, cut - from));
    from = cut;
  }
  pieces.push_back(bytes.substr(from));

  EncodingRecogniser recogniser;
  for (const std::string_view piece : pieces) {
    // A decided recogniser needs no more input; the second pass below still starts again from the
    // first piece.
    if (recogniser.decided()) break;
    recogniser.feed(piece);
  }
  Outcome outcome{recogniser.finish(), {}, 0};
  // The callback writes into the outcome by reference, so the outcome has to exist before the
  // readers do.
  ListReader lines([&](const ListReader::Fields& fields) { outcome.lines.push_back(joined(fields)); });
  EncodedListReader reader(outcome.encoding, lines);
  for (const std::string_view piece : pieces) {
    if (reader.ended()) break;
    reader.feed(piece);
  }
  // Completes what waits for more input: a last line without a line end, or a character cut short
  // by the end of the list.
  reader.finish();
  // Read only after finish, which can add to the count: the odd last byte of a UTF-16 list is
  // known to be half a unit only when nothing follows.
  outcome.replaced = reader.replaced();
  return outcome;
}

// A list and its outcome. A UTF-8 byte-order mark does not decide by itself: with plain ASCII
// after it the list stays SingleByte and keeps the mark, while Polish letters in valid UTF-8 make
// it Utf8 and the mark is dropped.
struct EncodingCase {
  const char* name;
  std::string bytes;
  Outcome expected;
};

void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

// Pushes the invalid byte of "InvalidUtf8Late" past the first block, so a list that began as good
// UTF-8 must still end as SingleByte.
const std::string kLongAscii(70'000, 'x');  // more than a 64 KiB block

// One case a line, its bytes kept in the pieces that read best.
// clang-format off
const EncodingCase kCases[] = {
    {"Utf8WithPolishLetters", "A1\tmi\u0119kkie\r\nB2\t\u0141\u00F3d\u017A\r\n",
     {Utf8, {"A1|miękkie"_cp1250, "B2|Łódź"_cp1250}, 0}},
    {"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBF" "A1\t\u017C\u00F3\u0142\u0107\n", {Utf8, {"A1|żółć"_cp1250}, 0}},
    {"ByteOrderMarkBeforeAsciiKept", "\xEF\xBB\xBF" "A1\tabc\n", {SingleByte, {"\xEF\xBB\xBF" "A1|abc"}, 0}},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", {SingleByte, {"\xEF\xBB\xBF"}, 0}},
    {"Windows1250WithPolishLetters", "A1\tmiękkie\r\n"_cp1250, {SingleByte, {"A1|miękkie"_cp1250}, 0}},
    {"InvalidUtf8Late", "A1\t\u0142\n" + kLongAscii + "ę\n"_cp1250,
     {SingleByte, {"A1|\xC5\x82", kLongAscii + "ę"_cp1250}, 0}},
    {"Utf8CutAtTheEnd", "A1\t\u0142\xC5", {SingleByte, {"A1|\xC5\x82\xC5"}, 0}},
    {"OverlongAndSurrogateAreNotUtf8", "\xC0\xAF\t\xED\xA0\x80\n", {SingleByte, {"\xC0\xAF|\xED\xA0\x80"}, 0}},
    {"NothingAfterTheEndMarkCounts", "A1\t\u0142\n\x1A\xEA\xFF", {Utf8, {"A1|ł"_cp1250}, 0}},
    {"AnEndMarkAfterACharacterThatConvertsToNothing", utf16(u"A\n\uFEFF\u001A\u2265", Utf16LittleEndian),
     {Utf16LittleEndian, {"A"}, 1}},
    {"EndMarkInsideALineIsText", "A1\t\u0142\x1A\xEA\n", {SingleByte, {"A1|\xC5\x82\x1A\xEA"}, 0}},
    {"AsciiOnly", "A1\tabc\n", {SingleByte, {"A1|abc"}, 0}},
    {"Empty", "", {SingleByte, {}, 0}},
    {"Utf16LittleEndian", utf16(u"A1\t\u0141\u00F3d\u017A\r\nB2\tx\r\n", Utf16LittleEndian),
     {Utf16LittleEndian, {"A1|Łódź"_cp1250, "B2|x"}, 0}},
    {"Utf16BigEndian", utf16(u"A1\t\u0141\u00F3d\u017A\r\n\u001A" "after \u2265", Utf16BigEndian),
     {Utf16BigEndian, {"A1|Łódź"_cp1250}, 0}},
    {"MuAtLeastAndNoTransliteration", "A1\t300 \u03BCg/0,3 ml \u2265 2 \u221E\n",
     {Utf8, {"A1|300 µg/0,3 ml >= 2 ?"_cp1250}, 3}},
    {"Utf16MuAndAPairWithoutTransliteration", utf16(u"\u03BC\U0001F600x", Utf16LittleEndian),
     {Utf16LittleEndian, {"µ?x"_cp1250}, 2}},
    {"Utf16LoneSurrogateAndOddLastByte", utf16(u"A\xD800" "B", Utf16LittleEndian) + "C",
     {Utf16LittleEndian, {"A?B?"}, 2}},
};
// clang-format on

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, IsRecognisedAndReadTheSameHoweverTheBlocksCutIt) {
  const EncodingCase& c = GetParam();
  // No cuts means one piece that holds the whole list.
  EXPECT_EQ(readInPieces(c.bytes, {}), c.expected);
  // Short lists are cut at every byte; long ones near their start and end.
  std::vector<std::size_t> cuts;
  for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
    // The long list has 70,008 bytes, so this keeps 128 cuts of it, 64 at each end, instead of
    // reading it 70,009 times.
    if (c.bytes.size() <= 512 || cut < 64 || c.bytes.size() - cut < 64) cuts.push_back(cut);
  }
  for (const std::size_t cut : cuts) ASSERT_EQ(readInPieces(c.bytes, {cut}), c.expected) << "cut at " << cut;
  if (c.bytes.size() <= 512) {
    std::vector<std::size_t> everyByte;
    // Leaves out 0 and the full length, so that every piece is exactly one byte; an empty list
    // stays one empty piece.
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) everyByte.push_back(cut);
    EXPECT_EQ(readInPieces(c.bytes, everyByte), c.expected) << "one byte at a time";
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, EncodingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bundled UTF-8 sample, recognised and converted, reads as the Windows-1250 one does.
TEST(EncodingTest, TheUtf8SampleListConvertsToTheWindows1250One) {
  const std::string folder = KORDELA_SAMPLE_DATA_DIR;
  const std::string utf8 = test::readFile(folder + "/lista-przykladowa-utf8.txt");
  std::vector<std::string> expected;
  // The Windows-1250 sample goes straight to the line reader, as its bytes need no conversion.
  ListReader reader([&](const ListReader::Fields& fields) { expected.push_back(joined(fields)); });
  reader.feed(test::readFile(folder + "/lista-przykladowa.txt"));
  reader.finish();
  // Guards the comparison below: a sample that was missing or cut short could otherwise agree with
  // an equally short result.
  ASSERT_EQ(expected.size(), 309U);
  EXPECT_EQ(readInPieces(utf8, {}), (Outcome{Utf8, expected, 0}));
  // Two cuts deep inside the list, given in ascending order, go through the carrying over of state
  // once more on real text.
  EXPECT_EQ(readInPieces(utf8, {utf8.size() / 3, utf8.size() / 2 + 1}), (Outcome{Utf8, expected, 0}));
}

// No answer given stands for Enter: the default button, Yes.
TEST(OfferConversionTest, OnlyAUnicodeListIsAskedAboutAndOnlyNoKeepsTheBytes) {
  test::FakePrompter user;
  EXPECT_EQ(offerConversion(SingleByte, user), SingleByte);
  EXPECT_TRUE(user.log.empty());
  user.offerAnswers = {false};
  // No gives SingleByte, which has the list read with its bytes as they stand.
  EXPECT_EQ(offerConversion(Utf8, user), SingleByte);
  // The single answer is used up by now, so this one falls to the default and the encoding comes
  // back unchanged, byte order included.
  EXPECT_EQ(offerConversion(Utf16BigEndian, user), Utf16BigEndian);
  const std::string question =
      " Zamienić ją, żeby polskie litery wyświetlały się poprawnie i dało się je wyszukać?"_cp1250;
  // Both UTF-16 orders share one wording; the question does not name the byte order.
  EXPECT_EQ(user.log, (std::vector<std::string>{"recommend: Lista jest zapisana w kodowaniu UTF-8." + question,
                                                "recommend: Lista jest zapisana w kodowaniu UTF-16." + question}));
}

TEST(ReplacedCharactersMessageTest, SaysHowManyOnlyWhenThereWereAny) {
  // Zero gives no message at all rather than one that says 0.
  EXPECT_EQ(replacedCharactersMessage(0), std::nullopt);
  EXPECT_EQ(replacedCharactersMessage(12),
            " Znaków bez odpowiednika w Windows-1250: 12 (zamienione na najbliższe znaki lub ?)"_cp1250);
}

}  // namespace
}  // namespace kordela
