#include <gtest/gtest.h>
#include <windows.h>

#include "platform/errors.h"

namespace kordela {
namespace {

// Windows' own codes are the runtime's numbers, so their texts are the
// runtime's; a full disk is 101.
TEST(InOutErrorCode, WindowsCodesGiveTheRuntimeTexts) {
  const std::pair<DWORD, const char*> cases[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "Invalid filename"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_DISK_FULL, "Disk full"},
      {ERROR_HANDLE_DISK_FULL, "Disk full"},
      {ERROR_SHARING_VIOLATION, "I/O error 32"},
      {ERROR_LOCK_VIOLATION, "I/O error 33"},
  };
  for (const auto& [code, text] : cases) EXPECT_STREQ(inOutErrorFromSystemError(static_cast<int>(code)).what(), text);
  EXPECT_EQ(inOutErrorFromSystemError(ERROR_DISK_FULL).code(), io::kDiskFull);
  EXPECT_EQ(inOutErrorFromSystemError(ERROR_SHARING_VIOLATION).code(), 32);
}

}  // namespace
}  // namespace kordela
