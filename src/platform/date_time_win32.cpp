/*
 * Formats a date and time through the Windows locale functions. Both entry points, from a std::tm
 * or from the clock, fill a SYSTEMTIME and meet in formatDateTimeIn, which joins the two texts.
 */
#include "platform/date_time_win32.h"

#include <array>

#include "platform/date_time.h"
#include "platform/windows_text.h"

namespace kordela {

std::string formatDateTimeIn(const SYSTEMTIME& time, const wchar_t* locale) {
  std::array<wchar_t, 128> buffer{};
  const int dateLength = ::GetDateFormatEx(locale, DATE_SHORTDATE, &time, nullptr, buffer.data(),
                                           static_cast<int>(buffer.size()), nullptr);
  // The returned length counts the closing null, hence the minus one; 0 means failure and gives an
  // empty date.
  std::string text = fromWide({buffer.data(), dateLength > 0 ? static_cast<std::size_t>(dateLength - 1) : 0});
  if (time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0) return text;
  const int timeLength = ::GetTimeFormatEx(locale, 0, &time, nullptr, buffer.data(), static_cast<int>(buffer.size()));
  // The buffer can be used again because the date is already held in text.
  return text + ' ' + fromWide({buffer.data(), timeLength > 0 ? static_cast<std::size_t>(timeLength - 1) : 0});
}

std::string formatDateTime(const std::tm& local) {
  SYSTEMTIME time{};
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
  time.wYear = static_cast<WORD>(local.tm_year + 1900);
  time.wMonth = static_cast<WORD>(local.tm_mon + 1);
  time.wDay = static_cast<WORD>(local.tm_mday);
  time.wDayOfWeek = static_cast<WORD>(local.tm_wday);
  time.wHour = static_cast<WORD>(local.tm_hour);
  time.wMinute = static_cast<WORD>(local.tm_min);
  time.wSecond = static_cast<WORD>(local.tm_sec);
  return formatDateTimeIn(time, LOCALE_NAME_USER_DEFAULT);
}

std::string formatNow() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  now.wMilliseconds = 0;
  return formatDateTimeIn(now, LOCALE_NAME_USER_DEFAULT);
}

}  // namespace kordela
