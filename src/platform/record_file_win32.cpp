#include <windows.h>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"
#include "platform/windows_file.h"

namespace kordela {
namespace {

// The attributes a new file takes on from another; the others tell what the file is.
constexpr DWORD kHandedOn = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                            FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

FileRights RecordFile::rights() const {
  requireOpen();
  return {{}, 0, informationOf(file_).dwFileAttributes & kHandedOn};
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

// No save moves a file over the record file on Windows, which refuses to
// rename over a file that any handle holds open (see
// replacingKeepsWhatOthersSee): the move is refused as Windows refuses it.
void RecordFile::moveTo(const std::string&) {
  requireOpen();
  throw InOutError(io::kAccessDenied);
}

}  // namespace kordela
