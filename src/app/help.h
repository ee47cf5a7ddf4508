#pragma once

#include <functional>
#include <string>

class QUrl;
class QWidget;

namespace kordela {

// Hands a document to the desktop's viewer for its kind; false when none took it.
using DocumentViewer = std::function<bool(const QUrl&)>;
bool openWithDesktopViewer(const QUrl& document);

// Opens "TavrinPomoc.hlp" from the start-up folder with the desktop's viewer.
// Where the file is missing, or no viewer takes it, the user guide appears in
// the program's own help window instead.
void openHelp(QWidget* owner, const std::string& startDir, const DocumentViewer& viewer = openWithDesktopViewer);

}  // namespace kordela
