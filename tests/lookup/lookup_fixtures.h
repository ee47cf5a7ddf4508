#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/description_list.h"
#include "platform/errors.h"

namespace kordela::test {

// A list whose line i reads "line i", so a lookup shows which line it took.
inline DescriptionList numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
  return DescriptionList(std::move(lines));
}

inline std::string lineText(int index) { return "line " + std::to_string(index); }

// Runs `call` and expects the list index error for `index`, with its text.
template <typename Call>
void expectListIndexError(Call call, int index) {
  try {
    call();
    ADD_FAILURE() << "no ListIndexError for " << index;
  } catch (const ListIndexError& e) {
    EXPECT_EQ(e.what(), "List index out of bounds (" + std::to_string(index) + ")");
  }
}

}  // namespace kordela::test
