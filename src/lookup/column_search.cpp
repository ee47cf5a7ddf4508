#include "lookup/column_search.h"

#include <algorithm>

#include "lookup/folded_columns.h"
#include "lookup/section.h"
#include "platform/text.h"
#include "store/drug_table.h"

namespace kordela {

namespace {

constexpr char kInsideMark = '*';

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

// A scan once round that matches nothing ends where it started from: on the
// shown row, or with none shown on the last row going down and on row 1 going up.
constexpr int lastExaminedWithoutMatch(int origin, int lastRow, ScanDirection direction) noexcept {
  return origin != 0 ? origin : direction == ScanDirection::Down ? lastRow : 1;
}

// What a typed text looks for: with the mark, what follows it anywhere in the cell.
struct SearchText {
  std::string_view text;
  bool inside;
};

SearchText parseSearchText(std::string_view typed) noexcept {
  if (typed.size() > 1 && typed.front() == kInsideMark) return {typed.substr(1), true};
  if (typed.size() == 1 && typed.front() == kInsideMark) return {{}, false};
  return {typed, false};
}

int findFirstContaining(const DrugTable& table, FoldedColumns& folded, int column, std::string_view text,
                        std::string& sectionLetter) {
  const int lastRow = table.rowCount() - 1;
  if (lastRow < 1) return 0;
  folded.update(table);
  const int row = folded.firstContaining(column, upperCaseAsciiLetters(text), 1, lastRow);
  sectionLetter = sectionLetterOf(table.cell(0, row != 0 ? row : lastRow));
  return row;
}

// The rows of a scan once round, as findNextMatch goes through them, taken
// as two runs of rows in order.
int findNextContaining(const DrugTable& table, FoldedColumns& folded, int column, std::string_view text, int shownRow,
                       ScanDirection direction, std::string& sectionLetter) {
  const int lastRow = table.rowCount() - 1;
  if (lastRow < 1) return 0;
  folded.update(table);
  const std::string wanted = upperCaseAsciiLetters(text);
  const int origin = scanOrigin(shownRow, lastRow);
  int row = 0;
  if (direction == ScanDirection::Down) {
    row = folded.firstContaining(column, wanted, origin + 1, lastRow);
    if (row == 0) row = folded.firstContaining(column, wanted, 1, origin);
  } else {
    row = folded.lastContaining(column, wanted, 1, origin - 1);
    if (row == 0) row = folded.lastContaining(column, wanted, std::max(origin, 1), lastRow);
  }
  sectionLetter = sectionLetterOf(table.cell(0, row != 0 ? row : lastExaminedWithoutMatch(origin, lastRow, direction)));
  return row;
}

}  // namespace

// The same answer as comparing upperCaseAsciiLetters of the cell's first
// text.size() bytes with that of the text by localeEquals (byte equality),
// but in place: the scan runs on every keystroke and must not allocate per row.
bool matchesSearchText(std::string_view cell, std::string_view text) noexcept {
  if (cell.size() < text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upperCaseAsciiLetter(cell[i]) != upperCaseAsciiLetter(text[i])) return false;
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

int findFirstMatchOfTypedText(const DrugTable& table, FoldedColumns& folded, int column,
                              const std::optional<std::string>& text, std::string& sectionLetter) {
  if (!text) {
    const int lastRow = table.rowCount() - 1;
    if (lastRow >= 1) sectionLetter = sectionLetterOf(table.cell(0, lastRow));
    return 0;
  }
  const SearchText search = parseSearchText(*text);
  if (search.inside) return findFirstContaining(table, folded, column, search.text, sectionLetter);
  return findFirstMatch(table, column, search.text, sectionLetter);
}

int findNextMatchOfTypedText(const DrugTable& table, FoldedColumns& folded, int column,
                             const std::optional<std::string>& text, int shownRow, ScanDirection direction,
                             std::string& sectionLetter) {
  if (!text) {
    const int lastRow = table.rowCount() - 1;
    if (lastRow < 1) return 0;
    const int origin = scanOrigin(shownRow, lastRow);
    sectionLetter = sectionLetterOf(table.cell(0, lastExaminedWithoutMatch(origin, lastRow, direction)));
    return 0;
  }
  const SearchText search = parseSearchText(*text);
  if (search.inside) return findNextContaining(table, folded, column, search.text, shownRow, direction, sectionLetter);
  return findNextMatch(table, column, search.text, shownRow, direction, sectionLetter);
}

}  // namespace kordela
