#pragma once

#include <array>
#include <string_view>

// The texts of the detail panel, in Windows-1250 (all ASCII).
namespace kordela::messages {

// Column 0 of the detail grid: its heading, then the column numbers of the
// values beside it.
inline constexpr std::array<std::string_view, 14> kDetailLabels = {"  Nr kol.", " 2", " 3", " 4", " 5", " 6", " 7",
                                                                   " 8",        " 9", "10", "11", "12", "13", "14"};
// Followed by the medicine's first value.
inline constexpr std::string_view kDetailHeading = "  Dane dla leku z wybranego wiersza Nr - ";

}  // namespace kordela::messages
