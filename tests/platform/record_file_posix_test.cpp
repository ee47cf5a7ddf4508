// Renaming an open record file over another, which only POSIX saves do.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/record_file.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

// The target already exists with other content, and moveTo replaces it while the file stays open
// under its new name.
TEST(RecordFileMoveTest, MoveToRenamesTheOpenFileInOneStep) {
  const test::TempDir dir;
  RecordFile file(4);
  test::writeFile(dir / "old", "old");
  file.rewrite(dir.file("new"));
  file.write(std::string_view("new!"));
  file.moveTo(dir.file("old"));
  EXPECT_EQ(test::readFile(dir / "old"), "new!");
  EXPECT_FALSE(std::filesystem::exists(dir / "new"));
  EXPECT_EQ(file.name(), dir.file("old"));
  // Positions count records, so the four bytes written are one record, and the move keeps the
  // position.
  EXPECT_EQ(file.position(), 1);
  test::FailingSysCalls failing({.failingRename = test::NthCall{"old"}});
  EXPECT_EQ(test::errorText([&] { file.moveTo(dir.file("other")); }), test::kDeviceErrorText);
  // A failed move leaves the file under the name it had.
  EXPECT_TRUE(std::filesystem::exists(dir / "old"));
}

}  // namespace
}  // namespace kordela
