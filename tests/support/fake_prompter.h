#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/prompter.h"
#include "store/record_store.h"

namespace kordela::test {

// Answers the core's questions as told and logs every question and every
// change to the screen, in order.
class FakePrompter : public Prompter, public RecordStoreScreen {
 public:
  bool answerYes = true;
  std::optional<std::string> chosenFile;
  std::vector<std::string> log;

  void showMessage(std::string_view text) override { log.push_back("message:" + std::string(text)); }
  bool confirm(std::string_view text) override {
    log.push_back("confirm:" + std::string(text));
    return answerYes;
  }
  std::optional<std::string> chooseFileToOpen() override {
    log.push_back("choose file");
    return chosenFile;
  }
  void hideLoadButton() override { log.push_back("hide load button"); }
  void setBusy(bool busy) override { log.push_back(busy ? "busy" : "idle"); }
};

}  // namespace kordela::test
