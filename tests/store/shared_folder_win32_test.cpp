// Programs on one data folder, each another process: one that holds the lock
// of the record file (a byte range far past its end), and savers, some of
// them killed while they save.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"
#include "record_fixtures.h"
#include "record_store_fixture.h"

namespace kordela {
namespace {

using test::fillRows;
using test::readFile;
using test::recordOf;
using test::RecordStoreTest;
using test::savedBytes;
using test::writeFile;

// Another program of the tests, from beside this test program, started with
// `arguments` in `folder` (the current one when empty); what it writes can be
// read.
class OtherProgram {
 public:
  OtherProgram(const wchar_t* program, const std::wstring& arguments, const std::filesystem::path& folder = {}) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE write = nullptr;
    EXPECT_TRUE(::CreatePipe(&output_, &write, &inherited, 0));
    ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    std::wstring command = L"\"" + besideThisProgram(program) + L"\" " + arguments;
    // Wine now and then fails to start a program with an internal error, about
    // once in thousands of starts while others are killed; a second try starts it.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
      started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 folder.empty() ? nullptr : folder.c_str(), &startup, &process_) != 0;
      if (!started && ::GetLastError() != ERROR_INTERNAL_ERROR) break;
    }
    EXPECT_TRUE(started) << "error " << ::GetLastError();
    ::CloseHandle(write);
  }
  ~OtherProgram() {
    end();
    ::CloseHandle(process_.hProcess);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(output_);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // The first words the program writes.
  std::string said() {
    char text[16] = {};
    DWORD got = 0;
    EXPECT_TRUE(::ReadFile(output_, text, sizeof text - 1, &got, nullptr));
    return std::string(text, got);
  }
  bool running() const { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  // Waits for the program's end; its exit code, kKilled when it was killed.
  DWORD end() {
    ::WaitForSingleObject(process_.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }
  void kill() { ::TerminateProcess(process_.hProcess, kKilled); }
  static constexpr DWORD kKilled = 999;

 private:
  static std::wstring besideThisProgram(const wchar_t* program) {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    return (std::filesystem::path(self).parent_path() / program).wstring();
  }

  HANDLE output_ = nullptr;
  PROCESS_INFORMATION process_{};
};

// Another program holding the lock for `milliseconds`, once it says it holds it.
class LockHolder : public OtherProgram {
 public:
  LockHolder(const wchar_t* mode, int milliseconds)
      : OtherProgram(L"lock_holder.exe", std::wstring(L"Tavrin.Tbx ") + mode + L" " + std::to_wstring(milliseconds)) {
    EXPECT_EQ(said().substr(0, 6), "locked");
  }
};

TEST_F(RecordStoreTest, AnotherProgramsSaveKeepsThisOneWaitingAndItsLoadDoesNot) {
  writeFile("Temp.Tbx", "temp");
  writeFile("Tavrin.Tbx", recordOf("A1"));
  RecordStore impatient(std::chrono::milliseconds(50));
  impatient.openAtStartup(user, user);
  user.log.clear();
  {
    LockHolder saving(L"exclusive", 1000);
    EXPECT_FALSE(impatient.save(table, user));
    EXPECT_EQ(impatient.load(table, user), std::nullopt);
    EXPECT_EQ(saving.end(), 0u);
  }
  EXPECT_EQ(readFile("Temp.Tbx"), "temp");
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("A1"));
  {
    LockHolder loading(L"shared", 1000);
    EXPECT_EQ(impatient.load(table, user), 1);
    EXPECT_FALSE(impatient.save(table, user));
  }
  EXPECT_EQ(table.cell(0, 1), "A1");
  EXPECT_TRUE(impatient.save(table, user)) << "the lock went with the other program";
}

// The tables of the savers, "A1"... and "B1"..., as saved.
class SaversTest : public RecordStoreTest {
 protected:
  SaversTest() {
    for (DrugTable* saved : {&tableA, &tableB}) saved->prepare();
    fillRows(tableA, 2999, "A");
    fillRows(tableB, 2999, "B");
    bytesA = savedBytes(tableA);
    bytesB = savedBytes(tableB);
  }

  // What the next start of the program in the current folder loads, Enter
  // given to every question.
  std::string loadedAtTheNextStart() {
    DrugTable shown = test::startAndLoad();
    return savedBytes(shown);
  }
  bool isATable(const std::string& bytes) const { return bytes == bytesA || bytes == bytesB; }

  DrugTable tableA;
  DrugTable tableB;
  std::string bytesA;
  std::string bytesB;
};

// Two programs save at once, and one of them is killed at a random moment of
// its save. Each save writes the record file in place, so a killed one may
// leave it partly written, with the whole table in "Temp.Tbx". The next start
// never shows a mix: it loads a whole table, or recognises the unfinished
// save and, on Enter, loads the whole table from "Temp.Tbx".
TEST_F(SaversTest, SaversAtOnceAndKilledSaversNeverLeaveAMixToBeLoaded) {
  writeFile("Tavrin.Tbx", bytesA);
  writeFile("Temp.Tbx", bytesA);
  // How long a save takes here, so that kills land within saves on a fast
  // machine and on a slow one alike: the middle of three, as the first start
  // of a program can be slow.
  std::vector<std::chrono::microseconds> saves;
  for (int i = 0; i < 3; ++i) {
    OtherProgram saver(L"saver.exe", L"A");
    EXPECT_EQ(saver.said().substr(0, 7), "started");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(saver.end(), static_cast<DWORD>(test::kSaved));
    saves.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
  }
  std::sort(saves.begin(), saves.end());
  const std::chrono::microseconds saveDuration = saves[1];
  std::mt19937 random(20261224);
  constexpr int kRounds = 100;
  int whole = 0, recovered = 0, mixed = 0, killedMidSave = 0, failedSaves = 0;
  for (int round = 0; round < kRounds; ++round) {
    OtherProgram a(L"saver.exe", L"A");
    OtherProgram b(L"saver.exe", L"B");
    // Once its start-up is over, within its save or the other's before it.
    OtherProgram* victim = random() % 2 == 0 ? &a : &b;
    victim->said();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (2 * saveDuration.count() + 1)));
    victim->kill();
    for (OtherProgram* saver : {&a, &b}) {
      const DWORD code = saver->end();
      if (saver == victim && code == OtherProgram::kKilled)
        ++killedMidSave;
      else if (code != static_cast<DWORD>(test::kSaved))
        ++failedSaves;
    }
    const bool wholeBefore = isATable(readFile("Tavrin.Tbx"));
    if (!isATable(loadedAtTheNextStart()))
      ++mixed;
    else if (wholeBefore)
      ++whole;
    else
      ++recovered;
  }
  std::printf(
      "%d rounds: %d savers killed during their save; a whole record file loaded %d, the unfinished save loaded "
      "from Temp.Tbx %d, mixed %d; saves that failed %d\n",
      kRounds, killedMidSave, whole, recovered, mixed, failedSaves);
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(failedSaves, 0);
  EXPECT_GT(recovered, 0) << "no kill landed while the record file was written; the rounds showed nothing";
  EXPECT_TRUE(isATable(readFile("Tavrin.Tbx"))) << "the last load left the record file unfinished";
}

