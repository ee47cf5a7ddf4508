#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <memory>
#include <string>
#include <vector>

#include "app/tavrin_form.h"
#include "platform/errors.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"
#include "widgets/controls/flat_tool_button.h"
#include "widgets/dialogs/error_report.h"

namespace kordela::test {

// A folder to start the window in, with chosen data files, the prompts
// answered by a fake and the error reports collected instead of shown. The
// window waits 50 ms for another program's save, not the program's 5 s.
class FormTest : public ::testing::Test {
 protected:
  FormTest();
  ~FormTest() override;

  // Copies the bundled title and description files into the folder.
  void addDescriptionFiles(bool titles = true, bool descriptions = true);
  std::unique_ptr<TTavrinForm> startForm();
  // Starts the window with every data file present and an empty record file.
  std::unique_ptr<TTavrinForm> startWithAllFiles();

  static bool shown(const QWidget* control) { return control->isVisibleTo(control->window()); }

  TempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  FakePrompter user;
  std::vector<std::string> reports;

 private:
  ErrorReporter previousReporter_;
};

}  // namespace kordela::test
