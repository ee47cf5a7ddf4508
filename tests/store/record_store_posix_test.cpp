// The save's routes where files have POSIX owners, groups, modes and links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/cp1250.h"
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

const std::string kNoTemp = "message: Brak pliku Temp.Tbx, utworzę nowy"_cp1250;

struct stat statOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info;
}

// Where renaming "Temp.Tbx" over "Tavrin.Tbx" would change what others see
// or is not allowed, the save writes "Tavrin.Tbx" in place; elsewhere it
// replaces it. Either way the new table arrives and the rights stay.
struct SaveSituation {
  const char* name;
  bool writesInPlace;
  test::FaultPlan calls;  // the calls that tell the situation, where it cannot be made for real
  bool symbolicLink = false;
  bool secondHardLink = false;
  bool ownedByNobody = false;  // needs root
  mode_t tempMode = 0644;      // of "Temp.Tbx" before the save
};

const SaveSituation kSaveSituations[] = {
    {.name = "PlainFile", .writesInPlace = false, .calls = {}},
    {.name = "SymbolicLink", .writesInPlace = true, .calls = {}, .symbolicLink = true},
    {.name = "SecondHardLink", .writesInPlace = true, .calls = {}, .secondHardLink = true},
    {.name = "OwnedBySomeoneElse", .writesInPlace = true, .calls = {}, .ownedByNobody = true},
    {.name = "FolderNotWritable", .writesInPlace = true, .calls = {.deniedFolder = true}},
    {.name = "TempFileRightsFixed", .writesInPlace = true, .calls = {.deniedRights = true}, .tempMode = 0600},
    {.name = "NoLocksOnTheFileSystem", .writesInPlace = false, .calls = {.noLocks = true}},
};

void PrintTo(const SaveSituation& situation, std::ostream* out) { *out << situation.name; }

class SaveRouteTest : public RecordStoreTest, public ::testing::WithParamInterface<SaveSituation> {};

TEST_P(SaveRouteTest, TheNewTableArrivesAndTheRightsStay) {
  const SaveSituation& situation = GetParam();
  if (situation.ownedByNobody && !test::runningAsRoot()) GTEST_SKIP() << "giving a file to another user needs root";
  fs::create_directory("shared");
  const fs::path target = situation.symbolicLink ? fs::path("shared/Tavrin.Tbx") : fs::path("Tavrin.Tbx");
  writeFile(target, recordOf("old"));
  writeFile("Temp.Tbx", "");
  ::chmod("Temp.Tbx", situation.tempMode);
  if (situation.symbolicLink) fs::create_symlink(target, "Tavrin.Tbx");
  if (situation.secondHardLink) fs::create_hard_link("Tavrin.Tbx", "shared/Tavrin.Tbx");
  ::chmod(target.c_str(), 0604);
  if (situation.ownedByNobody) {
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  } else if (test::runningAsRoot()) {
    ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), 65534), 0);  // a group of its own to hand on
  }
  const struct stat before = statOf(target);
  const mode_t tempModeBefore = statOf("Temp.Tbx").st_mode;
  store->openAtStartup(user, user);
  fillRows(table, 3, "N");
  const std::string newTable = savedBytes(table);
  {
    test::FailingSysCalls failing(situation.calls);
    EXPECT_TRUE(store->save(table, user));
  }

  EXPECT_EQ(readFile("Tavrin.Tbx"), newTable);
  EXPECT_EQ(readFile("Temp.Tbx"), newTable);
  const struct stat after = statOf(target);
  EXPECT_EQ(after.st_ino == before.st_ino, situation.writesInPlace);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(fs::is_symlink("Tavrin.Tbx"), situation.symbolicLink);
  if (situation.secondHardLink) {
    EXPECT_EQ(readFile("shared/Tavrin.Tbx"), newTable);
  }
  // Renamed into place, "Temp.Tbx" took the record file's rights; written in
  // place, it kept its own but those the record file does not give.
  const struct stat temp = statOf("Temp.Tbx");
  if (situation.writesInPlace) {
    EXPECT_EQ(temp.st_mode & ~tempModeBefore & 0777, 0u) << "Temp.Tbx gained rights";
    EXPECT_EQ(temp.st_mode & ~before.st_mode & 0777, 0u) << "Temp.Tbx lets others do more than the record file";
    if (temp.st_gid != before.st_gid) {
      EXPECT_EQ(temp.st_mode & 0070, 0u) << "another group may read the table";
    }
  } else {
    EXPECT_EQ(temp.st_mode, before.st_mode);
  }

  user.log.clear();
  EXPECT_EQ(store->load(table, user), 0) << "the program knows the file it wrote";
}

INSTANTIATE_TEST_SUITE_P(Situations, SaveRouteTest, ::testing::ValuesIn(kSaveSituations),
                         [](const auto& info) { return std::string(info.param.name); });

