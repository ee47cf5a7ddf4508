#pragma once

#include <functional>
#include <string>

class QString;
class QUrl;
class QWidget;

namespace kordela {

// Whether the desktop has an application registered for the file's type
// (asked of xdg-mime); false where xdg-mime is missing.
bool desktopHasViewerFor(const QString& file);

// Hands a document to the desktop's viewer for its kind; false when none took it.
using DocumentViewer = std::function<bool(const QUrl&)>;
bool openWithDesktopViewer(const QUrl& document);
// The same with a given hand-over, which is asked only where the desktop has
// an application registered for the document's type.
bool openIfViewerRegistered(const QUrl& document, const DocumentViewer& handOver);

// Opens "TavrinPomoc.hlp" from the start-up folder with the desktop's viewer.
// Where the file is missing, or no viewer takes it, the user guide appears in
// the program's own help window instead.
void openHelp(QWidget* owner, const std::string& startDir, const DocumentViewer& viewer = openWithDesktopViewer);

}  // namespace kordela
