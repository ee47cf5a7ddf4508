#pragma once

#include <string>
#include <string_view>

namespace kordela {

class DescriptionList;

// The first character of a row's column-0 value, or empty text.
std::string sectionLetterOf(std::string_view firstValue);

// Description group of a section letter: 2 for exactly "B", else 1 for
// exactly "A", else 0.
int descriptionGroup(std::string_view sectionLetter);

// Line 14 * group + index of the title list.
const std::string& columnTitle(const DescriptionList& titles, std::string_view sectionLetter,
                               int index);
// Line `group` of the table description list.
const std::string& tableDescription(const DescriptionList& descriptions,
                                    std::string_view sectionLetter);

}  // namespace kordela
