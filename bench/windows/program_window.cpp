// The program's start-up as kordela.exe runs it, in the current folder. It writes "form" once its main window is
// made (the start-up's files read) and "painted" once the window's first paint has gone out. With --exit it then
// ends through "konczymy"; without, it stays open.
#include <memory>

#include "after_first_paint.h"
#include "app/program.h"
#include "app/tavrin_form.h"
#include "moments.h"
#include "widgets/controls/flat_tool_button.h"

int main(int argc, char** argv) {
  const bool exitWhenPainted = hasFlag(argc, argv, "--exit");
  std::unique_ptr<AfterFirstPaint> painted;
  return kordela::runProgram(argc, argv, [&](kordela::TTavrinForm& form) {
    reportMoment("form");
    painted = std::make_unique<AfterFirstPaint>(&form, [&form, exitWhenPainted] {
      reportMoment("painted");
      if (exitWhenPainted) form.SpeedButton2->click();
    });
  });
}
