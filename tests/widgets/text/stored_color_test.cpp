/*
 * Checks storedColor on three constants whose red and blue differ, so swapping those channels
 * would fail each expectation.
 */
#include "widgets/text/stored_color.h"

#include <gtest/gtest.h>

namespace kordela {
namespace {

TEST(StoredColor, BlueIsTheHighByte) {
  EXPECT_EQ(storedColor(colors::kNavy), QColor(0x00, 0x00, 0x80));
  EXPECT_EQ(storedColor(colors::kServicePanel), QColor(0xA6, 0xCA, 0xF0));
  EXPECT_EQ(storedColor(colors::kLightYellow), QColor(0xFF, 0xFF, 0x80));
}

}  // namespace
}  // namespace kordela
