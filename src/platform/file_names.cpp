/*
 * Answers two questions about a path: whether it leads to anything that exists, and which folder
 * holds it.
 */
#include "platform/file_names.h"

#include <filesystem>

namespace kordela {

bool fileExists(const std::string& path) {
  const NameLeadsTo found = whatNameLeadsTo(path);
  // Folders and devices count as existing; a dangling link does not.
  return found == NameLeadsTo::RegularFile || found == NameLeadsTo::OtherFile;
}

std::string folderOf(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace kordela
