#include <windows.h>

#include "platform/errors.h"

namespace kordela {

// The runtime's error numbers are Windows' own codes, but for a full disk.
int inOutErrorCodeFromSystemError(int err, const std::string&) {
  switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
      return err;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return io::kDiskFull;
    default:
      return 0;
  }
}

}  // namespace kordela