// A record file with hard links in two data folders: one program saves in
// one folder while programs in the other load through the other name. The
// lock is on the file itself, which both names share, so every load waits for
// the save and shows one whole table.
TEST_F(SaversTest, HardLinksInTwoFoldersNeverMixTables) {
  std::filesystem::create_directory("one");
  std::filesystem::create_directory("two");
  writeFile("one/Tavrin.Tbx", bytesA);
  writeFile("one/Temp.Tbx", "");
  writeFile("two/Temp.Tbx", "");
  std::filesystem::create_hard_link("one/Tavrin.Tbx", "two/Tavrin.Tbx");
  std::wstring tables;
  for (int i = 0; i < 100; ++i) tables += L"BA";
  OtherProgram saver(L"saver.exe", tables, dir / "one");
  const test::ScopedCurrentDir inTwo(dir / "two");
  int loads = 0, mixed = 0;
  for (; saver.running(); ++loads) {
    if (!isATable(loadedAtTheNextStart())) ++mixed;
  }
  std::printf("%d loads through the other folder's link during %zu saves: mixed %d\n", loads, tables.size(), mixed);
  EXPECT_EQ(mixed, 0);
  EXPECT_GT(loads, 0);
  EXPECT_EQ(saver.end(), static_cast<DWORD>(test::kSaved)) << "a save failed";
}

}  // namespace
}  // namespace kordela
