#pragma once

#include <cstdio>
#include <cstring>

// The start-up programs' output: each moment on a line of its own, sent at once, for whoever started the program
// to timestamp as it arrives.
inline void reportMoment(const char* moment) {
  std::puts(moment);
  std::fflush(stdout);
}

// Whether `flag` is among the program's arguments.
inline bool hasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}
