#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("Kordela - lokalizacja na liscie");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
