// Files are shared with other programs: every handle lets others read, write
// and rename, so two programs work on one file and a save may replace it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/input_file.h"
#include "platform/record_file.h"
#include "support/error_text.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

class SharingTest : public ::testing::Test {
 protected:
  std::string path(std::string_view name) const { return (dir / name).string(); }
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

TEST_F(SharingTest, AFileIsRenamedOverWhileAReaderHasItOpen) {
  test::writeFile(dir / "list.txt", "old text");
  InputFile reader(path("list.txt"));
  RecordFile replacement(1);
  replacement.rewrite(path("new.txt"));
  replacement.write(std::string_view("new"));
  replacement.moveTo(path("list.txt"));
  EXPECT_EQ(test::readFile(dir / "list.txt"), "new");
  char block[16];
  EXPECT_EQ(std::string(block, reader.readSome(block)), "old text") << "the reader keeps the file it opened";
}

TEST_F(SharingTest, AWholeFileIsNotReadWhileAnotherProgramWritesIt) {
  test::writeFile(dir / "LekTytul.Tbx", "titles");
  EXPECT_EQ(readWholeFile(path("LekTytul.Tbx")), "titles");
  RecordFile writer(1);
  writer.reset(path("LekTytul.Tbx"));
  EXPECT_EQ(test::errorText([&] { readWholeFile(path("LekTytul.Tbx")); }), "Cannot open file " + path("LekTytul.Tbx"));
}

}  // namespace
}  // namespace kordela
