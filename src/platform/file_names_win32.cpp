#include <windows.h>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/sys_calls.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"

namespace kordela {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool isMissing(DWORD err) { return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND; }

// Opens `path` for its information only, which no other program's sharing
// refuses: the file a link leads to, or the link itself when `followLinks`
// is false. Nothing when no file has the name; other failures throw.
std::optional<FileDescriptor> openForInformation(const std::string& path, bool followLinks) {
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  const HANDLE handle = ::CreateFileW(toWide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD err = ::GetLastError();
    if (isMissing(err)) return std::nullopt;
    throwFileError(static_cast<int>(err), path);
  }
  return FileDescriptor::adopt(reinterpret_cast<NativeFile>(handle), path);
}

// Whether a program holds the file open without letting it be removed (or
// renamed over): an open for deletion is then refused as a sharing violation.
bool heldAgainstRemoval(const std::string& path) {
  const HANDLE handle = ::CreateFileW(toWide(path).c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
  ::CloseHandle(handle);
  return false;
}

}  // namespace

NameLeadsTo whatNameLeadsTo(const std::string& path) {
  if (const auto file = openForInformation(path, true)) {
    const bool folder = (informationOf(*file).dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return !folder && ::GetFileType(reinterpret_cast<HANDLE>(file->get())) == FILE_TYPE_DISK ? NameLeadsTo::RegularFile
                                                                                             : NameLeadsTo::OtherFile;
  }
  return openForInformation(path, false) ? NameLeadsTo::DanglingLink : NameLeadsTo::Nothing;
}

std::optional<FileIdentity> identityOf(const std::string& path) {
  const auto file = openForInformation(path, true);
  if (!file) return std::nullopt;
  return file->identity();
}

bool isSymbolicLink(const std::string& path) {
  const auto name = openForInformation(path, false);
  return name && (informationOf(*name).dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

void removeName(const std::string& path) {
  if (!::DeleteFileW(toWide(path).c_str())) throwFileError(static_cast<int>(::GetLastError()), path);
}

bool folderAllowsRenaming(const std::string& folder) { return sysCalls().probeFolder(toWide(folder).c_str()) != 0; }

// Renaming would replace a symbolic link or a junction with a plain file,
// split a file shared through hard links, or fail while another program
// holds the file without letting it be removed.
bool replacingKeepsWhatOthersSee(const std::string& path) {
  if (!folderAllowsRenaming(folderOf(path))) return false;
  const auto name = openForInformation(path, false);
  if (!name) return true;
  const BY_HANDLE_FILE_INFORMATION information = informationOf(*name);
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 || information.nNumberOfLinks > 1)
    return false;
  return !heldAgainstRemoval(path);
}

}  // namespace kordela
