/*
 * Holds the folder's flock until the descriptor is closed, and makes links between folders.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "other_programs_lock.h"

namespace kordela::test {

OtherProgramsLock::OtherProgramsLock(const std::filesystem::path& folder, Use use)
    : file_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  EXPECT_EQ(::flock(static_cast<int>(file_), use == Saving ? LOCK_EX : LOCK_SH), 0);
}

OtherProgramsLock::~OtherProgramsLock() { ::close(static_cast<int>(file_)); }

void linkFromAnotherFolder(const std::filesystem::path& target, const std::filesystem::path& name) {
  // The link's text is read from the link's own folder, so "one/Tavrin.Tbx" must say
  // "../shared/Tavrin.Tbx".
  std::filesystem::create_symlink(std::filesystem::relative(target, name.parent_path()), name);
}

}  // namespace kordela::test
