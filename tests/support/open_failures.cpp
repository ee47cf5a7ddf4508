/*
 * Runs an open on a second thread and returns its error text, failing the test when the open takes
 * longer than a second.
 */
#include "support/open_failures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "support/error_text.h"

namespace kordela::test {

std::string errorTextWithoutWaiting(const std::function<void()>& open, const OpenFailure& failure,
                                    const std::string& path) {
  // Capturing by reference works because a future from std::async joins its thread before this
  // function can leave.
  auto opening = std::async(std::launch::async, [&] { return errorText(open); });
  if (opening.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
    if (failure.release != nullptr) failure.release(path);  // so that the test ends
    ADD_FAILURE() << "the open waited";
  }
  return opening.get();
}

}  // namespace kordela::test
