#include <gtest/gtest.h>

#include <QApplication>

// Widgets need one application object for the whole run. Without a chosen
// platform (as when the test runner lists the tests) they draw off screen.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
