#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "import/list_splitter.h"

namespace kordela {

// The fields of a row that a list reader cannot hand on in place, gathered
// run by run into one buffer that is reused for every row, so that memory
// stays bounded by the longest row. Bytes past the fourteenth field are
// dropped; the fields are still counted.
class GatheredRow {
 public:
  // Appends to the current field.
  void append(std::string_view bytes) {
    if (field_ < kListFields) text_.append(bytes);
  }
  // Ends the current field; the next one begins.
  void endField() noexcept {
    if (field_ < kListFields) ends_[static_cast<std::size_t>(field_)] = text_.size();
    ++field_;
  }
  // The fields so far, the current one included.
  std::uint64_t fieldCount() const noexcept { return field_ + 1; }
  // Ends the row: its fourteen fields, those it lacks empty. The views are
  // valid until clear().
  ListFields fields() noexcept;
  // Makes room for the next row, keeping the buffer's capacity.
  void clear() noexcept {
    text_.clear();
    field_ = 0;
  }

 private:
  std::string text_;  // the kept bytes, field after field
  std::array<std::size_t, kListFields> ends_{};
  std::uint64_t field_ = 0;  // 0-based number of the current field, past 13 too
};

}  // namespace kordela
