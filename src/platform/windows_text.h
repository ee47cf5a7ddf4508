#pragma once

#include <string>
#include <string_view>

namespace kordela {

// File names and texts between the program's Windows-1250 bytes and the
// UTF-16 of the wide-character calls, through the platform's own table, so
// that they do not depend on the system's code page.
std::wstring toWide(std::string_view text);
// A character Windows-1250 lacks becomes "?".
std::string fromWide(std::wstring_view text);

}  // namespace kordela
