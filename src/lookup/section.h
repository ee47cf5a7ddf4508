#pragma once

#include <string>
#include <string_view>

namespace kordela {

class DescriptionList;

// Each description group has one title per table column.
inline constexpr int kTitlesPerGroup = 14;

// The section letter of a row: the first byte of its column-0 value, or
// empty text when the value is empty.
std::string sectionLetterOf(std::string_view firstValue);

// Description group of a section letter: 2 for exactly "B", else 1 for
// exactly "A", else 0 (case counts).
int descriptionGroup(std::string_view sectionLetter);

// Line 14 * group + index of the title list; ListIndexError with that line
// number when the list does not have it.
const std::string& columnTitle(const DescriptionList& titles, std::string_view sectionLetter, int index);
// The same title, or empty text where the list lacks the line: for what
// only shows it in passing (tool tips, labels) and must not fail.
std::string_view columnTitleOrEmpty(const DescriptionList& titles, std::string_view sectionLetter, int index) noexcept;
// Line `group` of the table description list; ListIndexError likewise.
const std::string& tableDescription(const DescriptionList& descriptions, std::string_view sectionLetter);

}  // namespace kordela
