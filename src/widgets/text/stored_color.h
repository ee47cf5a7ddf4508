#pragma once

#include <QColor>

namespace kordela {

// Colours as the layout stores them: $00BBGGRR, blue in the high byte.
inline QColor storedColor(quint32 bbggrr) { return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF); }

namespace colors {
inline constexpr quint32 kWindow = 14408667;          // $00DBDBDB light grey
inline constexpr quint32 kToolbar = 13224393;         // $00C9C9C9 grey
inline constexpr quint32 kServicePanel = 0x00F0CAA6;  // sky blue, also the search panel's boxes
inline constexpr quint32 kDetailPanel = 0x00FF0000;   // blue
inline constexpr quint32 kSearchPanel = 16777181;     // $00FFFFDD very light cyan
inline constexpr quint32 kLightYellow = 8454143;      // $0080FFFF
inline constexpr quint32 kNavy = 8388608;             // $00800000
inline constexpr quint32 kGrey = 11579568;            // $00B0B0B0
inline constexpr quint32 kMemo = 13948116;            // $00D4D4D4 light grey
}  // namespace colors

}  // namespace kordela
