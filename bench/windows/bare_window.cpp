// The framework's floor on Windows: a static Qt application with one empty window of the main window's size
// (with --text, also a line of text, which brings the first use of fonts). It writes "application" when the
// application is made and "painted" once the window's first paint has gone out. With --exit it then ends;
// without, it stays open until closed.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "after_first_paint.h"
#include "moments.h"

int main(int argc, char** argv) {
  const bool withText = hasFlag(argc, argv, "--text");
  const bool exitWhenPainted = hasFlag(argc, argv, "--exit");
  QApplication application(argc, argv);
  reportMoment("application");
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.setGeometry(35, 35, 1024 - 70, 768 - 70);
  if (withText) (new QLabel(QStringLiteral("Kordela - lokalizacja na li\u015bcie"), &window))->move(8, 8);
  AfterFirstPaint painted(&window, [&] {
    reportMoment("painted");
    if (exitWhenPainted) window.close();
  });
  window.show();
  return application.exec();
}
