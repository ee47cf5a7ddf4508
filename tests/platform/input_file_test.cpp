/*
 * Checks the two ways of reading a file: readWholeFile, which returns the content as one string,
 * and InputFile, which fills a caller's block piece by piece. They report failures differently:
 * readWholeFile names the file it could not open, while InputFile gives the text for the system's
 * error.
 */
#include "platform/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "support/open_failures.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using test::errorText;

class InputFileTest : public ::testing::Test {
 protected:
  std::string path(std::string_view name) const { return (dir / name).string(); }
  test::TempDir dir;
};

TEST_F(InputFileTest, ReadWholeFileNamesTheFileItCannotOpen) {
  // The length is passed because the text holds a NUL; a reader that stopped there would return
  // only "a".
  test::writeFile(dir / "lines.txt", std::string("a\0b", 3));
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(readWholeFile(path("lines.txt")), std::string("a\0b", 3));
  EXPECT_EQ(errorText([] { readWholeFile("LekTytul-missing.Tbx"); }), "Cannot open file LekTytul-missing.Tbx");
  EXPECT_EQ(errorText([&] { readWholeFile(path("folder")); }), "Cannot open file " + path("folder"));
}

// The description files are read at start-up: what is not a regular file is
// turned away at once, as a file that cannot be opened, and is never read.
TEST_F(InputFileTest, ReadWholeFileTakesRegularFilesOnlyAndNeverWaits) {
  for (const test::OpenFailure& failure : test::systemOpenFailures()) {
    if (failure.name == std::string_view("Unreadable") && test::runningAsRoot()) continue;  // root reads any file
    SCOPED_TRACE(failure.name);
    const std::string name = failure.prepare(dir);
    EXPECT_EQ(test::errorTextWithoutWaiting([&] { readWholeFile(name); }, failure, name), "Cannot open file " + name);
  }
}

TEST_F(InputFileTest, ReadWholeFileReadsNoMoreThanItsLimit) {
  // The file is 14 bytes longer than the limit. The surplus is cut off without an error, so a
  // caller cannot tell from the result that the file went on.
  std::string text(kWholeFileLimit, 'x');
  text += "past the limit";
  test::writeFile(dir / "long.txt", text);
  const std::string read = readWholeFile(path("long.txt"));
  EXPECT_EQ(read.size(), kWholeFileLimit);
  // EXPECT_TRUE keeps the two long texts out of the failure message.
  EXPECT_TRUE(read == text.substr(0, kWholeFileLimit)) << "the file's first bytes";
}

TEST_F(InputFileTest, ReadsInBlocks) {
  test::writeFile(dir / "list.txt", "abcdef");
  InputFile input(path("list.txt"));
  // Six bytes through a block of four arrive as 4, then 2; a result of 0 marks the end of the
  // file.
  char block[4];
  EXPECT_EQ(input.readSome(block), 4u);
  EXPECT_EQ(input.readSome(block), 2u);
  EXPECT_EQ(input.readSome(block), 0u);
  EXPECT_EQ(errorText([&] { InputFile missing(path("nope.txt")); }), "File not found");
  EXPECT_EQ(errorText([&] { InputFile folder(dir.path().string()); }), "File access denied");
}

TEST_F(InputFileTest, BytesBeforeAFailedReadArriveAndTheNextReadReportsIt) {
  test::writeFile(dir / "list.txt", "abcdef");
  InputFile input(path("list.txt"));
  test::FailingSysCalls failing({.bytesBeforeReadError = 3});
  char block[8];
  // The error must not swallow the bytes already read: the first call returns the three as a
  // normal short read, and the failure surfaces on the second.
  EXPECT_EQ(input.readSome(block), 3u);
  EXPECT_EQ(std::string(block, 3), "abc");
  EXPECT_EQ(errorText([&] { input.readSome(block); }), test::kDeviceErrorText);
}

}  // namespace
}  // namespace kordela
