#include "save_faults.h"

namespace kordela::test {

// The lock is a byte range of "Tavrin.Tbx", opened before the record file
// itself; the rename is made to last by the move itself (write-through), so
// no folder is opened or flushed.
std::vector<SaveFault> saveFaultsOfThisSystem() {
  return {
      {"ReplaceLockUnopenable", false, {.failingOpen = NthCall{"Tavrin.Tbx"}}, SaveEnd::Completed},
      {"ReplaceRecordFileUnopenable",
       false,
       {.failingOpen = NthCall{"Tavrin.Tbx", 2}},
       SaveEnd::Untouched,
       "File access denied"},
      {"InPlaceLockUnopenable", true, {.failingOpen = NthCall{"Tavrin.Tbx"}}, SaveEnd::Completed},
      {"InPlaceRecordFileUnopenable",
       true,
       {.failingOpen = NthCall{"Tavrin.Tbx", 2}},
       SaveEnd::Untouched,
       "File access denied"},
  };
}

}  // namespace kordela::test
