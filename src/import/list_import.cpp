#include "import/list_import.h"

#include <climits>
#include <memory>
#include <new>
#include <optional>

#include "import/csv_recogniser.h"
#include "import/encoded_list_reader.h"
#include "import/list_reader.h"
#include "platform/errors.h"
#include "platform/free_memory.h"
#include "store/drug_table.h"

namespace kordela {
namespace {

static_assert(ListReader::kFields == DrugTable::kColumns, "one field per table column");
static_assert(ListReader::kFields == PackedRow::kCells, "one field per packed cell");

constexpr std::size_t kBlockSize = 64 * 1024;

std::optional<std::size_t>& stagingLimit() {
  static std::optional<std::size_t> limit;
  return limit;
}

}  // namespace

ListImport::ListImport(const std::string& path) : file_(path) {}

std::optional<ListEncoding> ListImport::recogniseEncoding(const ReadProgress& progress) {
  try {
    EncodingRecogniser recogniser;
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    // Both readings count toward the progress: this one as if it took the
    // whole file, which is as far as it may have to go.
    const std::uint64_t total = 2 * file_.size();
    while (!recogniser.decided()) {
      const std::size_t count = file_.readSome({block.get(), kBlockSize});
      if (count == 0) break;
      recogniser.feed({block.get(), count});
      recognitionBytes_ += count;
      if (stopped(progress, recognitionBytes_, total)) return std::nullopt;
    }
    file_.rewind();
    return recogniser.finish();
  } catch (...) {
    file_.close();
    throw;
  }
}

FieldSeparator ListImport::recogniseSeparator(ListEncoding encoding) {
  try {
    CsvRecogniser recogniser;
    EncodedListReader reader(encoding, recogniser);
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    while (!reader.ended()) {
      const std::size_t count = file_.readSome({block.get(), kBlockSize});
      if (count == 0) break;
      reader.feed({block.get(), count});
    }
    reader.finish();
    file_.rewind();
    return recogniser.separator();
  } catch (...) {
    file_.close();
    throw;
  }
}

bool ListImport::read(const ReadProgress& progress, ListEncoding encoding, FieldSeparator separator) {
  try {
    const auto splitter = makeListSplitter(separator, [this](const ListFields& fields) { stage(fields); });
    EncodedListReader reader(encoding, *splitter);
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    const std::uint64_t total = recognitionBytes_ + file_.size();
    std::uint64_t bytesRead = recognitionBytes_;
    while (!reader.ended()) {
      const std::size_t count = file_.readSome({block.get(), kBlockSize});
      if (count == 0) {
        // Ended before the size it had at opening: another program cut the
        // list short while it was read, so what was read is not the list.
        if (bytesRead - recognitionBytes_ < file_.size()) throw InOutError(io::kReadBeyondEnd);
        break;
      }
      reader.feed({block.get(), count});
      bytesRead += count;
      if (stopped(progress, bytesRead, total)) {
        discard();
        return false;
      }
    }
    reader.finish();
    replaced_ = reader.replaced();
  } catch (...) {
    discard();  // before the failure is reported: the report may need the memory
    file_.close();
    throw;
  }
  file_.close();
  lines_ = static_cast<int>(rows_.size());
  return true;
}

// Asks the progress whether to go on; a stop closes the file.
bool ListImport::stopped(const ReadProgress& progress, std::uint64_t done, std::uint64_t total) {
  if (!progress || progress(done, total)) return false;
  file_.close();
  return true;
}

void ListImport::stage(const PackedRow::Cells& fields) {
  if (rows_.size() == static_cast<std::size_t>(INT_MAX - 1)) throw std::bad_alloc();  // rows are numbered by int
  if (const auto& limit = stagingLimit()) {
    stagedBytes_ += PackedRow::allocationSize(fields);
    if (stagedBytes_ > *limit) throw std::bad_alloc();
  }
  rows_.emplace_back(fields);
}

void ListImport::discard() noexcept {
  std::vector<PackedRow>().swap(rows_);
  returnFreedMemory();
}

void ListImport::commit(DrugTable& table, int minRowCount) {
  try {
    table.takeRows(1, std::move(rows_), minRowCount);
  } catch (...) {
    discard();
    throw;
  }
}

int importList(const std::string& path, DrugTable& table) {
  ListImport list(path);
  list.read();
  list.commit(table);
  return list.lineCount();
}

ScopedStagingLimit::ScopedStagingLimit(std::size_t bytes) { stagingLimit() = bytes; }

ScopedStagingLimit::~ScopedStagingLimit() { stagingLimit().reset(); }

}  // namespace kordela
