#include "lookup/column_search.h"

#include <algorithm>

#include "lookup/section.h"
#include "store/drug_table.h"

namespace kordela {

namespace {

constexpr char upperAsciiLetter(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The row a scan in `direction` examines after `row`, wrapping round the
// medicine rows 1 to lastRow; from row 0 it is the first row of the scan.
constexpr int nextRow(int row, int lastRow, ScanDirection direction) noexcept {
  if (direction == ScanDirection::Down) return row >= lastRow ? 1 : row + 1;
  return row <= 1 ? lastRow : row - 1;
}

// The row a scan starts after: the shown row, or 0 when no medicine row is shown.
constexpr int scanOrigin(int shownRow, int lastRow) noexcept {
  return shownRow >= 1 && shownRow <= lastRow ? shownRow : 0;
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

int findFirstMatch(const DrugTable& table, int column, std::string_view text, std::string& sectionLetter) {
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

int findNextMatch(const DrugTable& table, int column, std::string_view text, int shownRow, ScanDirection direction,
                  std::string& sectionLetter) {
  const int lastRow = table.rowCount() - 1;
  if (lastRow < 1) return 0;
  int row = scanOrigin(shownRow, lastRow);
  for (int examined = 0; examined < lastRow; ++examined) {
    row = nextRow(row, lastRow, direction);
    if (matchesSearchText(table.cell(column, row), text)) {
      sectionLetter = sectionLetterOf(table.cell(0, row));
      return row;
    }
  }
  sectionLetter = sectionLetterOf(table.cell(0, row));
  return 0;
}

int findNextMatchOfTypedText(const DrugTable& table, int column, const std::optional<std::string>& text, int shownRow,
                             ScanDirection direction, std::string& sectionLetter) {
  if (text) return findNextMatch(table, column, std::string_view(*text), shownRow, direction, sectionLetter);
  const int lastRow = table.rowCount() - 1;
  if (lastRow < 1) return 0;
  // A scan that matches nothing ends where it started from: on the shown row,
  // or with none shown on the last row going down and on row 1 going up.
  const int origin = scanOrigin(shownRow, lastRow);
  const int lastExamined = origin != 0 ? origin : direction == ScanDirection::Down ? lastRow : 1;
  sectionLetter = sectionLetterOf(table.cell(0, lastExamined));
  return 0;
}

}  // namespace kordela
