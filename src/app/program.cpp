#include "app/program.h"

#include <QTranslator>

#include "app/tavrin_form.h"
#include "widgets/dialogs/error_report.h"
#include "widgets/dialogs/qt_prompter.h"
#include "widgets/dialogs/qt_translation.h"

namespace kordela {

int runProgram(int argc, char** argv, const std::function<void(TTavrinForm&)>& beforeShow) {
  Application application(argc, argv);
  // The application title captions every message box. It is set as the
  // application's name, not its display name, which X11 would append to the
  // window's own caption.
  application.setApplicationName("Kordela - lokalizacja na liscie");
  // Lets the desktop match the window to its menu entry and icon.
  application.setDesktopFileName("pl.kordela.Kordela");
  QTranslator qtPolish;
  installQtPolish(qtPolish);

  // The start-up messages come before the window and belong to no window;
  // everything asked afterwards opens over it.
  QtPrompter prompter;
  TTavrinForm form(prompter);
  prompter.setOwner(&form);
  setErrorReportOwner(&form);
  if (beforeShow) beforeShow(form);
  form.show();
  return application.exec();
}

}  // namespace kordela
