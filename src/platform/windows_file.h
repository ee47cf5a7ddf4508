#pragma once

#include <windows.h>

#include "platform/file_descriptor.h"

namespace kordela {

// What the system tells of an open file; failures throw InOutError.
BY_HANDLE_FILE_INFORMATION informationOf(const FileDescriptor& file);
FileIdentity identityFromInformation(const BY_HANDLE_FILE_INFORMATION& information) noexcept;

}  // namespace kordela
