#include "save_faults.h"

namespace kordela::test {

// The lock is a byte range of "Tavrin.Tbx", opened before the record file
// itself.
std::vector<SaveFault> saveFaultsOfThisSystem() {
  return {
      {"InPlaceLockUnopenable", true, {.failingOpen = NthCall{"Tavrin.Tbx"}}, SaveEnd::Completed},
      {"InPlaceRecordFileUnopenable",
       true,
       {.failingOpen = NthCall{"Tavrin.Tbx", 2}},
       SaveEnd::Untouched,
       "File access denied"},
  };
}

void makeSavesWriteInPlace() {}

}  // namespace kordela::test
