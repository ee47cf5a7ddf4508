#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/help.h"
#include "platform/windows_shell.h"

namespace kordela {

// The viewer works in the document's folder, the start-up folder, where a help file finds the files it names.
bool openWithDesktopViewer(const QUrl& document) {
  const QFileInfo file(document.toLocalFile());
  return openWithShell(QDir::toNativeSeparators(file.absoluteFilePath()).toStdWString(),
                       QDir::toNativeSeparators(file.absolutePath()).toStdWString());
}

}  // namespace kordela
