#include "widgets/text/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace kordela {
namespace {

QFont installedFont(const QString& family, const QString& standIn, int pixelHeight) {
  const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
  QFont font(installed ? family : standIn);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace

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
