#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kordela {

// Cells and core texts are Windows-1250 bytes; these two are the only place
// where they become display text and back.
QString fromCp1250(std::string_view bytes);

// Display never converts more of a value than can be seen: the first 4096
// bytes, so that one huge cell does not slow every click. The cell keeps all
// of its bytes.
inline constexpr std::size_t kDisplayedBytes = 4096;
QString fromCp1250Capped(std::string_view bytes);

// Nothing when a character has no Windows-1250 code (for example "≥" or "μ").
std::optional<std::string> toCp1250(const QString& text);

}  // namespace kordela
