#pragma once

#include <algorithm>

namespace kordela {

// Whether the table holds rows of an import that no save has stored yet: set
// by an import, cleared by a completed save and by a load that replaced every
// row the imports wrote. A load that reads nothing leaves it as it is.
class UnsavedImport {
 public:
  void imported(int lines) noexcept { rows_ = std::max(rows_, lines); }
  void loaded(int records) noexcept {
    if (records >= rows_) rows_ = 0;
  }
  void saved() noexcept { rows_ = 0; }
  bool pending() const noexcept { return rows_ > 0; }

 private:
  int rows_ = 0;  // the import's rows 1 to rows_ are not in the record file
};

}  // namespace kordela
