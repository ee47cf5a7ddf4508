// Several programs and users on one data folder, each program a child
// process of the test.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"
#include "record_fixtures.h"

namespace kordela {
namespace {

namespace fs = std::filesystem;
using test::fillRows;
using test::kSaved;
using test::kSavedAfterAStartupMessage;
using test::readFile;
using test::savedBytes;
using test::startAndLoad;
using test::startAndSave;
using test::writeFile;

// Durability is not what most runs look at.
const test::FaultPlan kWithoutFlushes{.flushesSkipped = true};

// Starts `body` in a child process, as the user `uid` when one is given;
// the child's exit status is what `body` returns.
pid_t spawn(const std::function<int()>& body, std::optional<uid_t> uid = {}, gid_t gid = 0) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (uid && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(*uid) != 0)) ::_exit(100);
  ::_exit(body());
}

// The child's exit status, or -1 when a signal ended it.
int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How long one program's run takes here, so that kills land within runs
// on a fast build and on a slow one alike.
std::chrono::microseconds durationOfOneRun(DrugTable& table) {
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(waitFor(spawn([&] { return startAndSave(table, kWithoutFlushes); })), kSaved);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
}

// A moment from 0 to `span`.
std::chrono::microseconds momentWithin(std::mt19937& random, std::chrono::microseconds span) {
  return std::chrono::microseconds(random() % static_cast<std::uint32_t>(span.count() + 1));
}

class SharedFolderTest : public ::testing::Test {
 protected:
  SharedFolderTest() : inFolder(folder.path()) {
    for (DrugTable* table : {&tableA, &tableB}) table->prepare();
    fillRows(tableA, 2999, "A");
    fillRows(tableB, 2999, "B");
    bytesA = savedBytes(tableA);
    bytesB = savedBytes(tableB);
  }

  test::TempDir folder;
  test::ScopedCurrentDir inFolder;
  DrugTable tableA;
  DrugTable tableB;
  std::string bytesA;
  std::string bytesB;
};

// The user nobody saves in a folder of root's: a folder nobody may not
// write with files everyone may write, and a shared folder everyone may
// write. Each save completes, and the files keep their owner and rights, so
// that the next user starts without a message.
TEST_F(SharedFolderTest, AnotherUserSavesAndTheFilesStayShared) {
  if (!test::runningAsRoot()) GTEST_SKIP() << "acting as another user needs root";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody on this system";

  for (const mode_t folderMode : {0755, 0777}) {
    SCOPED_TRACE("folder mode " + std::to_string(folderMode));
    writeFile("Tavrin.Tbx", bytesA);
    writeFile("Temp.Tbx", bytesA);
    for (const char* name : {"Tavrin.Tbx", "Temp.Tbx"}) ASSERT_EQ(::chmod(name, 0666), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), folderMode), 0);

    EXPECT_EQ(waitFor(spawn([&] { return startAndSave(tableB, {}); }, nobody->pw_uid, nobody->pw_gid)), 0);
    EXPECT_EQ(readFile("Tavrin.Tbx"), bytesB);
    EXPECT_EQ(readFile("Temp.Tbx"), bytesB);
    for (const char* name : {"Tavrin.Tbx", "Temp.Tbx"}) {
      struct stat info {};
      ASSERT_EQ(::stat(name, &info), 0);
      EXPECT_EQ(info.st_uid, 0u) << name;
      EXPECT_EQ(info.st_mode & 07777, 0666u) << name;
    }
    EXPECT_EQ(startAndSave(tableA, {}), 0) << "the owner saves after the other user";
    EXPECT_EQ(readFile("Tavrin.Tbx"), bytesA);
  }
}

// Two programs save at once, and now and then one of them is killed at a
// random moment of its save. The record file always holds one whole table.
TEST_F(SharedFolderTest, SaversAtOnceAndKilledSaversLeaveOneWholeTable) {
  writeFile("Tavrin.Tbx", bytesA);
  writeFile("Temp.Tbx", bytesA);
  std::mt19937 random(20261222);
  const auto bothRuns = 2 * durationOfOneRun(tableA);
  constexpr int kRounds = 200;
  int tablesA = 0, tablesB = 0, broken = 0, killed = 0, killedMidSave = 0, failedSaves = 0, tempFileMissing = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    const pid_t a = spawn([&] { return startAndSave(tableA, kWithoutFlushes); });
    const pid_t b = spawn([&] { return startAndSave(tableB, kWithoutFlushes); });
    const bool kill = random() % 2 == 0;
    const pid_t victim = random() % 2 == 0 ? a : b;
    if (kill) {
      std::this_thread::sleep_for(momentWithin(random, bothRuns));
      ::kill(victim, SIGKILL);
      ++killed;
    }
    for (const pid_t child : {a, b}) {
      const int status = waitFor(child);
      if (kill && child == victim && status == -1)
        ++killedMidSave;
      else if (status == kSavedAfterAStartupMessage)
        ++tempFileMissing;
      else if (status != kSaved)
        ++failedSaves;
    }
    const std::string now = readFile("Tavrin.Tbx");
    if (now == bytesA)
      ++tablesA;
    else if (now == bytesB)
      ++tablesB;
    else
      ++broken;
  }
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::printf(
      "%d rounds in %lld ms: %d savers killed, %d of them during their run; record file A %d, B %d, "
      "broken %d; saves that failed %d; saves that started without Temp.Tbx %d\n",
      kRounds, static_cast<long long>(took.count()), killed, killedMidSave, tablesA, tablesB, broken, failedSaves,
      tempFileMissing);
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(failedSaves, 0);
  EXPECT_GT(killedMidSave, 0) << "no kill landed during a save; the rounds showed nothing";
}

