/*
 * Checks which of three Polish noun forms goes with a count.
 */
#include "platform/plural.h"

#include <gtest/gtest.h>

#include "platform/cp1250.h"

namespace kordela {
namespace {

TEST(PolishNounForm, FollowsTheLastDigitsOfTheCount) {
  const PolishNounForms positions{"pozycję"_cp1250, "pozycje", "pozycji"};
  // The first form is for 1 alone: 21 and 101 take the third. A last digit from 2 to 4 takes the
  // second, as in 4343, except after a ten, as in 12 or 112.
  const struct {
    std::int64_t count;
    std::string_view form;
  } cases[] = {
      {0, "pozycji"},  {1, "pozycję"_cp1250}, {2, "pozycje"},   {4, "pozycje"},   {5, "pozycji"},
      {11, "pozycji"}, {12, "pozycji"},       {14, "pozycji"},  {21, "pozycji"},  {22, "pozycje"},
      {25, "pozycji"}, {101, "pozycji"},      {102, "pozycje"}, {112, "pozycji"}, {4343, "pozycje"},
  };
  for (const auto& c : cases) EXPECT_EQ(polishNounForm(c.count, positions), c.form) << c.count;
}

}  // namespace
}  // namespace kordela
