#pragma once

#include <QFont>

namespace kordela {

// Heights are character heights in pixels, as the layout gives them.
// A face that is not installed is replaced by a close sans-serif one.
QFont uiFont(int pixelHeight, bool bold = false, bool underline = false);
QFont headlineFont(int pixelHeight);

}  // namespace kordela
