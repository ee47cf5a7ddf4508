// The framework's floor on Windows: a static Qt application with one empty window of the main window's size
// (with --text, also a line of text, which brings the first use of fonts). It writes "application" when the
// application is made and "painted" once the window's first paint has gone out; whoever started it timestamps
// the lines as they arrive. With --exit it then ends; without, it stays open until closed.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "after_first_paint.h"

namespace {

void report(const char* moment) {
  std::puts(moment);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  bool withText = false;
  bool exitWhenPainted = false;
  for (int i = 1; i < argc; ++i) {
    withText = withText || std::strcmp(argv[i], "--text") == 0;
    exitWhenPainted = exitWhenPainted || std::strcmp(argv[i], "--exit") == 0;
  }
  QApplication application(argc, argv);
  report("application");
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.setGeometry(35, 35, 1024 - 70, 768 - 70);
  if (withText) (new QLabel(QStringLiteral("Kordela - lokalizacja na li\u015bcie"), &window))->move(8, 8);
  AfterFirstPaint painted(&window, [&] {
    report("painted");
    if (exitWhenPainted) window.close();
  });
  window.show();
  return application.exec();
}
