#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kordela {

// The lines of a description file ("LekTytul.Tbx", "LekOpisTab.tbx").
class DescriptionList {
 public:
  DescriptionList() = default;
  explicit DescriptionList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Reads the file by name and cuts it into lines; FileOpenError when it
  // cannot be opened. A failed load leaves the list empty.
  void loadFromFile(const std::string& name);

  int count() const noexcept { return static_cast<int>(lines_.size()); }
  // ListIndexError("List index out of bounds (%d)") outside 0..count-1.
  const std::string& at(int index) const;

 private:
  std::vector<std::string> lines_;
};

// Cuts a text into lines: CR, LF or CR LF end a line (LF CR is two line
// ends), a NUL ends the text, a last line without a line end counts, and a
// final line end adds no empty line.
std::vector<std::string> cutIntoLines(std::string_view text);

}  // namespace kordela
