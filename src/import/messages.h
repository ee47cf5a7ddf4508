#pragma once

#include <string_view>

#include "platform/cp1250.h"

// What the import tells and asks the user, in Windows-1250. %1 stands for
// what is filled in (fillIn).
namespace kordela::messages {

// %1 the list's encoding, "UTF-8" or "UTF-16".
inline constexpr std::string_view kConvertList =
    " Lista jest zapisana w kodowaniu %1. Zamienić ją, żeby polskie litery wyświetlały się poprawnie i dało się je wyszukać?"_cp1250;
// %1 kBySemicolons or kByCommas.
inline constexpr std::string_view kSplitCsvList =
    " Lista wygląda na plik CSV (wartości rozdzielone %1). Podzielić ją na kolumny w tym miejscu?"_cp1250;
inline constexpr std::string_view kBySemicolons = "średnikami"_cp1250;
inline constexpr std::string_view kByCommas = "przecinkami";
// %1 how many characters were replaced.
inline constexpr std::string_view kReplacedCharacters =
    " Znaków bez odpowiednika w Windows-1250: %1 (zamienione na najbliższe znaki lub ?)"_cp1250;

}  // namespace kordela::messages
