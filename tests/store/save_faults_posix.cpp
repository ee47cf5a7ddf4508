#include "save_faults.h"

namespace kordela::test {

// The lock is the data folder's ("."), then the record file's own, opened
// before the save opens "Tavrin.Tbx" to write it; the folder is opened and
// flushed again after the rename.
std::vector<SaveFault> saveFaultsOfThisSystem() {
  const std::string kDeviceError = kDeviceErrorText;
  return {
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

}  // namespace kordela::test
