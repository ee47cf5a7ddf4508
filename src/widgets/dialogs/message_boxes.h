#pragma once

#include <QMessageBox>
#include <QString>
#include <initializer_list>

namespace kordela {

// A standard button of a message box and the text it shows.
struct ButtonText {
  QMessageBox::StandardButton button;
  QString text;
};

// The program's own boxes keep their English button texts whatever
// translation Qt has loaded for its dialogs (which would say "Tak" and "Nie").
inline const ButtonText kOkButton{QMessageBox::Ok, QStringLiteral("OK")};
inline const ButtonText kYesButton{QMessageBox::Yes, QStringLiteral("&Yes")};
inline const ButtonText kNoButton{QMessageBox::No, QStringLiteral("&No")};
inline const ButtonText kCancelButton{QMessageBox::Cancel, QStringLiteral("&Cancel")};

// Puts the buttons on the box, each with its own text, in the given order.
void setButtons(QMessageBox& box, std::initializer_list<ButtonText> buttons);

}  // namespace kordela
