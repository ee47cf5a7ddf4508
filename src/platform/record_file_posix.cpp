#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/posix_status.h"
#include "platform/record_file.h"
#include "platform/sys_calls.h"

namespace kordela {

FileRights RecordFile::rights() const {
  requireOpen();
  const struct stat info = statusOf(file_);
  return {std::to_string(info.st_uid), info.st_gid, static_cast<std::uint32_t>(info.st_mode & 07777)};
}

bool RecordFile::takeAccessOf(const FileRights& model) noexcept {
  if (!isOpen()) return false;
  // Only the group can be handed on; the owner stays the saving user. The
  // group goes first, as changing it may clear the set-id bits.
  const int fd = static_cast<int>(file_.get());
  struct stat own {};
  if (sysCalls().fstat(fd, &own) != 0) return false;
  const auto group = static_cast<gid_t>(model.group);
  const bool groupSet = own.st_gid == group || sysCalls().fchown(fd, static_cast<uid_t>(-1), group) == 0;
  const bool modeSet = sysCalls().fchmod(fd, static_cast<mode_t>(model.bits)) == 0;
  return groupSet && modeSet;
}

bool RecordFile::narrowAccessTo(const FileRights& model) noexcept {
  if (!isOpen()) return false;
  const int fd = static_cast<int>(file_.get());
  struct stat own {};
  if (sysCalls().fstat(fd, &own) != 0) return false;
  // Members of another group than the record file's are not those it lets in.
  const mode_t allowed = static_cast<mode_t>(model.bits) & (own.st_gid == model.group ? 07777 : 07707);
  const mode_t narrowed = own.st_mode & 07777 & allowed;
  return narrowed == (own.st_mode & 07777) || sysCalls().fchmod(fd, narrowed) == 0;
}

// A rename, then a flush of the folder that holds the name.
void RecordFile::moveTo(const std::string& name) {
  requireOpen();
  if (sysCalls().rename(file_.path().c_str(), name.c_str()) != 0) throwFileError(errno, name);
  FileDescriptor::open(folderOf(name), OpenMode::Folder).sync();
  file_.renamed(name);
}

}  // namespace kordela
