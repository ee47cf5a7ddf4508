#pragma once

// The process's own memory figures, for the benchmarks' counters.
#include <fstream>
#include <string>

namespace kordela::bench {

// A figure from /proc/self/status, in bytes ("VmRSS", "VmHWM").
inline double statusBytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    double kib = 0;
    if (key == name + ":" && status >> kib) return kib * 1024;
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

// Resets the peak resident size to the current one; false where the system does not allow it.
inline bool resetPeakResidentSize() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return clearRefs.good();
}

}  // namespace kordela::bench
