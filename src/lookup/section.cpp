/*
 * Turns a row's first value into a section letter, the letter into a group number, and the group
 * into a line of a description list. The title and description lookups take the letter, so the
 * grouping rule stands in descriptionGroup alone.
 */
#include "lookup/section.h"

#include "lookup/description_list.h"
#include "platform/text.h"

namespace kordela {

std::string sectionLetterOf(std::string_view firstValue) { return std::string(firstValue.substr(0, 1)); }

int descriptionGroup(std::string_view sectionLetter) {
  if (localeEquals(sectionLetter, "B")) return 2;
  if (localeEquals(sectionLetter, "A")) return 1;
  return 0;
}

const std::string& columnTitle(const DescriptionList& titles, std::string_view sectionLetter, int index) {
  return titles.at(kTitlesPerGroup * descriptionGroup(sectionLetter) + index);
}

std::string_view columnTitleOrEmpty(const DescriptionList& titles, std::string_view sectionLetter, int index) noexcept {
  const int line = kTitlesPerGroup * descriptionGroup(sectionLetter) + index;
  // at() throws outside the list, which would end the program from a noexcept function, so the
  // line is checked first.
  return line >= 0 && line < titles.count() ? std::string_view(titles.at(line)) : std::string_view();
}

const std::string& tableDescription(const DescriptionList& descriptions, std::string_view sectionLetter) {
  return descriptions.at(descriptionGroup(sectionLetter));
}

}  // namespace kordela
