/*
 * Builds the splitter that fits a field separator and gives it the row sink.
 */
#include "import/list_splitter.h"

#include <utility>

#include "import/csv_reader.h"
#include "import/list_reader.h"

namespace kordela {

std::unique_ptr<ListSplitter> makeListSplitter(FieldSeparator separator, RowSink sink) {
  if (separator == FieldSeparator::Tab) return std::make_unique<ListReader>(std::move(sink));
  // The enumerators' values are the separator characters themselves, so the cast yields ';' or
  // ','.
  return std::make_unique<CsvReader>(static_cast<char>(separator), std::move(sink));
}

}  // namespace kordela
