#pragma once

#include <filesystem>

#include "platform/file_descriptor.h"

namespace kordela::test {

// Holds the lock of the record file in `folder` as another program's save or
// load would, for as long as it lives: the folder's flock on POSIX, the byte
// range of "Tavrin.Tbx" on Windows.
class OtherProgramsLock {
 public:
  enum Use { Saving, Loading };
  OtherProgramsLock(const std::filesystem::path& folder, Use use);
  ~OtherProgramsLock();
  OtherProgramsLock(const OtherProgramsLock&) = delete;
  OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;

 private:
  NativeFile file_;
};

// Gives the file `target` the name `name` in another folder too, as the data
// folders of other workstations do: a symbolic link on POSIX, a hard link on
// Windows (where a symbolic link needs a privilege).
void linkFromAnotherFolder(const std::filesystem::path& target, const std::filesystem::path& name);

}  // namespace kordela::test
