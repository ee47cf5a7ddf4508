/*
 * Checks a file of fixed-size records, where positions and counts are in records while buffers are
 * in bytes. The tests open it with rewrite, which starts an empty file, or reset, which opens an
 * existing one at record 0; before that, operations fail with error 103. Disk errors are brought
 * about by FailingSysCalls.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/errors.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using test::errorText;
using test::TempDir;

constexpr std::size_t kSize = 4;

class RecordFileTest : public ::testing::Test {
 protected:
  std::string path(std::string_view name) const { return (dir / name).string(); }
  TempDir dir;
  // Declared after dir, so the file is destroyed before the folder it lies in.
  RecordFile file{kSize};
};

TEST_F(RecordFileTest, RewriteThenReadBackAtThePositions) {
  file.rewrite(path("r.bin"));
  EXPECT_EQ(file.recordCount(), 0);
  EXPECT_TRUE(file.eof());
  file.write(std::string_view("aaaabbbbcccc"));
  EXPECT_EQ(file.position(), 3);
  EXPECT_EQ(file.recordCount(), 3);

  // The file is still open from rewrite; reset opens it again and goes back to the start.
  file.reset(path("r.bin"));
  EXPECT_EQ(file.position(), 0);
  std::string two(2 * kSize, '\0');
  file.read(two);
  EXPECT_EQ(two, "aaaabbbb");
  EXPECT_FALSE(file.eof());
  file.seek(3);
  EXPECT_TRUE(file.eof());
}

TEST_F(RecordFileTest, AnIncompleteLastRecordIsNeverRead) {
  // Ten bytes are two whole records and two bytes over, and the rest counts neither for
  // recordCount nor for eof.
  test::writeFile(dir / "r.bin", "aaaabbbbcc");
  file.reset(path("r.bin"));
  EXPECT_EQ(file.recordCount(), 2);
  std::string buffer(3 * kSize, '\0');
  // readSome accepts fewer records than the buffer holds and returns how many came. read, below,
  // wants the buffer filled and throws if it cannot: from record 1 only one of three is left.
  EXPECT_EQ(file.readSome(buffer), 2u);
  EXPECT_TRUE(file.eof());
  file.seek(1);
  EXPECT_EQ(errorText([&] { file.read(buffer); }), "Read beyond end of file");
  EXPECT_EQ(buffer.substr(0, kSize), "bbbb");  // whole records before the end still arrive
}

TEST_F(RecordFileTest, OpeningFailuresCarryTheRuntimeTexts) {
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(errorText([&] { file.reset(path("missing.bin")); }), "File not found");
  EXPECT_EQ(errorText([&] { file.reset(path("no-folder/x.bin")); }), "Invalid filename");
  EXPECT_EQ(errorText([&] { file.rewrite(path("no-folder/x.bin")); }), "Invalid filename");
  EXPECT_EQ(errorText([&] { file.reset(path("folder")); }), "File access denied");
  EXPECT_FALSE(file.isOpen());
  if (!test::runningAsRoot()) {
    test::writeFile(dir / "ro.bin", "");
    // reset needs write access too, so a file that may only be read is refused.
    std::filesystem::permissions(path("ro.bin"), std::filesystem::perms::owner_read);
    EXPECT_EQ(errorText([&] { file.reset(path("ro.bin")); }), "File access denied");
  }
}

TEST_F(RecordFileTest, EveryOperationOnAClosedFileIsError103) {
  std::string buffer(kSize, 'x');
  // The buffer is exactly one record long, so the closed file is the only reason for read and
  // write to fail.
  const std::function<void()> operations[] = {
      [&] { file.eof(); },         [&] { file.recordCount(); }, [&] { file.read(buffer); },
      [&] { file.write(buffer); }, [&] { file.flush(); },       [&] { file.seek(0); },
  };
  for (const auto& operation : operations) EXPECT_EQ(errorText(operation), "I/O error 103");
}

TEST_F(RecordFileTest, AShortWriteIsDiskFullAndKeepsTheWholeRecordsWritten) {
  file.rewrite(path("r.bin"));
  // Six bytes fit: one record of four and half of the next. The half record is not counted, so
  // position and count both stop at 1.
  test::FailingSysCalls failing({.bytesBeforeDiskFull = 6});
  EXPECT_EQ(errorText([&] { file.write(std::string_view("aaaabbbbcccc")); }), "Disk full");
  EXPECT_EQ(file.position(), 1);
  EXPECT_EQ(file.recordCount(), 1);
}

}  // namespace
}  // namespace kordela
