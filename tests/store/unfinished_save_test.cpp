#include "store/unfinished_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kordela {
namespace {

namespace fs = std::filesystem;

// Only "Temp.Tbx" of whole records beside a record file exactly one byte
// longer is what an unfinished in-place save leaves; a stray byte at the end
// of a record file from elsewhere is not.
TEST(UnfinishedSaveTest, TheMarkAndAWholeTempFileMustAgree) {
  const test::TempDir dir;
  const std::string temp = dir.file("Temp.Tbx");
  struct Case {
    const char* name;
    std::uint64_t recordFileSize;
    std::size_t tempSize;
    bool unfinished;
  };
  const Case cases[] = {
      {"one byte past the whole table", 3 * 1034 + 1, 3 * 1034, true},
      {"the completed save's length", 3 * 1034, 3 * 1034, false},
      {"a stray byte, Temp.Tbx shorter", 3 * 1034 + 1, 2 * 1034, false},
      {"a stray byte, Temp.Tbx partial", 3 * 1034 + 1, 3 * 1034 - 1, false},
      {"an empty Temp.Tbx", 1, 0, false},
      {"two bytes past", 3 * 1034 + 2, 3 * 1034, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeFile(temp, std::string(c.tempSize, ' '));
    EXPECT_EQ(unfinishedSaveLeft(c.recordFileSize, temp), c.unfinished);
  }

  fs::remove(temp);
  EXPECT_FALSE(unfinishedSaveLeft(1035, temp));
}

}  // namespace
}  // namespace kordela
