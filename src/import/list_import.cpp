#include "import/list_import.h"

#include <climits>
#include <memory>
#include <new>
#include <optional>

#include "import/list_reader.h"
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

bool ListImport::read(const ReadProgress& progress) {
  try {
    ListReader reader([this](const ListReader::Fields& fields) { stage(fields); });
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    std::uint64_t bytesRead = 0;
    while (!reader.ended()) {
      const std::size_t count = file_.readSome({block.get(), kBlockSize});
      if (count == 0) break;
      reader.feed({block.get(), count});
      bytesRead += count;
      if (progress && !progress(bytesRead, file_.size())) {
        discard();
        file_.close();
        return false;
      }
    }
    reader.finish();
  } catch (...) {
    discard();  // before the failure is reported: the report may need the memory
    file_.close();
    throw;
  }
  file_.close();
  lines_ = static_cast<int>(rows_.size());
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

void ListImport::discard() noexcept { std::vector<PackedRow>().swap(rows_); }

void ListImport::commit(DrugTable& table) { table.takeRows(1, std::move(rows_)); }

int importList(const std::string& path, DrugTable& table) {
  ListImport list(path);
  list.read();
  list.commit(table);
  return list.lineCount();
}

ScopedStagingLimit::ScopedStagingLimit(std::size_t bytes) { stagingLimit() = bytes; }

ScopedStagingLimit::~ScopedStagingLimit() { stagingLimit().reset(); }

}  // namespace kordela
