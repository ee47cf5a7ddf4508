#pragma once

#include <optional>
#include <string>

namespace kordela {

// The warning for a list longer than the table's medicine rows, whose later
// lines are neither shown, searched nor saved; nothing for a list that fits.
std::optional<std::string> listOverflowMessage(int linesRead, int medicineRows);

}  // namespace kordela
