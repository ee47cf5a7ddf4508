/*
 * Converts text between Windows-1250 bytes and QString, one character at a time.
 */
#include "widgets/text/display_text.h"

#include "platform/cp1250.h"

namespace kordela {

QString fromCp1250(std::string_view bytes) {
  // Each byte becomes one UTF-16 unit, so the size is known beforehand and the loop fills every
  // place.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    *out++ = QChar(cp1250::toUnicode(static_cast<unsigned char>(c)));
  }
  return text;
}

QString fromCp1250Capped(std::string_view bytes) { return fromCp1250(bytes.substr(0, kDisplayedBytes)); }

std::optional<std::string> toCp1250(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar ch : text) {
    const auto code = cp1250::fromUnicode(ch.unicode());
    // One character without a code discards the whole result, never just that character.
    if (!code) return std::nullopt;
    bytes += *code;
  }
  return bytes;
}

}  // namespace kordela
