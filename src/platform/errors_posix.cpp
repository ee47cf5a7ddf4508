#include <cerrno>
#include <filesystem>

#include "platform/errors.h"

namespace kordela {

int inOutErrorCodeFromSystemError(int err, const std::string& path) {
  switch (err) {
    case ENOENT: {
      // A missing folder is an invalid name, a missing file in an existing folder is not found.
      std::error_code ec;
      const auto parent = std::filesystem::path(path).parent_path();
      if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return io::kInvalidFilename;
      return io::kFileNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return io::kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return io::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return io::kAccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return io::kDiskFull;
    default:
      return 0;
  }
}

}  // namespace kordela
