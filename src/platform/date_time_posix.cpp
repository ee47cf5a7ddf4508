/*
 * Formats a local calendar time through strftime, the date first and the time only when it is not
 * midnight.
 */
#include <array>

#include "platform/date_time.h"

namespace kordela {
namespace {

std::string format(const char* pattern, const std::tm& local) {
  std::array<char, 128> buffer{};
  const std::size_t n = std::strftime(buffer.data(), buffer.size(), pattern, &local);
  // strftime returns 0 when the result does not fit and leaves the buffer's contents unspecified,
  // so only n bytes are taken.
  return std::string(buffer.data(), n);
}

}  // namespace

std::string formatDateTime(const std::tm& local) {
  std::string text = format("%x", local);
  if (local.tm_hour != 0 || local.tm_min != 0 || local.tm_sec != 0) text += ' ' + format("%X", local);
  return text;
}

std::string formatNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return formatDateTime(local);
}

}  // namespace kordela
