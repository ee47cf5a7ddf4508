#include "widgets/text/fonts.h"

#include <QFontDatabase>

namespace kordela {
namespace {

QFont installedFont(const QString& face, const QString& standIn, int pixelHeight) {
  QFont font(chooseFace(face, standIn, QFontDatabase::families()));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace

QString chooseFace(const QString& face, const QString& standIn, const QStringList& installed) {
  // Tahoma has been Windows' dialog face since Windows 2000, Segoe UI its own face since Vista.
  for (const QString& candidate : {face, standIn, QStringLiteral("Tahoma"), QStringLiteral("Segoe UI")})
    if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
  return standIn;
}

QFont uiFont(int pixelHeight, bool bold, bool underline) {
  QFont font = installedFont(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), pixelHeight);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

QFont headlineFont(int pixelHeight) {
  const QString rounded = QStringLiteral("Arial Rounded MT Bold");
  QFont font = installedFont(rounded, QStringLiteral("DejaVu Sans"), pixelHeight);
  // The rounded face is heavy at its regular weight; its stand-in needs bold to look alike.
  font.setBold(font.family() != rounded);
  return font;
}

}  // namespace kordela
