#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "store/prompter.h"
#include "store/record_store.h"

namespace kordela::test {

// Answers the core's questions as told and logs every question and every
// change to the screen, in order.
class FakePrompter : public Prompter, public RecordStoreScreen {
 public:
  bool answerYes = true;
  std::optional<std::string> chosenFile;
  // Answers to offers, taken in turn; once they run out, No (the default button).
  std::deque<bool> offerAnswers;
  std::vector<std::string> log;

  void showMessage(std::string_view text) override { log.push_back("message:" + std::string(text)); }
  bool confirm(std::string_view text) override {
    log.push_back("confirm:" + std::string(text));
    return answerYes;
  }
  bool offer(std::string_view text) override {
    log.push_back("offer:" + std::string(text));
    if (offerAnswers.empty()) return false;
    const bool yes = offerAnswers.front();
    offerAnswers.pop_front();
    return yes;
  }
  std::optional<std::string> chooseFileToOpen() override {
    log.push_back("choose file");
    return chosenFile;
  }
  void hideLoadButton() override { log.push_back("hide load button"); }
  void setBusy(bool busy) override { log.push_back(busy ? "busy" : "idle"); }
};

}  // namespace kordela::test
