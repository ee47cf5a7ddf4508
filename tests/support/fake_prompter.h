#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/prompter.h"
#include "store/record_store.h"

namespace kordela::test {

// Answers the core's questions as told and logs every question, every change
// to the screen and every moment a save reports, in order.
class FakePrompter : public Prompter, public RecordStoreScreen, public SaveObserver {
 public:
  bool answerYes = true;
  std::optional<std::string> chosenFile;
  // Answers to offers and recommendations, taken in turn; once they run out,
  // the default button: No for an offer, Yes for a recommendation.
  std::deque<bool> offerAnswers;
  // Answers to the boxes with Yes, No and Cancel; once they run out, Yes.
  std::deque<Answer> choiceAnswers;
  std::vector<std::string> log;
  // When set, runs at every message and question before it is logged, so that
  // a test can log what the window shows at that moment.
  std::function<void()> atEveryPrompt;

  void showMessage(std::string_view text) override {
    prompted();
    log.push_back("message:" + std::string(text));
  }
  bool confirm(std::string_view text) override {
    prompted();
    log.push_back("confirm:" + std::string(text));
    return answerYes;
  }
  bool offer(std::string_view text) override {
    prompted();
    log.push_back("offer:" + std::string(text));
    return nextAnswer(false);
  }
  bool recommend(std::string_view text) override {
    prompted();
    log.push_back("recommend:" + std::string(text));
    return nextAnswer(true);
  }
  Answer recommendOrCancel(std::string_view text) override {
    prompted();
    log.push_back("yes/no/cancel:" + std::string(text));
    if (choiceAnswers.empty()) return Answer::Yes;
    const Answer answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> chooseFileToOpen() override {
    log.push_back("choose file");
    return chosenFile;
  }
  void hideLoadButton() override { log.push_back("hide load button"); }
  void folderBusy() override { log.push_back("save: folder busy"); }
  void creatingTempFileAgain() override { log.push_back("save: creating Temp.Tbx again"); }
  void savingForTheFirstTime() override { log.push_back("save: first save"); }
  void writing() override { log.push_back("save: writing"); }
  void savedButNotInTemp(std::string_view error) override {
    log.push_back("save: not in Temp.Tbx: " + std::string(error));
  }

 private:
  void prompted() {
    if (atEveryPrompt) atEveryPrompt();
  }
  bool nextAnswer(bool byDefault) {
    if (offerAnswers.empty()) return byDefault;
    const bool yes = offerAnswers.front();
    offerAnswers.pop_front();
    return yes;
  }
};

}  // namespace kordela::test
