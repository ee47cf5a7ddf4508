#pragma once

class QTranslator;

namespace kordela {

// Qt's own Polish texts for its dialogs (the file dialog's "Szukaj w",
// "Nazwa pliku") and controls, from the program's resources (":/i18n", where
// the build put them) or else from Qt's translations folder. Installed into
// the running application; false, and nothing installed, where neither has it.
bool installQtPolish(QTranslator& translator);

}  // namespace kordela
