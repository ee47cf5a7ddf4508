#pragma once

#include <sys/stat.h>

#include "platform/file_descriptor.h"

namespace kordela {

// The open file's status (fstat through SysCalls); failures throw InOutError.
struct stat statusOf(const FileDescriptor& file);

inline FileIdentity identityFromStatus(const struct stat& info) noexcept {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
}

}  // namespace kordela
