/*
 * Plays one run of the program in the current folder: the start-up, then a save under planned call
 * failures, or a load. How the save run ends, standard exceptions included, becomes a RunEnd
 * value.
 */
#include "program_run.h"

#include <exception>
#include <string>
#include <vector>

#include "store/record_store.h"
#include "support/fake_prompter.h"

namespace kordela::test {

RunEnd startAndSave(const DrugTable& table, const FaultPlan& calls, const std::function<void()>& started) {
  const FailingSysCalls installed(calls);
  FakePrompter quiet;
  RecordStore store;
  try {
    store.openAtStartup(quiet, quiet);
    const bool startedQuietly = quiet.log.empty();
    // Start-up messages are dropped here so that the save's log is judged alone.
    quiet.log.clear();
    started();
    if (!store.save(table, quiet)) return kNotSaved;
    if (quiet.log != std::vector<std::string>{"save: writing"}) return kUnexpectedMessages;
    return startedQuietly ? kSaved : kSavedAfterAStartupMessage;
  } catch (const std::exception&) {
    return kSaveFailed;
  }
}

DrugTable startAndLoad() {
  FakePrompter user;
  RecordStore store;
  DrugTable shown;
  shown.prepare();
  store.openAtStartup(user, user);
  store.load(shown, user);
  return shown;
}

}  // namespace kordela::test
