#include "save_faults.h"

namespace kordela::test {

// The lock is the data folder's ("."), opened before "Tavrin.Tbx"; the
// folder is opened and flushed again after the rename.
std::vector<SaveFault> saveFaultsOfThisSystem() {
  const std::string kDeviceError = kDeviceErrorText;
  return {
      {"ReplaceLockFolderUnopenable", false, {.failingOpen = NthCall{"."}}, SaveEnd::Completed},
      {"ReplaceRecordFileUnopenable",
       false,
       {.failingOpen = NthCall{"Tavrin.Tbx"}},
       SaveEnd::Untouched,
       "File access denied"},
      {"ReplaceFolderUnopenableAfterRename",
       false,
       {.failingOpen = NthCall{".", 2}},
       SaveEnd::NewButFailed,
       "File access denied"},
      {"ReplaceFolderFlushFails", false, {.failingFlush = NthCall{"."}}, SaveEnd::NewButFailed, kDeviceError},
      {"InPlaceLockFolderUnopenable", true, {.failingOpen = NthCall{"."}}, SaveEnd::Completed},
      {"InPlaceRecordFileUnopenable",
       true,
       {.failingOpen = NthCall{"Tavrin.Tbx"}},
       SaveEnd::Untouched,
       "File access denied"},
  };
}

}  // namespace kordela::test
