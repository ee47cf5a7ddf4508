#include "widgets/dialogs/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kordela {

bool installQtPolish(QTranslator& translator) {
  if (!translator.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(&translator))
    return false;
  // Delivered now, the change of language reaches only the widgets that
  // exist; left for the event loop, it would retranslate the button texts of
  // the first box that runs one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

}  // namespace kordela
