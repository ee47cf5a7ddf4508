#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/file_descriptor.h"

namespace kordela {

// A text file opened for reading only, read in blocks. Opening and reading
// failures throw InOutError with the runtime's error numbers. Only a regular
// file opens: a folder, FIFO, device or socket gives "File access denied" at
// once, without waiting for a writer or reading without end.
class InputFile {
 public:
  explicit InputFile(const std::string& path);

  // Reads up to buffer.size() bytes; 0 at the end of the file. A failure
  // after some bytes arrived is thrown by the next call.
  std::size_t readSome(std::span<char> buffer);
  // The file's size in bytes when it was opened.
  std::uint64_t size() const noexcept { return size_; }
  // Reads from the start again.
  void rewind();
  void close() noexcept;

 private:
  friend std::string readWholeFile(const std::string& name);
  // Opens `path` in `mode`, ReadWithoutWaiting or ReadKeepingWritersOut,
  // where it names a regular file; anything else is "File access denied".
  static FileDescriptor openRegularFile(const std::string& path, OpenMode mode);

  FileDescriptor file_;
  std::uint64_t size_ = 0;
  int pendingError_ = 0;
};

// As much of a text file as readWholeFile reads: far more than any
// description file holds, and little enough to be kept in memory at once.
inline constexpr std::size_t kWholeFileLimit = 1 << 20;

// The whole content of a file opened by name for reading, other writers
// denied while it is read, as far as its first kWholeFileLimit bytes. Only a
// regular file opens, without waiting (a FIFO, device or socket is never
// read); "Cannot open file %s" (FileOpenError) when it cannot be opened.
std::string readWholeFile(const std::string& name);

}  // namespace kordela
