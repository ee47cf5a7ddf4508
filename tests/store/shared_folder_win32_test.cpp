// Programs on one data folder, each another process: one that holds the lock
// of the record file (a byte range far past its end), and savers, now and
// then killed while they save.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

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
// `arguments` in the current folder; what it writes can be read.
class OtherProgram {
 public:
  OtherProgram(const wchar_t* program, const std::wstring& arguments) {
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
      started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                 &process_) != 0;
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

// Two programs save at once, and one of them is killed at a random moment of
// its save. Each save writes the record file in place, so a killed one may
// leave it partly written, but only once "Temp.Tbx" holds the whole table:
// one of the two files always holds one.
TEST_F(RecordStoreTest, SaversAtOnceAndKilledSaversLeaveAWholeTableInOneOfTheFiles) {
  DrugTable tableA;
  tableA.prepare();
  fillRows(tableA, 2999, "A");
  fillRows(table, 2999, "B");
  const std::string bytesA = savedBytes(tableA);
  const std::string bytesB = savedBytes(table);
  writeFile("Tavrin.Tbx", bytesA);
  writeFile("Temp.Tbx", bytesA);

  // How long a save takes here, so that kills land within saves on a fast
  // machine and on a slow one alike.
  const auto saveDuration = [] {
    OtherProgram saver(L"saver.exe", L"A");
    EXPECT_EQ(saver.said().substr(0, 7), "started");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(saver.end(), static_cast<DWORD>(test::kSaved));
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  }();
  std::mt19937 random(20261224);
  constexpr int kRounds = 100;
  int whole = 0, partialWithTemp = 0, lost = 0, killedMidSave = 0, failedSaves = 0;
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
    const std::string recordFile = readFile("Tavrin.Tbx");
    const std::string tempFile = readFile("Temp.Tbx");
    if (recordFile == bytesA || recordFile == bytesB)
      ++whole;
    else if (tempFile == bytesA || tempFile == bytesB)
      ++partialWithTemp;
    else
      ++lost;
  }
  std::printf(
      "%d rounds: %d savers killed during their save; record file whole %d, partial with a whole table in "
      "Temp.Tbx %d, lost %d; saves that failed %d\n",
      kRounds, killedMidSave, whole, partialWithTemp, lost, failedSaves);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(failedSaves, 0);
  EXPECT_GT(partialWithTemp, 0) << "no kill landed while the record file was written; the rounds showed nothing";
}

}  // namespace
}  // namespace kordela
