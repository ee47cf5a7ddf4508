#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/file_descriptor.h"
#include "store/packed_row.h"

namespace kordela {

class RecordFile;

// Tells, block by block as a load reads the record file from its start,
// whether "Temp.Tbx" holds the very same whole records: what a completed save
// leaves behind, and nothing else does in practice. Reading "Temp.Tbx" never
// fails the load; a file that cannot be read simply differs.
class SameRecordsCheck {
 public:
  // `recordFileSize`: the record file's size in bytes; "Temp.Tbx" lies at `tempPath`.
  SameRecordsCheck(const std::string& tempPath, std::uint64_t recordFileSize) noexcept;

  // The record file's next bytes, as the load read them.
  void compare(std::span<const char> bytes) noexcept;
  // True once every byte of both files has been compared and found equal.
  bool same() const noexcept { return same_ && compared_ == size_; }

 private:
  FileDescriptor temp_;
  std::uint64_t size_ = 0;
  std::uint64_t compared_ = 0;
  bool same_ = false;
  std::vector<char> block_;
};

// The records a load has read, kept apart from the table until the growth
// question (if any) has been answered.
struct RecordsRead {
  std::vector<PackedRow> rows;  // one per whole record, in the file's order
  // The record file was read from its start and "Temp.Tbx" holds the same
  // whole records: the files of a completed save.
  bool sameAsTempFile = false;
  // What cut the reading short once `rows` had arrived; none when it ended
  // at the file's end.
  std::exception_ptr failure;
};

// Reads every whole record from `file`'s current position to its end, one row
// each. Only where they are more than `medicineRows` is "Temp.Tbx" at
// `tempPath` compared with them.
RecordsRead readRecords(RecordFile& file, int medicineRows, const std::string& tempPath);

}  // namespace kordela
