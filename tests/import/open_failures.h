#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kordela::test {

// A list that cannot be imported, and the text of the failure.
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

}  // namespace kordela::test
