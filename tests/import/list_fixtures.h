#pragma once

#include <string>
#include <vector>

namespace kordela::test {

// A row as its leading fields; the fields not listed must read empty.
using Row = std::vector<std::string>;

// The numbers first to last as one line's fields, between separators.
inline std::string numberedFields(int first, int last, char separator) {
  std::string line;
  for (int n = first; n <= last; ++n)
    line.append(n == first ? "" : std::string(1, separator)).append(std::to_string(n));
  return line;
}

// The same numbers as the row they are read into.
inline Row numbers(int first, int last) {
  Row row;
  for (int n = first; n <= last; ++n) row.push_back(std::to_string(n));
  return row;
}

}  // namespace kordela::test
