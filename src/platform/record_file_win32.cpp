#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"

namespace kordela {
namespace {

// The attributes a replacing file takes on; the others tell what the file is.
constexpr DWORD kHandedOn = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The owner's security identifier as text ("S-1-5-21-..."); empty where the
// file system keeps none.
std::string ownerOf(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
    return {};
  std::string text;
  LPWSTR sid = nullptr;
  if (::ConvertSidToStringSidW(owner, &sid)) {
    text = fromWide(sid);
    ::LocalFree(sid);
  }
  ::LocalFree(descriptor);
  return text;
}

}  // namespace

FileRights RecordFile::rights() const {
  requireOpen();
  const DWORD attributes = informationOf(file_).dwFileAttributes & kHandedOn;
  return {ownerOf(reinterpret_cast<HANDLE>(file_.get())), 0, attributes};
}

bool RecordFile::takeAccessOf(const FileRights& model) noexcept {
  if (!isOpen()) return false;
  // Times left as they are (0); attributes of 0 would mean "unchanged".
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = model.bits != 0 ? model.bits : FILE_ATTRIBUTE_NORMAL;
  return sysCalls().setFileInformationByHandle(reinterpret_cast<HANDLE>(file_.get()), FileBasicInfo, &basic,
                                               sizeof basic) != 0;
}

// The rights of a file lie in its folder's inherited access list, which a
// save does not change; the attributes let no one do more.
bool RecordFile::narrowAccessTo(const FileRights&) noexcept { return isOpen(); }

// The move is written through to the disk before it returns.
void RecordFile::moveTo(const std::string& name) {
  requireOpen();
  if (!sysCalls().moveFileEx(toWide(file_.path()).c_str(), toWide(name).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throwFileError(static_cast<int>(::GetLastError()), name);
  file_.renamed(name);
}

}  // namespace kordela
