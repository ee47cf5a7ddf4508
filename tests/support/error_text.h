#pragma once

#include <functional>
#include <string>

#include "platform/errors.h"

namespace kordela::test {

// The text of the Error that `action` throws, or "no error".
inline std::string errorText(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace kordela::test
