#pragma once

#include <QFileDialog>

#include "platform/prompter.h"

namespace kordela {

// The core's questions as Qt's message boxes and the window's file-open dialog.
class QtPrompter : public Prompter {
 public:
  // parent: the window over which the boxes and the dialog open. The prompter
  // must not outlive it (the window keeps it as a member).
  explicit QtPrompter(QWidget* parent);

  void showMessage(std::string_view text) override;
  bool confirm(std::string_view text) override;
  bool offer(std::string_view text) override;
  std::optional<std::string> chooseFileToOpen() override;

  // The dialog stays for the whole run and offers the last chosen file again.
  QFileDialog OpenDialog1;

 private:
  QWidget* parent_;
};

}  // namespace kordela
