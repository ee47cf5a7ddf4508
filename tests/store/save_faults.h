#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/failing_sys_calls.h"

namespace kordela::test {

// How a save that meets a failing call ends.
enum class SaveEnd {
  Untouched,       // failed before either file was touched
  OldTable,        // failed; "Tavrin.Tbx" still holds the previous table
  OnlyTempFile,    // failed; "Temp.Tbx" holds the new table, "Tavrin.Tbx" partly
  NewButFailed,    // failed after "Tavrin.Tbx" had the new table
  NewWithoutTemp,  // completed; "Temp.Tbx" could not be written again, and a message says so
  Completed,
};

struct SaveFault {
  std::string name;
  bool inPlace;  // the save writes "Tavrin.Tbx" in place (see makeSavesWriteInPlace)
  FaultPlan plan;
  SaveEnd end;
  std::string error = "";
};

inline void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.name; }

// The faults of the calls a save makes on this system only: where it takes
// the lock between programs, and the replacing save where there is one.
std::vector<SaveFault> saveFaultsOfThisSystem();

// Makes the saves in the current folder write "Tavrin.Tbx" in place: a
// second hard link of it on POSIX; nothing on Windows, where every save does.
void makeSavesWriteInPlace();

}  // namespace kordela::test
