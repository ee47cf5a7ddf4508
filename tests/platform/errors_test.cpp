#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/temp_dir.h"

namespace kordela {
namespace {

TEST(InOutErrorText, RuntimeTextsForKnownNumbers) {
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

TEST(InOutErrorCode, MapsErrnoToRuntimeNumbers) {
  test::TempDir dir;
  const std::string inExistingFolder = (dir / "missing.txt").string();
  const std::string inMissingFolder = (dir / "no-such-folder" / "missing.txt").string();
  EXPECT_EQ(inOutErrorCodeFromErrno(ENOENT, inExistingFolder), io::kFileNotFound);
  EXPECT_EQ(inOutErrorCodeFromErrno(ENOENT, inMissingFolder), io::kInvalidFilename);
  EXPECT_EQ(inOutErrorCodeFromErrno(ENOENT, "Tavrin.Tbx"), io::kFileNotFound);
  EXPECT_EQ(inOutErrorCodeFromErrno(ENOTDIR), io::kInvalidFilename);
  EXPECT_EQ(inOutErrorCodeFromErrno(EMFILE), io::kTooManyOpenFiles);
  EXPECT_EQ(inOutErrorCodeFromErrno(EACCES), io::kAccessDenied);
  EXPECT_EQ(inOutErrorCodeFromErrno(EISDIR), io::kAccessDenied);
  EXPECT_EQ(inOutErrorCodeFromErrno(ENOSPC), io::kDiskFull);
  EXPECT_EQ(inOutErrorCodeFromErrno(EFBIG), io::kDiskFull);
  // A system number without a runtime meaning keeps its own number, even
  // where that number means something else to the runtime (EIO is 5).
  EXPECT_EQ(inOutErrorCodeFromErrno(EIO), 0);
  EXPECT_STREQ(inOutErrorFromErrno(EIO).what(), "I/O error 5");
  EXPECT_EQ(inOutErrorFromErrno(EIO).code(), EIO);
}

TEST(ListErrors, Texts) {
  EXPECT_STREQ(ListIndexError(-1).what(), "List index out of bounds (-1)");
  EXPECT_STREQ(ListIndexError(42).what(), "List index out of bounds (42)");
  EXPECT_STREQ(FileOpenError("LekTytul.Tbx").what(), "Cannot open file LekTytul.Tbx");
}

}  // namespace
}  // namespace kordela
