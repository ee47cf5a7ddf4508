/*
 * Checks date and time texts against named Windows locales, including the rule that a time of
 * exactly midnight is left out.
 */
#include "platform/date_time_win32.h"

#include <gtest/gtest.h>

#include "platform/date_time.h"

namespace kordela {
namespace {

SYSTEMTIME at(WORD hour, WORD minute, WORD second) {
  SYSTEMTIME time{};
  time.wYear = 2026;
  time.wMonth = 12;
  time.wDay = 22;
  time.wDayOfWeek = 2;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  return time;
}

TEST(FormatDateTime, ShortDateThenTimeOfTheLocale) {
  EXPECT_EQ(formatDateTimeIn(at(14, 5, 9), L"pl-PL"), "22.12.2026 14:05:09");
  EXPECT_EQ(formatDateTimeIn(at(14, 5, 9), L"en-US"), "12/22/2026 2:05:09 PM");
  EXPECT_EQ(formatDateTimeIn(at(0, 0, 1), L"pl-PL"), "22.12.2026 00:00:01");
}

TEST(FormatDateTime, MidnightShowsTheDateAlone) {
  EXPECT_EQ(formatDateTimeIn(at(0, 0, 0), L"pl-PL"), "22.12.2026");
  std::tm midnight{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 mean December 2026.
  midnight.tm_year = 126;
  midnight.tm_mon = 11;
  midnight.tm_mday = 22;
  // The user's locale differs between machines, so the expected text is computed rather than
  // written out.
  EXPECT_EQ(formatDateTime(midnight), formatDateTimeIn(at(0, 0, 0), LOCALE_NAME_USER_DEFAULT));
}

}  // namespace
}  // namespace kordela
