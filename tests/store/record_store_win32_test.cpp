// The save on Windows, which renames no file over "Tavrin.Tbx": the record
// file is open all through a save, and Windows refuses a rename over an open
// file, so every save rewrites it in place once "Temp.Tbx" holds the table.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/file_names.h"
#include "record_fixtures.h"
#include "record_store_fixture.h"
#include "store/unfinished_save.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"

namespace kordela {
namespace {

namespace fs = std::filesystem;
using test::fillRows;
using test::readFile;
using test::recordOf;
using test::RecordStoreTest;
using test::savedBytes;
using test::writeFile;

struct SaveSituation {
  const char* name;
  test::FaultPlan calls;  // the calls that tell the situation, where it cannot be made for real
  bool secondHardLink = false;
  bool heldWithoutDeleteSharing = false;  // another program holds the file and forbids its removal
};

const SaveSituation kSaveSituations[] = {
    {.name = "PlainFile", .calls = {}},
    {.name = "SecondHardLink", .calls = {}, .secondHardLink = true},
    {.name = "HeldWithoutDeleteSharing", .calls = {}, .heldWithoutDeleteSharing = true},
    {.name = "FolderNotWritable", .calls = {.deniedFolder = true}},
    {.name = "NoLocksOnTheFileSystem", .calls = {.noLocks = true}},
};

void PrintTo(const SaveSituation& situation, std::ostream* out) { *out << situation.name; }

class SaveRouteTest : public RecordStoreTest, public ::testing::WithParamInterface<SaveSituation> {};

TEST_P(SaveRouteTest, TheRecordFileIsRewrittenInPlace) {
  const SaveSituation& situation = GetParam();
  writeFile("Tavrin.Tbx", recordOf("old") + recordOf("old") + recordOf("old") + recordOf("old"));
  writeFile("Temp.Tbx", "");
  if (situation.secondHardLink) fs::create_hard_link("Tavrin.Tbx", "Tavrin-link.Tbx");
  HANDLE otherProgram = INVALID_HANDLE_VALUE;
  if (situation.heldWithoutDeleteSharing)
    otherProgram = ::CreateFileW(L"Tavrin.Tbx", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const FileIdentity before = *identityOf("Tavrin.Tbx");
  store->openAtStartup(user, user);
  fillRows(table, 3, "N");
  const std::string newTable = savedBytes(table);
  {
    test::FailingSysCalls failing(situation.calls);
    EXPECT_TRUE(store->save(table, user));
  }
  if (otherProgram != INVALID_HANDLE_VALUE) ::CloseHandle(otherProgram);

  EXPECT_EQ(readFile("Tavrin.Tbx"), newTable);
  EXPECT_EQ(readFile("Temp.Tbx"), newTable);
  EXPECT_TRUE(identityOf("Tavrin.Tbx")->isSameFileAs(before)) << "the record file itself was written";
  if (situation.secondHardLink) {
    EXPECT_EQ(readFile("Tavrin-link.Tbx"), newTable);
  }
  user.log.clear();
  EXPECT_EQ(store->load(table, user), 0) << "the program knows the file it wrote";
}

INSTANTIATE_TEST_SUITE_P(Situations, SaveRouteTest, ::testing::ValuesIn(kSaveSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// Written in place, the record file keeps its attributes; a "Temp.Tbx" the
// save had to make takes them on, and one that was there keeps its own.
// (Windows marks every new or written file for the backup: the archive bit.)
TEST_F(RecordStoreTest, TheFilesKeepTheirAttributesAndANewTempFileTakesTheRecordFiles) {
  constexpr DWORD kAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  writeFile("Tavrin.Tbx", recordOf("old"));
  ASSERT_TRUE(::SetFileAttributesW(L"Tavrin.Tbx", kAttributes));
  store->openAtStartup(user, user);
  ASSERT_EQ(::GetFileAttributesW(L"Temp.Tbx"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE)) << "made at the start-up";
  ASSERT_TRUE(store->save(table, user));
  EXPECT_EQ(::GetFileAttributesW(L"Tavrin.Tbx"), kAttributes);
  EXPECT_EQ(::GetFileAttributesW(L"Temp.Tbx"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE)) << "there before the save";

  store->tempFile().close();  // a file is removed once nobody holds it open
  ASSERT_TRUE(::DeleteFileW(L"Temp.Tbx"));
  ASSERT_TRUE(store->save(table, user));
  EXPECT_EQ(::GetFileAttributesW(L"Tavrin.Tbx"), kAttributes);
  EXPECT_EQ(::GetFileAttributesW(L"Temp.Tbx"), kAttributes);
}

// A folder in "Temp.Tbx"'s place (a folder of Windows holds no FIFOs or
// sockets) fails the save with "File access denied" before anything is
// written, and is no sign of an unfinished save.
TEST_F(RecordStoreTest, AFolderInTheTempFilesPlaceIsNeverTheTempFile) {
  writeFile("Tavrin.Tbx", recordOf("last saved"));
  writeFile("Temp.Tbx", "");
  store->openAtStartup(user, user);
  store->tempFile().close();  // a file is removed once nobody holds it open
  fs::remove("Temp.Tbx");
  fs::create_directory("Temp.Tbx");
  EXPECT_EQ(test::errorText([&] { store->save(table, user); }), "File access denied");
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("last saved"));
  EXPECT_TRUE(fs::is_directory("Temp.Tbx"));
  EXPECT_TRUE(user.log.empty()) << "nothing said before the failure, not even that it writes";
  EXPECT_FALSE(unfinishedSaveLeft(1035, "Temp.Tbx"));
}

}  // namespace
}  // namespace kordela