// Written in place (a second hard link), a save killed at a random moment
// may leave the record file partly written, with the whole new table in
// "Temp.Tbx". The next start never shows a mix: it loads a whole table, or
// recognises the unfinished save and, on Enter, loads the whole new table
// from "Temp.Tbx" and writes the record file again.
TEST_F(SharedFolderTest, AKilledSaveInPlaceIsNeverLoadedAsATable) {
  writeFile("Tavrin.Tbx", bytesA);
  writeFile("Temp.Tbx", bytesA);
  fs::create_hard_link("Tavrin.Tbx", "Tavrin-link.Tbx");
  std::mt19937 random(20261223);
  const auto oneRun = durationOfOneRun(tableA);
  constexpr int kRounds = 100;
  int whole = 0, recovered = 0, mixed = 0;
  for (int round = 0; round < kRounds; ++round) {
    DrugTable& table = round % 2 == 0 ? tableB : tableA;
    const pid_t saver = spawn([&] { return startAndSave(table, kWithoutFlushes); });
    std::this_thread::sleep_for(momentWithin(random, oneRun));
    ::kill(saver, SIGKILL);
    waitFor(saver);
    const bool wholeBefore = readFile("Tavrin.Tbx") == bytesA || readFile("Tavrin.Tbx") == bytesB;

    DrugTable shown = startAndLoad();
    const std::string loaded = savedBytes(shown);
    if (loaded != bytesA && loaded != bytesB)
      ++mixed;
    else if (wholeBefore)
      ++whole;
    else
      ++recovered;
  }
  std::printf("%d rounds: a whole record file loaded %d, the unfinished save loaded from Temp.Tbx %d, mixed %d\n",
              kRounds, whole, recovered, mixed);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(fs::hard_link_count("Tavrin.Tbx"), 2u);
  const std::string now = readFile("Tavrin.Tbx");
  EXPECT_TRUE(now == bytesA || now == bytesB) << "the last load left the record file unfinished";
}

// A record file with hard links in two data folders: one program saves in
// one folder, written in place, while programs in the other load through the
// other name. The lock on the file itself makes every load wait for the save,
// so each load shows one whole table.
TEST_F(SharedFolderTest, HardLinksInTwoFoldersNeverMixTables) {
  fs::create_directory("one");
  fs::create_directory("two");
  writeFile("one/Tavrin.Tbx", bytesA);
  writeFile("one/Temp.Tbx", "");
  writeFile("two/Temp.Tbx", "");
  fs::create_hard_link("one/Tavrin.Tbx", "two/Tavrin.Tbx");
  constexpr int kSaves = 200;
  const pid_t saver = spawn([&] {
    test::ScopedCurrentDir inOne(folder / "one");
    for (int i = 0; i < kSaves; ++i)
      if (startAndSave(i % 2 == 0 ? tableB : tableA, kWithoutFlushes) != kSaved) return 1;
    return 0;
  });
  const test::ScopedCurrentDir inTwo(folder / "two");
  int loads = 0, mixed = 0, status = 0;
  for (; ::waitpid(saver, &status, WNOHANG) == 0; ++loads) {
    const DrugTable shown = startAndLoad();
    const char first = shown.cell(0, 1).empty() ? '?' : shown.cell(0, 1)[0];
    for (int row = 1; row < shown.rowCount(); ++row) {
      if (shown.cell(0, row) != first + std::to_string(row)) {
        ++mixed;
        break;
      }
    }
  }
  std::printf("%d loads through the other folder's link during %d saves: mixed %d\n", loads, kSaves, mixed);
  EXPECT_EQ(mixed, 0);
  EXPECT_GT(loads, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
}

}  // namespace
}  // namespace kordela
