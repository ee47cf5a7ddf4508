// Kordela: finding a medicine on the list of reimbursed medicines.
#include "app/tavrin_form.h"
#include "widgets/error_report.h"
#include "widgets/qt_prompter.h"

int main(int argc, char** argv) {
  kordela::Application application(argc, argv);
  // The application title captions every message box. It is set as the
  // application's name, not its display name, which X11 would append to the
  // window's own caption.
  application.setApplicationName("Kordela - lokalizacja na liscie");
  // Lets the desktop match the window to its menu entry and icon.
  application.setDesktopFileName("pl.kordela.Kordela");

  kordela::QtPrompter prompter(nullptr);
  kordela::TTavrinForm form(prompter);
  form.show();
  return application.exec();
}
