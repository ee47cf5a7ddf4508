/*
 * Supplies the one Windows row, the NUL device, whose prepare step leaves the folder untouched.
 */
#include "support/open_failures.h"

namespace kordela::test {

std::vector<OpenFailure> systemOpenFailures() {
  return {
      {"EndlessDevice", [](const TempDir&) { return std::string("NUL"); }, "File access denied"},
  };
}

}  // namespace kordela::test
