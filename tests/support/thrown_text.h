#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kordela::test {

// The text of the Error that the call throws, for the caller to compare. A call
// that throws nothing fails the test here, and the caller's comparison with the
// empty text fails at the caller's line. Any other exception leaves the test.
template <typename Error, typename Call>
std::string thrownText(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const Error& error) {
    return error.what();
  }
  ADD_FAILURE() << "nothing was thrown";
  return {};
}

}  // namespace kordela::test
