#pragma once

#include <functional>
#include <string>

#include "platform/errors.h"

namespace kordela::test {

// The text of the Error that `action` throws, or "no error" when it throws
// none, so that comparing it with an expected text fails when nothing is thrown.
inline std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace kordela::test
