#pragma once

#include <QDialog>

class QTextBrowser;

namespace kordela {

// The user guide in a window of the program's own, shown when the help file
// cannot be. It belongs to its owner and does not block it; asking for it
// again brings the same window to the front.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  static HelpWindow* showFor(QWidget* owner);

  QTextBrowser* guide() const { return guide_; }

 private:
  explicit HelpWindow(QWidget* owner);

  QTextBrowser* guide_;
};

}  // namespace kordela
