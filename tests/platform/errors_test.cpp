/*
 * Checks the message texts of the error types, both those looked up by number and those built from
 * an index or a file name.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace kordela {
namespace {

TEST(InOutErrorText, RuntimeTextsForKnownNumbers) {
  // Numbers without a text of their own, such as 103 and 32, fall back to "I/O error" and the
  // number.
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {103, "I/O error 103"},
      {32, "I/O error 32"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(InOutError(code).what(), std::string(text)) << code;
}

TEST(ListErrors, Texts) {
  EXPECT_STREQ(ListIndexError(-1).what(), "List index out of bounds (-1)");
  EXPECT_STREQ(ListIndexError(42).what(), "List index out of bounds (42)");
  EXPECT_STREQ(FileOpenError("LekTytul.Tbx").what(), "Cannot open file LekTytul.Tbx");
}

}  // namespace
}  // namespace kordela
