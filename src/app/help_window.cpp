/*
 * Builds the dialog around a Markdown guide compiled in as a Qt resource. No pointer to the window
 * is stored here: showFor finds it again among its owner's direct children.
 */
#include "app/help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The guide is compiled into the form's library, which a static link would
// otherwise leave out.
static void initHelpResources() { Q_INIT_RESOURCE(help); }

namespace kordela {

HelpWindow* HelpWindow::showFor(QWidget* owner) {
  // Closing merely hides the dialog, as it does not set WA_DeleteOnClose, so this search finds it
  // again. owner is dereferenced and must not be null.
  auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new HelpWindow(owner);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), guide_(new QTextBrowser(this)) {
  // Must precede the open below, which reads from the resource; if that fails, the browser stays
  // empty.
  initHelpResources();
  setWindowTitle(QStringLiteral("Kordela - pomoc"));
  setModal(false);
  resize(640, 600);

  QFile text(QStringLiteral(":/pomoc.md"));
  if (text.open(QIODevice::ReadOnly)) guide_->setMarkdown(QString::fromUtf8(text.readAll()));
  guide_->setOpenExternalLinks(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(guide_);
  column->addWidget(buttons);
}

}  // namespace kordela
