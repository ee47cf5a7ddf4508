/*
 * Answers the tests' questions about their own process from POSIX calls and Linux's /proc.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_dir.h"
#include "support/user_locales.h"

namespace kordela::test {

bool runningAsRoot() { return ::geteuid() == 0; }

std::size_t openFileCount() {
  // The iterator holds a descriptor on the folder it lists, so each count includes that one.
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages >> pages;  // the program's size, then the part of it resident
  // statm counts in pages: 500 pages of 4096 bytes give 2048000.
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::vector<const char*> userLocales() { return {"C", "C.UTF-8"}; }

}  // namespace kordela::test
