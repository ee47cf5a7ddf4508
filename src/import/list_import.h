#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/list_encoding.h"
#include "import/list_splitter.h"
#include "platform/input_file.h"
#include "store/packed_row.h"

namespace kordela {

class DrugTable;

// Told how far the reading has come (bytes read of the file's size at
// opening) after every block; returns false to stop the reading.
using ReadProgress = std::function<bool(std::uint64_t bytesRead, std::uint64_t fileSize)>;

// The import of one list, in steps that change the drug table only at the
// very end:
//   ListImport list(path);                     // opens the file: regular files only
//   list.recogniseEncoding(progress)           // reads it once to tell UTF-8 and UTF-16 apart
//   list.recogniseSeparator(encoding)          // reads its first lines to tell CSV
//   list.read(progress, encoding, separator);  // reads and splits it into new rows, kept apart
//   list.commit(table, rowCount);              // moves them into rows 1 to n, growing the table
// A failure (InOutError, std::bad_alloc) or a stop, the commit's own failure
// included, leaves the table exactly as it was, and the new rows are freed at once.
//
// Line n of the list becomes row n, its fourteen fields columns 0 to 13 (all
// fourteen written, the empty ones too); rows after the last line keep what
// they held, and the table's row count stays.
class ListImport {
 public:
  // Throws InOutError when the file cannot be opened or is not a regular file.
  explicit ListImport(const std::string& path);

  // Reads the list as far as it takes to tell how it is written, then goes
  // back to its start. Nothing when `progress` asked to stop; the file is
  // closed then.
  std::optional<ListEncoding> recogniseEncoding(const ReadProgress& progress = {});
  // Reads the first lines of the list, converted from `encoding`, to tell
  // whether it is CSV (CsvRecogniser), then goes back to its start. Tab when
  // it is not.
  FieldSeparator recogniseSeparator(ListEncoding encoding = ListEncoding::SingleByte);
  // Reads the whole list, converted from `encoding` to Windows-1250 (the bytes
  // as they are for SingleByte), split at tabs or as CSV, and closes the
  // file. Returns false, with nothing kept, when `progress` asked to stop.
  // After a recognition, the progress counts both readings. A file that ends
  // before the size it had at opening fails with "Read beyond end of file".
  bool read(const ReadProgress& progress = {}, ListEncoding encoding = ListEncoding::SingleByte,
            FieldSeparator separator = FieldSeparator::Tab);
  // The lines read, once read() has ended.
  int lineCount() const noexcept { return lines_; }
  // The characters that the conversion could not carry over unchanged.
  std::int64_t replacedCharacters() const noexcept { return replaced_; }
  // Rows 1 to lineCount() take the new lines and the table's row count
  // grows to at least `minRowCount`, in one step that happens whole or not
  // at all; the import holds no lines afterwards, whichever it was.
  void commit(DrugTable& table, int minRowCount = 0);

 private:
  void stage(const PackedRow::Cells& fields);
  void discard() noexcept;
  bool stopped(const ReadProgress& progress, std::uint64_t done, std::uint64_t total);

  InputFile file_;
  std::vector<PackedRow> rows_;
  std::size_t stagedBytes_ = 0;
  std::uint64_t recognitionBytes_ = 0;  // read to tell the encoding, counted into the progress
  int lines_ = 0;
  std::int64_t replaced_ = 0;
};

// Every step at once, without progress: opens, reads and commits the list.
// Returns the number of lines read.
int importList(const std::string& path, DrugTable& table);

// Tests only: while it lives, the import's new rows fail with std::bad_alloc
// once their allocations would pass `bytes` in all.
class ScopedStagingLimit {
 public:
  explicit ScopedStagingLimit(std::size_t bytes);
  ~ScopedStagingLimit();
  ScopedStagingLimit(const ScopedStagingLimit&) = delete;
  ScopedStagingLimit& operator=(const ScopedStagingLimit&) = delete;
};

}  // namespace kordela
