#include <gtest/gtest.h>

#include "platform/date_time.h"

namespace kordela {
namespace {

std::tm at(int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 22;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(FormatDateTime, ShortDateThenLongTime) {
  // The tests run in the C locale: %x is MM/DD/YY and %X is HH:MM:SS.
  EXPECT_EQ(formatDateTime(at(14, 5, 9)), "12/22/26 14:05:09");
  EXPECT_EQ(formatDateTime(at(0, 0, 1)), "12/22/26 00:00:01");
}

TEST(FormatDateTime, MidnightShowsTheDateAlone) { EXPECT_EQ(formatDateTime(at(0, 0, 0)), "12/22/26"); }

}  // namespace
}  // namespace kordela
