#include "lookup/column_search.h"

#include <algorithm>

#include "lookup/section.h"
#include "store/drug_table.h"

namespace kordela {

namespace {

constexpr char upperAsciiLetter(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// The same answer as comparing upperCaseAsciiLetters of the cell's first
// text.size() bytes with that of the text by localeEquals (byte equality),
// but in place: the scan runs on every keystroke and must not allocate per row.
bool matchesSearchText(std::string_view cell, std::string_view text) noexcept {
  if (cell.size() < text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upperAsciiLetter(cell[i]) != upperAsciiLetter(text[i])) return false;
  }
  return true;
}

int findFirstMatch(const DrugTable& table, int column, std::string_view text,
                   std::string& sectionLetter) {
  const int lastRow = table.rowCount() - 1;
  int row = 1;
  while (row <= lastRow && !matchesSearchText(table.cell(column, row), text)) ++row;
  // Each row examined overwrites the letter in turn, so only the last one's is left.
  const int lastExamined = std::min(row, lastRow);
  if (lastExamined >= 1) sectionLetter = sectionLetterOf(table.cell(0, lastExamined));
  return row <= lastRow ? row : 0;
}

int findFirstMatchOfTypedText(const DrugTable& table, int column, const std::optional<std::string>& text,
                   std::string& sectionLetter) {
  if (text) return findFirstMatch(table, column, std::string_view(*text), sectionLetter);
  const int lastRow = table.rowCount() - 1;
  if (lastRow >= 1) sectionLetter = sectionLetterOf(table.cell(0, lastRow));
  return 0;
}

}  // namespace kordela
