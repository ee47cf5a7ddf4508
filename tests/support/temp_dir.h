#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kordela::test {

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  // The path of a file in the folder, as text.
  std::string file(std::string_view name) const { return (path_ / name).string(); }
  // Writes `bytes` into the file `name` and returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Makes `dir` the current directory for as long as it lives.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::filesystem::path& dir);
  ~ScopedCurrentDir();
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  std::filesystem::path previous_;
};

void writeFile(const std::filesystem::path& path, std::string_view bytes);
std::string readFile(const std::filesystem::path& path);
// Whether this user may read and write every file whatever its rights: root,
// or on Windows a user whom a read-only file does not stop (Wine run by root).
bool runningAsRoot();
// How many files (and other handles) this process holds open now.
std::size_t openFileCount();
// The bytes of this program's memory held in RAM now.
std::size_t residentBytes();

}  // namespace kordela::test
