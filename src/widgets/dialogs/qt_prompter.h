#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "store/prompter.h"

class QWidget;

namespace kordela {

// The core's questions as Qt's message boxes and the window's file-open dialog.
class QtPrompter : public Prompter {
 public:
  // owner: the window over which the boxes and the dialog open (centred on it
  // and kept above it); none before the window exists.
  explicit QtPrompter(QWidget* owner = nullptr);
  ~QtPrompter() override;
  QtPrompter(const QtPrompter&) = delete;
  QtPrompter& operator=(const QtPrompter&) = delete;

  void setOwner(QWidget* owner);

  void showMessage(std::string_view text) override;
  bool confirm(std::string_view text) override;
  bool offer(std::string_view text) override;
  bool recommend(std::string_view text) override;
  Answer recommendOrCancel(std::string_view text) override;
  std::optional<std::string> chooseFileToOpen() override;

  // The file dialog, "OpenDialog1"; null until it is first asked for. Made
  // then, it stays for the rest of the run and offers the last chosen file again.
  QFileDialog* openDialog() const { return OpenDialog1; }

 private:
  QFileDialog& dialog();
  bool askYesOrNo(std::string_view text, QMessageBox::StandardButton defaultAnswer);

  QPointer<QWidget> owner_;
  QPointer<QFileDialog> OpenDialog1;  // a child of the owner, which may delete it first
};

}  // namespace kordela
