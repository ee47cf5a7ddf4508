#include <gtest/gtest.h>

#include <cerrno>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

TEST(InOutErrorCode, MapsErrnoToRuntimeNumbers) {
  test::TempDir dir;
  const std::string inExistingFolder = (dir / "missing.txt").string();
  const std::string inMissingFolder = (dir / "no-such-folder" / "missing.txt").string();
  EXPECT_EQ(inOutErrorCodeFromSystemError(ENOENT, inExistingFolder), io::kFileNotFound);
  EXPECT_EQ(inOutErrorCodeFromSystemError(ENOENT, inMissingFolder), io::kInvalidFilename);
  EXPECT_EQ(inOutErrorCodeFromSystemError(ENOENT, "Tavrin.Tbx"), io::kFileNotFound);
  EXPECT_EQ(inOutErrorCodeFromSystemError(ENOTDIR), io::kInvalidFilename);
  EXPECT_EQ(inOutErrorCodeFromSystemError(EMFILE), io::kTooManyOpenFiles);
  EXPECT_EQ(inOutErrorCodeFromSystemError(EACCES), io::kAccessDenied);
  EXPECT_EQ(inOutErrorCodeFromSystemError(EISDIR), io::kAccessDenied);
  EXPECT_EQ(inOutErrorCodeFromSystemError(ENOSPC), io::kDiskFull);
  EXPECT_EQ(inOutErrorCodeFromSystemError(EFBIG), io::kDiskFull);
  // A system number without a runtime meaning keeps its own number, even
  // where that number means something else to the runtime (EIO is 5).
  EXPECT_EQ(inOutErrorCodeFromSystemError(EIO), 0);
  EXPECT_STREQ(inOutErrorFromSystemError(EIO).what(), "I/O error 5");
  EXPECT_EQ(inOutErrorFromSystemError(EIO).code(), EIO);
}

}  // namespace
}  // namespace kordela
