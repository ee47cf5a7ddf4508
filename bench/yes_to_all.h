#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/prompter.h"
#include "store/record_store.h"

// Answers Yes to every question and shows nothing: the benchmarks measure the work, not the prompts.
struct YesToAll : kordela::Prompter, kordela::RecordStoreScreen, kordela::SaveObserver {
  std::optional<std::string> chosenFile;  // what the file dialog returns; nothing, as if cancelled
  void showMessage(std::string_view) override {}
  bool confirm(std::string_view) override { return true; }
  bool offer(std::string_view) override { return true; }
  bool recommend(std::string_view) override { return true; }
  Answer recommendOrCancel(std::string_view) override { return Answer::Yes; }
  std::optional<std::string> chooseFileToOpen() override { return chosenFile; }
  void hideLoadButton() override {}
  void folderBusy() override {}
  void creatingTempFileAgain() override {}
  void savingForTheFirstTime() override {}
  void writing() override {}
  void savedButNotInTemp(std::string_view) override {}
};