// A "Temp.Tbx" that is not a regular file is turned away as the import turns
// such files away, before anything is written.
TEST_F(RecordStoreTest, ATempFileThatIsNotARegularFileFailsTheSaveWithAccessDenied) {
  ASSERT_EQ(::mkfifo("Temp.Tbx", 0600), 0);
  writeFile("Tavrin.Tbx", recordOf("last saved"));
  store->openAtStartup(user, user);
  EXPECT_TRUE(user.log.empty());
  EXPECT_EQ(test::errorText([&] { store->save(table, user); }), "File access denied");
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("last saved"));
  EXPECT_TRUE(fs::is_fifo("Temp.Tbx"));
  EXPECT_TRUE(user.log.empty()) << "nothing said before the failure, not even that it writes";
}

// The record file at 0600 behind a link, an old "Temp.Tbx" at 0644: the
// table never sits in a file everyone may read. Where the rights cannot be
// taken away, the save fails and writes neither file.
TEST_F(RecordStoreTest, TheTempFileNeverLetsOthersReadMoreThanTheRecordFile) {
  fs::create_directory("private");
  writeFile("private/Tavrin.Tbx", recordOf("old"));
  ::chmod("private/Tavrin.Tbx", 0600);
  fs::create_symlink("private/Tavrin.Tbx", "Tavrin.Tbx");
  writeFile("Temp.Tbx", recordOf("last"));
  ::chmod("Temp.Tbx", 0644);
  store->openAtStartup(user, user);
  fillRows(table, 3, "N");
  {
    test::FailingSysCalls failing({.deniedRights = true});
    EXPECT_EQ(test::errorText([&] { store->save(table, user); }), "File access denied");
  }
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("old"));
  EXPECT_EQ(statOf("Temp.Tbx").st_mode & 0777, 0644u);
  EXPECT_EQ(readFile("Temp.Tbx"), "") << "emptied, but no row of the table written";

  EXPECT_TRUE(store->save(table, user));
  EXPECT_EQ(readFile("Tavrin.Tbx"), savedBytes(table));
  EXPECT_EQ(statOf("Temp.Tbx").st_mode & 0777, 0600u);
}

// "Temp.Tbx" is the program's own file: a symbolic link in its place is never
// followed. The start-up and the save put a file of the folder in its place;
// the file it led to keeps its bytes and rights, and "Tavrin.Tbx" never
// becomes the link. Where the folder does not let the link be removed, the
// save fails and writes nothing.
TEST_F(RecordStoreTest, ATempFileThatIsASymbolicLinkIsReplacedNeverFollowed) {
  fs::create_directory("outside");
  writeFile("outside/notes.txt", "notes");
  ::chmod("outside/notes.txt", 0600);
  writeFile("Tavrin.Tbx", recordOf("old"));
  fs::create_symlink("outside/missing.txt", "Temp.Tbx");  // dangling
  store->openAtStartup(user, user);
  EXPECT_EQ(user.log, (std::vector<std::string>{kNoTemp}));
  EXPECT_FALSE(fs::exists("outside/missing.txt"));
  EXPECT_FALSE(fs::is_symlink("Temp.Tbx"));

  fs::remove("Temp.Tbx");
  fs::create_symlink("outside/notes.txt", "Temp.Tbx");
  fillRows(table, 3, "N");
  {
    test::FailingSysCalls failing({.deniedFolder = true});
    EXPECT_EQ(test::errorText([&] { store->save(table, user); }), "File access denied");
  }
  EXPECT_TRUE(fs::is_symlink("Temp.Tbx"));
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("old"));

  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "written in place" : "replaced");
    if (inPlace) fs::create_hard_link("Tavrin.Tbx", "outside/Tavrin.Tbx");
    if (!fs::is_symlink("Temp.Tbx")) {
      fs::remove("Temp.Tbx");
      fs::create_symlink("outside/notes.txt", "Temp.Tbx");
    }
    EXPECT_TRUE(store->save(table, user));
    EXPECT_FALSE(fs::is_symlink("Temp.Tbx"));
    EXPECT_FALSE(fs::is_symlink("Tavrin.Tbx"));
    EXPECT_EQ(readFile("Temp.Tbx"), savedBytes(table));
    EXPECT_EQ(readFile("Tavrin.Tbx"), savedBytes(table));
    EXPECT_EQ(readFile("outside/notes.txt"), "notes");
    EXPECT_EQ(statOf("outside/notes.txt").st_mode & 0777, 0600u);
  }
}

// Only a regular file of the folder is "Temp.Tbx" to an unfinished save's
// mark: not a link to one, not a FIFO (which is not waited for either).
TEST_F(RecordStoreTest, AnUnfinishedSaveNeedsTheFoldersOwnTempFile) {
  writeFile("elsewhere", std::string(1034, ' '));
  fs::create_symlink("elsewhere", "Temp.Tbx");
  EXPECT_FALSE(unfinishedSaveLeft(1035, "Temp.Tbx"));
  fs::remove("Temp.Tbx");
  ASSERT_EQ(::mkfifo("Temp.Tbx", 0600), 0);
  EXPECT_FALSE(unfinishedSaveLeft(1035, "Temp.Tbx"));
}

}  // namespace
}  // namespace kordela
