#include "import/list_import.h"

#include <memory>

#include "import/list_reader.h"
#include "platform/input_file.h"
#include "store/drug_table.h"

namespace kordela {

static_assert(ListReader::kFields == DrugTable::kColumns, "one field per table column");

int importList(const std::string& path, DrugTable& table) {
  constexpr std::size_t kBlockSize = 64 * 1024;
  InputFile file(path);
  int row = 0;
  ListReader reader([&](const ListReader::Fields& fields) { table.setRow(++row, fields); });
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  while (!reader.ended()) {
    const std::size_t count = file.readSome({block.get(), kBlockSize});
    if (count == 0) break;
    reader.feed({block.get(), count});
  }
  reader.finish();
  return row;
}

}  // namespace kordela
