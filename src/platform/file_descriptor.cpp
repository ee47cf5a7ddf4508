#include "platform/file_descriptor.h"

#include <utility>

#include "platform/errors.h"

// What an open file is to the program whatever the system: opening, closing
// and the calls on it are the system's own (file_descriptor_posix.cpp,
// file_descriptor_win32.cpp).
namespace kordela {

void throwFileError(int err, const std::string& path) { throw inOutErrorFromSystemError(err, path); }

FileDescriptor::~FileDescriptor() { close(); }

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : file_(std::exchange(other.file_, kNoFile)), path_(std::move(other.path_)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    close();
    file_ = std::exchange(other.file_, kNoFile);
    path_ = std::move(other.path_);
  }
  return *this;
}

}  // namespace kordela
