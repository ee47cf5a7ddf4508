#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/file_descriptor.h"

namespace kordela {

// Who owns a file and what it lets others do, as a save hands it on from the
// record file to "Temp.Tbx": on POSIX the owner, the group and the permission
// bits; on Windows the file's attributes alone.
struct FileRights {
  std::string owner;  // the system's name for the owning user, where a save compares it
  std::uint64_t group = 0;
  std::uint32_t bits = 0;
};

// A file of fixed-size records, opened by name for reading and writing and
// shared with other programs. Every read and write acts at the current
// position, counted in whole records, and advances it. Failures throw
// InOutError with the runtime's error numbers; any operation on a file that is
// not open fails with 103.
class RecordFile {
 public:
  explicit RecordFile(std::size_t recordSize);

  // Opens an existing file, positioned at its first record, for reading and
  // writing unless `mode` says otherwise. Closes first whatever this object
  // had open, also when the opening fails.
  void reset(const std::string& name, OpenMode mode = OpenMode::ReadWrite, LinkInPlace link = LinkInPlace::Follow);
  // Creates the file empty (emptying it if it exists) and opens it.
  void rewrite(const std::string& name, LinkInPlace link = LinkInPlace::Follow);
  void close() noexcept;

  bool isOpen() const noexcept { return file_.isOpen(); }
  std::size_t recordSize() const noexcept { return recordSize_; }
  const std::string& name() const noexcept { return file_.path(); }

  // Whole records in the file now; the bytes of an incomplete last record
  // do not count.
  std::int64_t recordCount() const;
  std::int64_t position() const;
  // True when the current position is not before the last whole record.
  bool eof() const;

  // Reads up to buffer.size() / recordSize() whole records from the current
  // position and returns how many it got; fewer only when the file ended or
  // a read failed. A part of a record at the end is not counted and not
  // consumed. A failure after some whole records arrived is thrown by the
  // next read, so those records are never lost.
  std::size_t readSome(std::span<char> buffer);
  // Reads exactly buffer.size() / recordSize() records, or throws 100.
  void read(std::span<char> buffer);
  // Writes whole records; a write that wrote less than it was given throws 101.
  void write(std::span<const char> records);
  // Moves the current position to record `record` (the end when past it).
  void seek(std::int64_t record);
  // Cuts the file off at the current position.
  void truncate();
  // Gives the file a length of `bytes`, which need not be whole records:
  // cut off there, or made longer with zero bytes. The position stays.
  void resize(std::uint64_t bytes);
  // Flushes the file's data to the disk.
  void flush();

  // Which file is open, in which version.
  FileIdentity identity() const;
  FileRights rights() const;
  // Gives the file the rights of `model` (not its owner) where the system
  // allows it. Returns false when they could not all be set.
  bool takeAccessOf(const FileRights& model) noexcept;
  // Takes away what this file lets others do beyond what `model` lets them
  // (on POSIX the permission bits `model` lacks, and the group's bits where
  // the groups differ; on Windows there is nothing to take). Returns false
  // when the file still lets others do more.
  bool narrowAccessTo(const FileRights& model) noexcept;
  // Gives the open file the name `name` in one step, replacing what had that
  // name, so that the new name survives a crash once this returns. Only where
  // replacingKeepsWhatOthersSee(name); elsewhere it is refused.
  void moveTo(const std::string& name);

 private:
  void requireOpen() const;

  std::size_t recordSize_;
  FileDescriptor file_;
  std::int64_t position_ = 0;
  int pendingReadError_ = 0;
};

}  // namespace kordela
