/*
 * Builds the message texts of the error types from a code, an index or a file name. A system error
 * is first mapped to an I/O code; one without a mapping keeps its own number.
 */
#include "platform/errors.h"

#include <cstdio>

namespace kordela {
namespace {

std::string withNumber(const char* before, long long number, const char* after = "") {
  // The longest text here, a list index of 20 characters, takes 26 + 20 + 1 bytes and the closing
  // null, 48 in all.
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld%s", before, number, after);
  return text;
}

}  // namespace

std::string inOutErrorText(int code) {
  switch (code) {
    case io::kFileNotFound:
      return "File not found";
    case io::kInvalidFilename:
      return "Invalid filename";
    case io::kTooManyOpenFiles:
      return "Too many open files";
    case io::kAccessDenied:
      return "File access denied";
    case io::kReadBeyondEnd:
      return "Read beyond end of file";
    case io::kDiskFull:
      return "Disk full";
    default:
      return withNumber("I/O error ", code);
  }
}

InOutError inOutErrorFromSystemError(int err, const std::string& path) {
  const int code = inOutErrorCodeFromSystemError(err, path);
  // 0 stands for no mapping.
  return code != 0 ? InOutError(code) : InOutError::fromSystemError(err);
}

// The text skips inOutErrorText, so a system number that happens to equal an I/O code does not get
// that code's wording.
InOutError InOutError::fromSystemError(int err) { return InOutError(err, withNumber("I/O error ", err)); }

InOutError::InOutError(int code) : Error(inOutErrorText(code)), code_(code) {}

ListIndexError::ListIndexError(long long index) : Error(withNumber("List index out of bounds (", index, ")")) {}

FileOpenError::FileOpenError(const std::string& fileName) : Error(std::string("Cannot open file ").append(fileName)) {}

}  // namespace kordela
