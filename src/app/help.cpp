#include "app/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace kordela {

void openHelp(QWidget* /*owner*/, const std::string& startDir) {
  const QString folder = QFile::decodeName(startDir.c_str());
  QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(folder).filePath("TavrinPomoc.hlp")));
}

}  // namespace kordela
