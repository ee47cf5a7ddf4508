/*
 * Holds a one-byte lock on "Tavrin.Tbx" from construction to destruction, exclusive for a save and
 * shared for a load, and makes links between folders as hard links.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "other_programs_lock.h"

namespace kordela::test {
namespace {

// The byte the program locks, far past the end of the record file.
OVERLAPPED lockedByte() {
  OVERLAPPED at{};
  // Set in the high half of the offset, this puts the byte at 2^62; Windows lets a range past the
  // end be locked.
  at.OffsetHigh = 0x40000000;
  return at;
}

}  // namespace

OtherProgramsLock::OtherProgramsLock(const std::filesystem::path& folder, Use use) {
  const HANDLE file = ::CreateFileW((folder / "Tavrin.Tbx").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << "the record file must exist to be locked";
  file_ = reinterpret_cast<NativeFile>(file);
  OVERLAPPED at = lockedByte();
  EXPECT_TRUE(::LockFileEx(file, use == Saving ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, 1, 0, &at));
}

OtherProgramsLock::~OtherProgramsLock() {
  // Unlocking must name the very range that was locked.
  OVERLAPPED at = lockedByte();
  ::UnlockFileEx(reinterpret_cast<HANDLE>(file_), 0, 1, 0, &at);
  ::CloseHandle(reinterpret_cast<HANDLE>(file_));
}

void linkFromAnotherFolder(const std::filesystem::path& target, const std::filesystem::path& name) {
  std::filesystem::create_hard_link(target, name);
}

}  // namespace kordela::test
