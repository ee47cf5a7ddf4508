/*
 * Brings failures to one reporting point. Application::notify() delivers events through
 * runReporting(), which passes the text of what it catches to reportError(); that calls the
 * installed reporter or else shows a modal box. The reporter and the owner window are statics
 * shared by the whole program.
 */
#include "widgets/dialogs/error_report.h"

#include <QMessageBox>
#include <QPointer>
#include <utility>

#include "widgets/dialogs/message_boxes.h"
#include "widgets/text/display_text.h"

namespace kordela {
namespace {

ErrorReporter& installedReporter() {
  static ErrorReporter reporter;
  return reporter;
}

QPointer<QWidget>& reportOwner() {
  // The QPointer turns null when the window is destroyed, and reports then fall back to the active
  // window.
  static QPointer<QWidget> owner;
  return owner;
}

}  // namespace

QString errorReportText(std::string_view what) {
  QString text = fromCp1250(what);
  // The cast makes bytes above 127 count as high codes even where char is signed. "Disk full"
  // gains a full stop; "Failed!" does not, as '!' (33) lies below '.' (46).
  if (!what.empty() && static_cast<unsigned char>(what.back()) > '.') text += QLatin1Char('.');
  return text;
}

void showErrorReport(QWidget* parent, std::string_view what) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), errorReportText(what),
                  QMessageBox::NoButton, parent);
  setButtons(box, {kOkButton});
  box.exec();
}

void reportError(std::string_view what) {
  if (const ErrorReporter& reporter = installedReporter()) {
    reporter(what);
  } else {
    QWidget* owner = reportOwner();
    showErrorReport(owner ? owner : QApplication::activeWindow(), what);
  }
}

void setErrorReportOwner(QWidget* window) { reportOwner() = window; }

ErrorReporter setErrorReporter(ErrorReporter reporter) {
  return std::exchange(installedReporter(), std::move(reporter));
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  // Qt lets no exception cross its event loop: a handler's failure ends here.
  bool handled = true;  // a failing handler did receive the event
  runReporting([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace kordela
