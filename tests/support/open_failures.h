#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kordela::test {

// A file that cannot be opened for reading, and the text of the import's
// failure.
struct OpenFailure {
  const char* name;
  std::string (*prepare)(const TempDir& folder);
  const char* text;
  // Lets an open that waits on the file go, should it wait after all.
  void (*release)(const std::string& path) = nullptr;
};

inline void PrintTo(const OpenFailure& failure, std::ostream* out) { *out << failure.name; }

// The files of kinds that only this system has: FIFOs, sockets and devices.
std::vector<OpenFailure> systemOpenFailures();

// The text of the Error that `open` throws (as errorText gives it) on the
// file that `failure` prepared at `path`, run on another thread. Where `open`
// has not returned within a second, the test fails and the failure's release
// lets the waiting open go.
std::string errorTextWithoutWaiting(const std::function<void()>& open, const OpenFailure& failure,
                                    const std::string& path);

}  // namespace kordela::test
