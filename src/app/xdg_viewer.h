#pragma once

#include "app/help.h"

class QString;

namespace kordela {

// Whether the desktop has an application registered for the file's type
// (asked of xdg-mime); false where xdg-mime is missing.
bool desktopHasViewerFor(const QString& file);

// Hands the document over only where the desktop has an application
// registered for its type.
bool openIfViewerRegistered(const QUrl& document, const DocumentViewer& handOver);

}  // namespace kordela
