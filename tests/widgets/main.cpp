#include <gtest/gtest.h>

#include "widgets/dialogs/error_report.h"

// One application object for all widget tests: the program's own, so that
// its event handling is what the tests see.
int main(int argc, char** argv) {
  // Test discovery runs this executable without the tests' environment.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  kordela::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
