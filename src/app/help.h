#pragma once

#include <functional>
#include <string>

class QUrl;
class QWidget;

namespace kordela {

// Hands a document to the viewer the desktop has registered for its kind; false when none took it.
using DocumentViewer = std::function<bool(const QUrl&)>;
// The desktop's own viewer: xdg-open's where xdg-mime names one (desktop_viewer_xdg.cpp), the Windows shell's
// "open", working in the document's folder (desktop_viewer_shell.cpp); the build compiles the one its system has.
bool openWithDesktopViewer(const QUrl& document);

// Opens "TavrinPomoc.hlp" from the start-up folder with the desktop's viewer.
// Where the file is missing, or no viewer takes it, the user guide appears in
// the program's own help window instead.
void openHelp(QWidget* owner, const std::string& startDir, const DocumentViewer& viewer = openWithDesktopViewer);

}  // namespace kordela
