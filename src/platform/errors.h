#pragma once

#include <stdexcept>
#include <string>

namespace kordela {

// Base of every failure that ends a handler and reaches the default error
// report. what() is the text shown to the user, in the program's single-byte
// code page.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed file operation, carrying the runtime's error number.
class InOutError : public Error {
 public:
  explicit InOutError(int code);
  // A system error number without a runtime meaning: "I/O error <number>".
  static InOutError fromSystemError(int err);
  int code() const noexcept { return code_; }

 private:
  InOutError(int code, const std::string& text) : Error(text), code_(code) {}
  int code_;
};

// Runtime error numbers that the program gives its own meaning to.
namespace io {
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kFileNotOpen = 103;
}  // namespace io

// The text for a runtime error number: "File not found", ..., "I/O error 17".
std::string inOutErrorText(int code);

// Maps the system's error number (errno on POSIX, the error code on Windows)
// from opening, reading or writing `path` to a runtime error number; 0 when
// it has none of the runtime's meanings.
int inOutErrorCodeFromSystemError(int err, const std::string& path = {});
// The InOutError for a system error number from an operation on `path`.
InOutError inOutErrorFromSystemError(int err, const std::string& path = {});

// "List index out of bounds (%d)": a list or grid index outside its range.
class ListIndexError : public Error {
 public:
  explicit ListIndexError(long long index);
};

// "Cannot open file %s": a text list that cannot open its file.
class FileOpenError : public Error {
 public:
  explicit FileOpenError(const std::string& fileName);
};

}  // namespace kordela
