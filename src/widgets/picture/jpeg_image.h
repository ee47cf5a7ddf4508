#pragma once

#include <QByteArray>
#include <QImage>

namespace kordela {

// Decodes a JPEG picture with libjpeg into RGB888. A broken or truncated
// picture gives a null image.
QImage decodeJpeg(const QByteArray& jpeg);

}  // namespace kordela
