#include "lookup/description_list.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/input_file.h"

namespace kordela {

void DescriptionList::loadFromFile(const std::string& name) {
  lines_.clear();  // a failed load leaves the list empty
  lines_ = cutIntoLines(readWholeFile(name));
}

const std::string& DescriptionList::at(int index) const {
  if (index < 0 || index >= count()) throw ListIndexError(index);
  return lines_[static_cast<std::size_t>(index)];
}

std::vector<std::string> cutIntoLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end;
    // CR, LF or CR LF end the line; an LF followed by a CR ends this line and an empty one.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace kordela
