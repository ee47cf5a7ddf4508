// Two programs on one data folder, the other one a process of its own that
// holds the lock of the record file, a byte range far past its end.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "record_fixtures.h"
#include "record_store_fixture.h"

namespace kordela {
namespace {

using test::readFile;
using test::recordOf;
using test::RecordStoreTest;
using test::writeFile;

// The helper program beside this test program.
std::wstring lockHolder() {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return (std::filesystem::path(self).parent_path() / "lock_holder.exe").wstring();
}

// Another program holding the lock for `milliseconds`; it returns once the
// lock is held.
class OtherProgram {
 public:
  OtherProgram(const char* mode, int milliseconds) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE write = nullptr;
    EXPECT_TRUE(::CreatePipe(&output_, &write, &inherited, 0));
    ::SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    std::wstring command = L"\"" + lockHolder() + L"\" Tavrin.Tbx " +
                           std::wstring(mode, mode + std::char_traits<char>::length(mode)) + L" " +
                           std::to_wstring(milliseconds);
    EXPECT_TRUE(
        ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_));
    ::CloseHandle(write);
    char said[16] = {};
    DWORD got = 0;
    EXPECT_TRUE(::ReadFile(output_, said, sizeof said - 1, &got, nullptr));
    EXPECT_EQ(std::string(said, got).substr(0, 6), "locked");
  }
  // Waits for the program's end; its exit code.
  DWORD end() {
    ::WaitForSingleObject(process_.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }
  ~OtherProgram() {
    end();
    ::CloseHandle(process_.hProcess);
    ::CloseHandle(process_.hThread);
    ::CloseHandle(output_);
  }

 private:
  HANDLE output_ = nullptr;
  PROCESS_INFORMATION process_{};
};

TEST_F(RecordStoreTest, AnotherProgramsSaveKeepsThisOneWaitingAndItsLoadDoesNot) {
  writeFile("Temp.Tbx", "temp");
  writeFile("Tavrin.Tbx", recordOf("A1"));
  RecordStore impatient(std::chrono::milliseconds(50));
  impatient.openAtStartup(user, user);
  user.log.clear();
  {
    OtherProgram saving("exclusive", 1000);
    EXPECT_FALSE(impatient.save(table, user));
    EXPECT_EQ(impatient.load(table, user), std::nullopt);
    EXPECT_EQ(saving.end(), 0u);
  }
  EXPECT_EQ(readFile("Temp.Tbx"), "temp");
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("A1"));
  {
    OtherProgram loading("shared", 1000);
    EXPECT_EQ(impatient.load(table, user), 1);
    EXPECT_FALSE(impatient.save(table, user));
  }
  EXPECT_EQ(table.cell(0, 1), "A1");
  EXPECT_TRUE(impatient.save(table, user)) << "the lock went with the other program";
}

}  // namespace
}  // namespace kordela
