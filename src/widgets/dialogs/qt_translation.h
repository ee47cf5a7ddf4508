#pragma once

class QTranslator;

namespace kordela {

// Qt's own Polish texts for its dialogs (the file dialog's "Szukaj w",
// "Nazwa pliku"), from Qt's translations folder. Installed into the running
// application; false, and nothing installed, where the file is missing.
bool installQtPolish(QTranslator& translator);

}  // namespace kordela
