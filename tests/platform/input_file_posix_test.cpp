/*
 * Checks that a read interrupted by a signal is tried again, using a replacement for the system's
 * read call.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/input_file.h"
#include "platform/sys_calls.h"
#include "support/error_text.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

using test::errorText;

// Gives three bytes, is interrupted once, then fails.
struct ThreeBytesThenEio {
  // The count outlives a test because it is static, so it has to be set to 0 before the
  // replacement is used.
  static inline int calls = 0;
  static ssize_t read(int fd, void* buffer, size_t count) {
    switch (calls++) {
      case 0:
        return realSysCalls().read(fd, buffer, count < 3 ? count : 3);
      case 1:
        errno = EINTR;
        return -1;
      default:
        errno = EIO;
        return -1;
    }
  }
};

TEST(InputFilePosixTest, AnInterruptedReadIsRetried) {
  const test::TempDir dir;
  test::writeFile(dir / "list.txt", "abcdef");
  // The file is opened before the calls are swapped, so opening it goes through the real ones.
  InputFile input((dir / "list.txt").string());
  SysCalls calls = realSysCalls();
  calls.read = ThreeBytesThenEio::read;
  ThreeBytesThenEio::calls = 0;
  ScopedSysCalls failing(calls);
  char block[8];
  EXPECT_EQ(input.readSome(block), 3u);
  EXPECT_EQ(std::string(block, 3), "abc");
  // An EINTR taken for a failure would show here in place of EIO's number 5.
  EXPECT_EQ(errorText([&] { input.readSome(block); }), "I/O error 5");
}

}  // namespace
}  // namespace kordela
