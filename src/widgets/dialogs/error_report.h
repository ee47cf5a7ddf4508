#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <new>
#include <string_view>

namespace kordela {

// The text of the default error report: the failure's text, with a full stop
// added when its last character's code lies above that of the full stop.
QString errorReportText(std::string_view what);

// The default error report: a stop icon, the text, one OK button, the
// application's display name as caption.
void showErrorReport(QWidget* parent, std::string_view what);

// Where failures that end a handler are reported: showErrorReport over the
// report's owner (or, while there is none, the active window), unless a test
// has put its own reporter in place.
using ErrorReporter = std::function<void(std::string_view what)>;
void reportError(std::string_view what);
// Returns the reporter in place before; an empty one restores the message box.
ErrorReporter setErrorReporter(ErrorReporter reporter);
// The main window, once it exists: the reports belong to it.
void setErrorReportOwner(QWidget* window);

inline constexpr std::string_view kUnknownFailure = "Unknown exception";
// The runtime's text for a failed allocation.
inline constexpr std::string_view kOutOfMemory = "Out of memory";

// Runs a handler and reports what it throws. Handlers run through this, so
// that their failures never unwind through Qt's own frames: Qt's widget
// libraries are built without exception support and would skip their
// clean-up (and leak) on the way to Application::notify().
template <class Handler>
void runReporting(Handler&& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    reportError(kOutOfMemory);
  } catch (const std::exception& failure) {
    reportError(failure.what());
  } catch (...) {
    reportError(kUnknownFailure);
  }
}

// The application object: a failure that leaves an event handler is reported,
// and the program goes on. The safety net behind runReporting().
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kordela
