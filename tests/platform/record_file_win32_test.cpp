// Record files are shared with other programs: every handle lets others read,
// write, rename and remove the file.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/file_names.h"
#include "platform/input_file.h"
#include "platform/record_file.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

class SharingTest : public ::testing::Test {
 protected:
  std::string path(std::string_view name) const { return (dir / name).string(); }
  std::wstring wide(std::string_view name) const { return (dir / name).wstring(); }
  test::TempDir dir;
};

TEST_F(SharingTest, TwoHandlesReadAndWriteOneFile) {
  RecordFile first(4);
  RecordFile second(4);
  first.rewrite(path("r.bin"));
  first.write(std::string_view("aaaa"));
  second.reset(path("r.bin"));
  second.seek(1);
  second.write(std::string_view("bbbb"));
  EXPECT_EQ(first.recordCount(), 2);
  first.seek(1);
  std::string record(4, '\0');
  first.read(record);
  EXPECT_EQ(record, "bbbb");
}

// Another program may rename a file that this one reads and writes, and this
// one goes on with the file it opened.
TEST_F(SharingTest, AFileOpenHereIsRenamedByAnother) {
  test::writeFile(dir / "Temp.Tbx", "old text");
  InputFile reader(path("Temp.Tbx"));
  RecordFile writer(1);
  writer.reset(path("Temp.Tbx"));
  ASSERT_TRUE(::MoveFileExW(wide("Temp.Tbx").c_str(), wide("Renamed.Tbx").c_str(), 0)) << ::GetLastError();
  EXPECT_FALSE(std::filesystem::exists(dir / "Temp.Tbx"));
  writer.seek(3);
  writer.write(std::string_view("!"));
  char block[16];
  EXPECT_EQ(std::string(block, reader.readSome(block)), "old!text");
  EXPECT_EQ(test::readFile(dir / "Renamed.Tbx"), "old!text");
}

// But no file is renamed over one that a handle holds open, though every
// handle of this program shares deletion (so Wine, and NTFS without renames
// of POSIX semantics): hence a save writes the open record file in place.
TEST_F(SharingTest, NoFileIsRenamedOverAnOpenOne) {
  test::writeFile(dir / "Tavrin.Tbx", "old");
  test::writeFile(dir / "Temp.Tbx", "new");
  RecordFile recordFile(1);
  recordFile.reset(path("Tavrin.Tbx"));
  constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  EXPECT_FALSE(::MoveFileExW(wide("Temp.Tbx").c_str(), wide("Tavrin.Tbx").c_str(), kReplace));
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(test::readFile(dir / "Tavrin.Tbx"), "old");
  EXPECT_FALSE(replacingKeepsWhatOthersSee(path("Tavrin.Tbx")));

  recordFile.close();
  EXPECT_TRUE(::MoveFileExW(wide("Temp.Tbx").c_str(), wide("Tavrin.Tbx").c_str(), kReplace)) << "once it is closed";
  EXPECT_EQ(test::readFile(dir / "Tavrin.Tbx"), "new");
}

}  // namespace
}  // namespace kordela
