#include "widgets/dialogs/qt_prompter.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/dialogs/message_boxes.h"
#include "widgets/text/display_text.h"

namespace kordela {
namespace {

// The name completer's list is a window of its own; a name typed and taken
// with Enter would leave it shown over the main window.
void hideCompleterPopups(QFileDialog& dialog) {
  for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
    if (QWidget* popup = completer->popup(); popup->isVisible()) popup->hide();
  }
}

}  // namespace

QtPrompter::QtPrompter(QWidget* owner) : owner_(owner) {}

QtPrompter::~QtPrompter() { delete OpenDialog1.data(); }

void QtPrompter::setOwner(QWidget* owner) {
  owner_ = owner;
  if (OpenDialog1) OpenDialog1->setParent(owner, OpenDialog1->windowFlags());
}

void QtPrompter::showMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), fromCp1250(text),
                  QMessageBox::NoButton, owner_);
  setButtons(box, {kOkButton});
  box.exec();
}

bool QtPrompter::confirm(std::string_view text) { return askYesOrNo(text, QMessageBox::Yes); }

// Enter takes the offer's default, No, as Escape does: only Yes takes it.
bool QtPrompter::offer(std::string_view text) { return askYesOrNo(text, QMessageBox::No); }

bool QtPrompter::recommend(std::string_view text) { return askYesOrNo(text, QMessageBox::Yes); }

Prompter::Answer QtPrompter::recommendOrCancel(std::string_view text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), fromCp1250(text), QMessageBox::NoButton, owner_);
  setButtons(box, {kYesButton, kNoButton, kCancelButton});
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

// The confirmation box: "Confirm", a question icon, Yes and No; Escape answers No.
bool QtPrompter::askYesOrNo(std::string_view text, QMessageBox::StandardButton defaultAnswer) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), fromCp1250(text), QMessageBox::NoButton, owner_);
  setButtons(box, {kYesButton, kNoButton});
  box.setDefaultButton(defaultAnswer);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::chooseFileToOpen() {
  QFileDialog& chooser = dialog();
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = chooser.selectedFiles().constFirst();
  chooser.selectFile(chosen);
  return QFile::encodeName(chosen).toStdString();
}

QFileDialog& QtPrompter::dialog() {
  if (!OpenDialog1) {
    OpenDialog1 = new QFileDialog(owner_);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    // Not required to exist: a typed name of a missing file is returned, and opening it fails later.
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    QFileDialog* made = OpenDialog1;
    QObject::connect(made, &QDialog::finished, made, [made] { hideCompleterPopups(*made); });
  }
  return *OpenDialog1;
}

}  // namespace kordela
