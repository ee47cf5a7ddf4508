#pragma once

#include <windows.h>

#include <string>

namespace kordela {

// The date in the short date format and the time in the time format of the
// locale `locale` ("pl-PL"; the user's own for LOCALE_NAME_USER_DEFAULT),
// one blank between them; the date alone at exactly midnight.
std::string formatDateTimeIn(const SYSTEMTIME& time, const wchar_t* locale);

}  // namespace kordela
