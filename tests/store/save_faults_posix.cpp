/*
 * Builds the table of faults for a save on POSIX, each pairing one failing call or disk limit with
 * the way the save must end and the error text expected, if any. Nothing is saved here; the plans
 * only describe what is to fail. Entries marked true count on the second hard link that
 * makeSavesWriteInPlace adds, so it has to be there before the save starts.
 */
#include <filesystem>

#include "record_fixtures.h"
#include "save_faults.h"

namespace kordela::test {

// A plain record file is replaced: "Temp.Tbx" is renamed over it and then
// written again. The lock is the data folder's ("."), then the record file's
// own, opened before the save opens "Tavrin.Tbx" to write it; the folder is
// opened and flushed again after the rename.
std::vector<SaveFault> saveFaultsOfThisSystem() {
  // The byte limit spans both writings of "Temp.Tbx": kSavedSize - 1 cuts the first short and the
  // old table stays, kSavedSize + 1034 lets the rename happen and stops the second after 1034
  // bytes, and exactly kTwoTables is enough.
  constexpr std::size_t kTwoTables = 2 * kSavedSize;
  const std::string kDeviceError = kDeviceErrorText;
  // The number in NthCall picks which open of that name fails, so an added or dropped open in the
  // save shifts these entries. For "Tavrin.Tbx" the first is the lock's, which the save survives;
  // the second is the one for writing, which ends it Untouched.
  return {
      {"ReplaceTempFileCreatedAtSecondTry", false, {.failingOpen = NthCall{"Temp.Tbx"}}, SaveEnd::Completed},
      {"ReplaceDiskFullAtOnce", false, {.bytesBeforeDiskFull = 0}, SaveEnd::OldTable, "Disk full"},
      {"ReplaceDiskFullInTheFirstRecord", false, {.bytesBeforeDiskFull = 1}, SaveEnd::OldTable, "Disk full"},
      {"ReplaceDiskFullMidTable", false, {.bytesBeforeDiskFull = 1'500'000}, SaveEnd::OldTable, "Disk full"},
      {"ReplaceDiskFullInTheLastRecord",
       false,
       {.bytesBeforeDiskFull = kSavedSize - 1},
       SaveEnd::OldTable,
       "Disk full"},
      {"ReplaceTempFlushFails", false, {.failingFlush = NthCall{"Temp.Tbx"}}, SaveEnd::OldTable, kDeviceError},
      {"ReplaceRenameFails", false, {.failingRename = NthCall{"Temp.Tbx"}}, SaveEnd::OldTable, kDeviceError},
      {"ReplaceSecondTempFileUncreatable",
       false,
       {.failingOpen = NthCall{"Temp.Tbx", 2}},
       SaveEnd::NewWithoutTemp,
       "File access denied"},
      {"ReplaceDiskFullInTheSecondTempFile",
       false,
       {.bytesBeforeDiskFull = kSavedSize + 1034},
       SaveEnd::NewWithoutTemp,
       "Disk full"},
      {"ReplaceDiskFullAtTheVeryEnd",
       false,
       {.bytesBeforeDiskFull = kTwoTables - 1},
       SaveEnd::NewWithoutTemp,
       "Disk full"},
      {"ReplaceEnoughRoom", false, {.bytesBeforeDiskFull = kTwoTables}, SaveEnd::Completed},
      {"ReplaceLockFolderUnopenable", false, {.failingOpen = NthCall{"."}}, SaveEnd::Completed},
      {"ReplaceRecordFileUnlockable", false, {.failingOpen = NthCall{"Tavrin.Tbx"}}, SaveEnd::Completed},
      {"ReplaceRecordFileUnopenable",
       false,
       {.failingOpen = NthCall{"Tavrin.Tbx", 2}},
       SaveEnd::Untouched,
       "File access denied"},
      {"ReplaceFolderUnopenableAfterRename",
       false,
       {.failingOpen = NthCall{".", 2}},
       SaveEnd::NewButFailed,
       "File access denied"},
      {"ReplaceFolderFlushFails", false, {.failingFlush = NthCall{"."}}, SaveEnd::NewButFailed, kDeviceError},
      {"InPlaceLockFolderUnopenable", true, {.failingOpen = NthCall{"."}}, SaveEnd::Completed},
      {"InPlaceRecordFileUnlockable", true, {.failingOpen = NthCall{"Tavrin.Tbx"}}, SaveEnd::Completed},
      {"InPlaceRecordFileUnopenable",
       true,
       {.failingOpen = NthCall{"Tavrin.Tbx", 2}},
       SaveEnd::Untouched,
       "File access denied"},
  };
}

// Throws if "Tavrin.Tbx" does not exist yet or the link's name is already taken, so call it once
// per folder, after the record file is written.
void makeSavesWriteInPlace() { std::filesystem::create_hard_link("Tavrin.Tbx", "Tavrin-link.Tbx"); }

}  // namespace kordela::test
