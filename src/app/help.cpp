#include "app/help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "app/help_window.h"

namespace kordela {

void openHelp(QWidget* owner, const std::string& startDir, const DocumentViewer& viewer) {
  const QString file = QDir(QFile::decodeName(startDir.c_str())).filePath(QStringLiteral("TavrinPomoc.hlp"));
  // A missing file is not handed to the desktop, which would only report it.
  if (QFileInfo(file).isFile() && viewer(QUrl::fromLocalFile(file))) return;
  HelpWindow::showFor(owner);
}

}  // namespace kordela
