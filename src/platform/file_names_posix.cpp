#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_names.h"
#include "platform/posix_status.h"
#include "platform/sys_calls.h"

namespace kordela {
namespace {

// The status of the file that `path` names (stat), or of a symbolic link
// itself when `followLinks` is false (lstat); nothing when no file has that
// name. Other failures throw InOutError.
std::optional<struct stat> statusOf(const std::string& path, bool followLinks) {
  struct stat info {};
  const int result = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
  if (result == 0) return info;
  if (errno == ENOENT) return std::nullopt;
  throwFileError(errno, path);
}

}  // namespace

NameLeadsTo whatNameLeadsTo(const std::string& path) {
  const auto file = statusOf(path, true);
  if (file) return S_ISREG(file->st_mode) ? NameLeadsTo::RegularFile : NameLeadsTo::OtherFile;
  const auto link = statusOf(path, false);
  return link && S_ISLNK(link->st_mode) ? NameLeadsTo::DanglingLink : NameLeadsTo::Nothing;
}

std::optional<FileIdentity> identityOf(const std::string& path) {
  const auto file = statusOf(path, true);
  if (!file) return std::nullopt;
  return identityFromStatus(*file);
}

bool isSymbolicLink(const std::string& path) {
  const auto link = statusOf(path, false);
  return link && S_ISLNK(link->st_mode);
}

void removeName(const std::string& path) {
  if (sysCalls().unlink(path.c_str()) != 0) throwFileError(errno, path);
}

bool folderAllowsRenaming(const std::string& folder) { return sysCalls().access(folder.c_str(), W_OK | X_OK) == 0; }

// Renaming would replace a symbolic link with a plain file, split a file
// shared through hard links, or hand the file to the saving user.
bool replacingKeepsWhatOthersSee(const std::string& path) {
  if (!folderAllowsRenaming(folderOf(path))) return false;
  const auto link = statusOf(path, false);
  if (!link) return true;
  return !S_ISLNK(link->st_mode) && link->st_nlink <= 1 && link->st_uid == ::geteuid();
}

// The system's own bytes of the name, as the program holds every name.
std::string currentFolder() {
  std::error_code ec;
  const auto folder = std::filesystem::current_path(ec);
  return ec ? std::string() : folder.string();
}

}  // namespace kordela
