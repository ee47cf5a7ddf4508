#pragma once

#include <ctime>
#include <string>

namespace kordela {

// The local date and time in the system's short date and long time formats,
// separated by one blank; the date alone when the time is exactly 00:00:00.
std::string formatDateTime(const std::tm& local);
std::string formatNow();

}  // namespace kordela
