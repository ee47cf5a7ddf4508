#include "widgets/dialogs/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kordela {

bool installQtPolish(QTranslator& translator) {
  const QString name = QStringLiteral("qtbase_pl");
  // A program built with Qt inside carries the translation among its resources; otherwise it is Qt's own file.
  if ((!translator.load(name, QStringLiteral(":/i18n")) &&
       !translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) ||
      !QCoreApplication::installTranslator(&translator))
    return false;
  // Delivered now, the change of language reaches only the widgets that
  // exist; left for the event loop, it would retranslate the button texts of
  // the first box that runs one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

}  // namespace kordela
