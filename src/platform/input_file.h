#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace kordela {

// A text file opened for reading only, read in blocks. Opening and reading
// failures throw InOutError with the runtime's error numbers.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Reads up to buffer.size() bytes; 0 at the end of the file.
  std::size_t readSome(std::span<char> buffer);
  void close() noexcept;

 private:
  int fd_ = -1;
  std::string path_;
};

// The whole content of a file opened by name for reading, other writers
// denied while it is read; "Cannot open file %s" (FileOpenError) when it
// cannot be opened.
std::string readWholeFile(const std::string& name);

}  // namespace kordela
