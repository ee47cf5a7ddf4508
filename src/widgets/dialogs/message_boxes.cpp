/*
 * Gives a message box its standard buttons before their texts, because button() returns null for
 * one the box lacks.
 */
#include "widgets/dialogs/message_boxes.h"

#include <QPushButton>

namespace kordela {

void setButtons(QMessageBox& box, std::initializer_list<ButtonText> buttons) {
  QMessageBox::StandardButtons all;
  for (const ButtonText& button : buttons) all |= button.button;
  box.setStandardButtons(all);
  for (const ButtonText& button : buttons) box.button(button.button)->setText(button.text);
}

}  // namespace kordela
