#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kordela {

// A file of fixed-size records, opened by name for reading and writing and
// shared with other programs (no locks). Every read and write acts at the
// current position, counted in whole records, and advances it. Failures throw
// InOutError with the runtime's error numbers; any operation on a file that is
// not open fails with 103.
class RecordFile {
 public:
  explicit RecordFile(std::size_t recordSize);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  // Opens an existing file, positioned at its first record. Closes first
  // whatever this object had open, also when the opening fails.
  void reset(const std::string& name);
  // Creates the file empty (emptying it if it exists) and opens it.
  void rewrite(const std::string& name);
  void close() noexcept;

  bool isOpen() const noexcept { return fd_ >= 0; }
  std::size_t recordSize() const noexcept { return recordSize_; }
  const std::string& name() const noexcept { return name_; }

  // Whole records in the file now; the bytes of an incomplete last record
  // do not count.
  std::int64_t recordCount() const;
  std::int64_t position() const;
  // True when the current position is not before the last whole record.
  bool eof() const;

  // Reads up to buffer.size() / recordSize() whole records from the current
  // position and returns how many it got; fewer only when the file ended.
  // A part of a record at the end is not counted and not consumed.
  std::size_t readSome(std::span<char> buffer);
  // Reads exactly buffer.size() / recordSize() records, or throws 100.
  void read(std::span<char> buffer);
  // Writes whole records; a write that wrote less than it was given throws 101.
  void write(std::span<const char> records);
  // Moves the current position to record `record` (the end when past it).
  void seek(std::int64_t record);
  // Flushes the file's data to the disk (fsync).
  void flush();

 private:
  std::size_t recordSize_;
  int fd_ = -1;
  std::int64_t position_ = 0;
  std::string name_;
};

// Replaces `to` with `from` in one step (rename), then flushes the folder
// that holds them, so that the new name survives a crash.
void replaceFile(const std::string& from, const std::string& to);

}  // namespace kordela
