#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "app/xdg_viewer.h"

namespace kordela {
namespace {

constexpr int kXdgMimeTimeoutMs = 3000;

// One answer of xdg-mime; empty when it is missing, fails, says nothing or takes too long.
QString askXdgMime(const QStringList& arguments) {
  QProcess xdgMime;
  xdgMime.setProgram(QStringLiteral("xdg-mime"));
  xdgMime.setArguments(arguments);
  xdgMime.setStandardErrorFile(QProcess::nullDevice());
  xdgMime.start(QIODevice::ReadOnly);
  if (!xdgMime.waitForFinished(kXdgMimeTimeoutMs)) {
    xdgMime.kill();
    xdgMime.waitForFinished(kXdgMimeTimeoutMs);
    return {};
  }
  if (xdgMime.exitStatus() != QProcess::NormalExit || xdgMime.exitCode() != 0) return {};
  return QString::fromLocal8Bit(xdgMime.readAllStandardOutput()).trimmed();
}

}  // namespace

bool desktopHasViewerFor(const QString& file) {
  // The type xdg-open itself will use: without a desktop environment it
  // types a file by its content, which Qt's own database may see otherwise.
  const QString type = askXdgMime({QStringLiteral("query"), QStringLiteral("filetype"), file});
  if (type.isEmpty()) return false;
  return !askXdgMime({QStringLiteral("query"), QStringLiteral("default"), type}).isEmpty();
}

bool openIfViewerRegistered(const QUrl& document, const DocumentViewer& handOver) {
  // Qt answers true as soon as xdg-open starts, whether or not anything can open the file.
  return desktopHasViewerFor(document.toLocalFile()) && handOver(document);
}

bool openWithDesktopViewer(const QUrl& document) {
  return openIfViewerRegistered(document, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

}  // namespace kordela
