/*
 * Puts the core's Windows-1250 texts to the user in modal boxes and returns the answer or the
 * chosen file. Each box lives for one call, which blocks in exec(), while the open dialog is a
 * member used again from call to call.
 */
#include "widgets/qt_prompter.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/cp1250.h"

namespace kordela {

QtPrompter::QtPrompter(QWidget* parent) : OpenDialog1(parent), parent_(parent) {
  OpenDialog1.setObjectName(QStringLiteral("OpenDialog1"));
  // Not required to exist: a typed name of a missing file is returned, and opening it fails later.
  OpenDialog1.setFileMode(QFileDialog::AnyFile);
  OpenDialog1.setAcceptMode(QFileDialog::AcceptOpen);
}

void QtPrompter::showMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), fromCp1250(text),
                  QMessageBox::Ok, parent_);
  box.exec();
}

bool QtPrompter::confirm(std::string_view text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), fromCp1250(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  // Escape and closing the box count as No, so only a press of Yes gives true.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool QtPrompter::offer(std::string_view text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), fromCp1250(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  // Set explicitly: the buttons read Yes and No whatever translation is loaded.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Yes"));
  box.button(QMessageBox::No)->setText(QStringLiteral("No"));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::chooseFileToOpen() {
  if (OpenDialog1.exec() != QDialog::Accepted || OpenDialog1.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  // Copied, because the list that selectedFiles() returns is a temporary gone after this
  // statement.
  const QString chosen = OpenDialog1.selectedFiles().constFirst();
  OpenDialog1.selectFile(chosen);
  // A path takes the file system's encoding, not the Windows-1250 of the message texts, so that
  // its bytes name the file on disk.
  return QFile::encodeName(chosen).toStdString();
}

}  // namespace kordela
