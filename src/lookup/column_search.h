#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kordela {

class DrugTable;
class FoldedColumns;

// Whether a cell begins with the search text: the letters a to z count
// without regard to case, every other byte must be equal. A cell shorter
// than the text never matches; the empty text matches every cell.
bool matchesSearchText(std::string_view cell, std::string_view text) noexcept;

// Scans the medicine rows 1 to rowCount-1 from the top for the first whose
// cell in `column` matches `text`. Leaves `sectionLetter` as the section
// letter of the last row examined: the matching row, or the last row when
// none matches. Returns the matching row, or 0 when none matches.
int findFirstMatch(const DrugTable& table, int column, std::string_view text, std::string& sectionLetter);

// The way the next match is looked for: down from the row below the shown
// one, or up from the row above it.
enum class ScanDirection { Down, Up };

// Scans the medicine rows once round, as far as the shown row itself, for the
// next one whose cell in `column` matches `text`: down from the row below
// `shownRow`, wrapping from the last medicine row to row 1, or up from the row
// above it, wrapping from row 1 to the last. With no row shown (`shownRow`
// 0, or not a medicine row) the scan goes down from row 1 or up from the last
// row. Leaves `sectionLetter` as the section letter of the last row examined;
// returns the matching row, or 0 when none matches.
int findNextMatch(const DrugTable& table, int column, std::string_view text, int shownRow, ScanDirection direction,
                  std::string& sectionLetter);

// The same two scans for the text typed into the search edit, which may have
// had no single-byte form: such a text matches no row, and the scan leaves
// the letter as any scan without a match does. A typed text that begins with
// "*" finds a cell that holds the rest of it anywhere, compared as above
// (through `folded`, brought up to date with the table first); "*" alone is
// the empty text.
int findFirstMatchOfTypedText(const DrugTable& table, FoldedColumns& folded, int column,
                              const std::optional<std::string>& text, std::string& sectionLetter);
int findNextMatchOfTypedText(const DrugTable& table, FoldedColumns& folded, int column,
                             const std::optional<std::string>& text, int shownRow, ScanDirection direction,
                             std::string& sectionLetter);

}  // namespace kordela
