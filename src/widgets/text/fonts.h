#pragma once

#include <QFont>
#include <QStringList>

namespace kordela {

// Heights are character heights in pixels, as the layout gives them.
// A face that is not installed is replaced by a close sans-serif one.
QFont uiFont(int pixelHeight, bool bold = false, bool underline = false);
QFont headlineFont(int pixelHeight);

// The face the window asks for among the `installed` families: `face`, else
// its Linux stand-in, else Tahoma, else Segoe UI. Where none is installed, the
// stand-in, which the font system then replaces with a face of its choosing.
QString chooseFace(const QString& face, const QString& standIn, const QStringList& installed);

}  // namespace kordela
