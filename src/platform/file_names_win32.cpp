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

// Never: Windows refuses to rename a file over one that any handle holds
// open, even where every handle shares deletion, and a save always holds the
// record file open (this program keeps it open for its whole run, and the
// lock between programs is a byte range of it), as does every other running
// program that uses the folder. So the record file is always written in place.
bool replacingKeepsWhatOthersSee(const std::string&) { return false; }

// Asked in UTF-16 and turned into Windows-1250 through the platform's table:
// the C++ library's current_path() gives the name in UTF-8, which the other
// calls would read as Windows-1250 and so miss a folder with Polish letters.
std::string currentFolder() {
  const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return std::string();
  std::wstring folder(needed, L'\0');
  const DWORD length = ::GetCurrentDirectoryW(needed, folder.data());
  if (length == 0 || length >= needed) return std::string();
  folder.resize(length);
  return fromWide(folder);
}

}  // namespace kordela
