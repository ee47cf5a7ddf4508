/*
 * Cuts the gathered text into fourteen views at the recorded field ends.
 */
#include "import/gathered_row.h"

namespace kordela {

ListFields GatheredRow::fields() noexcept {
  // Closes the current field; the fields after it get the same end and so come out empty.
  for (std::uint64_t k = field_; k < kListFields; ++k) ends_[static_cast<std::size_t>(k)] = text_.size();
  ListFields fields;
  const std::string_view text(text_);
  std::size_t begin = 0;
  for (std::size_t k = 0; k < kListFields; ++k) {
    fields[k] = text.substr(begin, ends_[k] - begin);
    begin = ends_[k];
  }
  return fields;
}

}  // namespace kordela
