#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "support/temp_dir.h"

namespace kordela::test {

bool runningAsRoot() { return ::geteuid() == 0; }

std::size_t openFileCount() {
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

}  // namespace kordela::test
