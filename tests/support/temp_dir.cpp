/*
 * Gives tests a scratch folder, a temporary change of the current directory, and whole-file reads
 * and writes. Both classes act in the constructor and undo it in the destructor.
 */
#include "support/temp_dir.h"

#include <random>
#include <sstream>
#include <stdexcept>

namespace kordela::test {

// A new name until one is free, open to this user only.
TempDir::TempDir() {
  std::random_device random;
  const auto folder = std::filesystem::temp_directory_path();
  // create_directory returns false for a name already taken, which draws another number; other
  // failures throw.
  do {
    path_ = folder / ("kordela-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Rights that a test took from the folder come back first, as the removal needs them. Errors go
  // into ec because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
  writeFile(path_ / name, bytes);
  return file(name);
}

ScopedCurrentDir::ScopedCurrentDir(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() { std::filesystem::current_path(previous_); }

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A missing file and an empty one both give the empty string.
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace kordela::test
