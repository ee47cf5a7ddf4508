// The save's routes on Windows: replaced by a write-through move where that
// changes nothing others see, written in place otherwise.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/file_names.h"
#include "record_fixtures.h"
#include "record_store_fixture.h"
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
  bool writesInPlace;
  test::FaultPlan calls;  // the calls that tell the situation, where it cannot be made for real
  bool secondHardLink = false;
  bool heldWithoutDeleteSharing = false;  // another program holds the file and forbids its removal
};

const SaveSituation kSaveSituations[] = {
    {.name = "PlainFile", .writesInPlace = false, .calls = {}},
    {.name = "SecondHardLink", .writesInPlace = true, .calls = {}, .secondHardLink = true},
    {.name = "HeldWithoutDeleteSharing", .writesInPlace = true, .calls = {}, .heldWithoutDeleteSharing = true},
    {.name = "FolderNotWritable", .writesInPlace = true, .calls = {.deniedFolder = true}},
    {.name = "TempFileRightsFixed", .writesInPlace = true, .calls = {.deniedRights = true}},
    {.name = "NoLocksOnTheFileSystem", .writesInPlace = false, .calls = {.noLocks = true}},
};

void PrintTo(const SaveSituation& situation, std::ostream* out) { *out << situation.name; }

class SaveRouteTest : public RecordStoreTest, public ::testing::WithParamInterface<SaveSituation> {};

TEST_P(SaveRouteTest, TheNewTableArrivesWhereOthersLookForIt) {
  const SaveSituation& situation = GetParam();
  writeFile("Tavrin.Tbx", recordOf("old"));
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
  EXPECT_EQ(identityOf("Tavrin.Tbx")->isSameFileAs(before), situation.writesInPlace);
  if (situation.secondHardLink) {
    EXPECT_EQ(readFile("Tavrin-link.Tbx"), newTable);
  }
  user.log.clear();
  EXPECT_EQ(store->load(table, user), 0) << "the program knows the file it wrote";
}

INSTANTIATE_TEST_SUITE_P(Situations, SaveRouteTest, ::testing::ValuesIn(kSaveSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// Replaced, "Temp.Tbx" takes on the record file's attributes.
TEST_F(RecordStoreTest, AReplacedRecordFileKeepsItsAttributes) {
  writeFile("Tavrin.Tbx", recordOf("old"));
  writeFile("Temp.Tbx", "");
  constexpr DWORD kAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  ASSERT_TRUE(::SetFileAttributesW(L"Tavrin.Tbx", kAttributes));
  const DWORD before = ::GetFileAttributesW(L"Tavrin.Tbx");
  const FileIdentity identity = *identityOf("Tavrin.Tbx");
  store->openAtStartup(user, user);
  EXPECT_TRUE(store->save(table, user));
  EXPECT_FALSE(identityOf("Tavrin.Tbx")->isSameFileAs(identity)) << "replaced";
  EXPECT_EQ(::GetFileAttributesW(L"Tavrin.Tbx"), before);
}

}  // namespace
}  // namespace kordela
