#pragma once

#include <functional>

#include "store/drug_table.h"
#include "support/failing_sys_calls.h"

namespace kordela::test {

// What one program's run ended in, as its exit status.
enum RunEnd : int {
  kSaved = 0,
  kSavedAfterAStartupMessage,  // "Temp.Tbx" was missing: a save killed between its two writes of it
  kSaveFailed,
  kNotSaved,
  kUnexpectedMessages,
};

// One program's run in the current folder, its system calls as `calls` plans
// them: the start-up, then a save of `table`; `started` is called between the
// two.
RunEnd startAndSave(
    const DrugTable& table, const FaultPlan& calls, const std::function<void()>& started = [] {});

// One program's start-up in the current folder and a load, Enter given to
// every question: the table it then shows.
DrugTable startAndLoad();

}  // namespace kordela::test
