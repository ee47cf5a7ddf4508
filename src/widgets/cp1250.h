#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kordela {

// Cells and core texts are Windows-1250 bytes; these two are the only place
// where they become display text and back.
QString fromCp1250(std::string_view bytes);

// Nothing when a character has no Windows-1250 code (for example "≥" or "μ").
std::optional<std::string> toCp1250(const QString& text);

}  // namespace kordela
