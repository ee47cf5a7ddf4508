/*
 * Checks how a text is cut into lines and how a list hands those lines out by index, whether it
 * was built in memory or read from a file. The cutting rules are tried on strings in one table,
 * with no file involved. The file tests then write exact bytes to disk, load them by bare name and
 * look at the result through count() and at().
 */
#include "lookup/description_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lookup_fixtures.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

struct CutCase {
  const char* name;
  std::string text;
  Lines lines;
};

TEST(CutIntoLines, FollowsTheLineEndRules) {
  // The rows with a NUL in the text carry the s suffix, because a std::string made from a plain
  // literal stops at the first NUL and the bytes after it would never reach cutIntoLines.
  const CutCase cases[] = {
      {"empty text", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF alone", "a\nb\n", {"a", "b"}},
      {"CR alone", "a\rb\r", {"a", "b"}},
      {"mixed ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"empty lines stay", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"a lone line end", "\n", {""}},
      {"only line ends", "\r\n\r\n", {"", ""}},
      {"NUL ends the text", "a\nb\0c\nd"s, {"a", "b"}},
      {"NUL after a line end", "a\n\0b"s, {"a"}},
      {"NUL first", "\0a\nb"s, {}},
      {"bytes kept as they stand", "  łŁ\t x \n"_cp1250, {"  łŁ\t x "_cp1250}},
      {"repeated lines kept", "x\nx\n", {"x", "x"}},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cutIntoLines(c.text), c.lines);
  }
}

TEST(DescriptionList, AtOutsideTheLinesIsAListIndexError) {
  const DescriptionList list = test::numberedLines(3);
  EXPECT_EQ(list.at(2), "line 2");
  test::expectListIndexError([&] { list.at(3); }, 3);
  test::expectListIndexError([&] { list.at(-1); }, -1);
  test::expectListIndexError([] { DescriptionList().at(0); }, 0);
}

// Each test runs in a fresh folder of its own, made the current directory,
// since the lists open their files by bare name.
class DescriptionFile : public ::testing::Test {
 protected:
  DescriptionFile() : inFolder_(folder_.path()) {}
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

 private:
  // The order of these two members matters: the folder has to exist before it can become the
  // current directory, and destruction runs the other way round.
  test::TempDir folder_;
  test::ScopedCurrentDir inFolder_;
};

TEST_F(DescriptionFile, LoadsTheLinesOfTheFileInTheCurrentDirectory) {
  // The last line has no line end and the second is empty, yet both count, which makes four lines.
  write("LekTytul.Tbx", "Nazwa\r\n\r\nDawka ł\r\nOstatni"_cp1250);
  DescriptionList list;
  list.loadFromFile("LekTytul.Tbx");
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.at(0), "Nazwa");
  EXPECT_EQ(list.at(1), "");
  EXPECT_EQ(list.at(2), "Dawka ł"_cp1250);
  EXPECT_EQ(list.at(3), "Ostatni");
}

TEST_F(DescriptionFile, MissingFileIsAFileOpenErrorAndLeavesTheListEmpty) {
  write("LekOpisTab.tbx", "a\nb\nc\n");
  DescriptionList list;
  list.loadFromFile("LekOpisTab.tbx");
  ASSERT_EQ(list.count(), 3);
  // The first load put three lines in the list, so the zero count at the end shows that the failed
  // load dropped the old lines.
  std::filesystem::remove("LekOpisTab.tbx");
  try {
    list.loadFromFile("LekOpisTab.tbx");
    ADD_FAILURE() << "no FileOpenError";
  } catch (const FileOpenError& e) {
    EXPECT_STREQ(e.what(), "Cannot open file LekOpisTab.tbx");
  }
  EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace kordela
