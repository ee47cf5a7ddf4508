#pragma once

#include <vector>

namespace kordela::test {

// Names of locales that setlocale() accepts on this system, whose C runtimes
// convert and transliterate characters differently: "C" and "C.UTF-8" on
// POSIX, "C" and code pages 1250 and 1252 on Windows.
std::vector<const char*> userLocales();

}  // namespace kordela::test
