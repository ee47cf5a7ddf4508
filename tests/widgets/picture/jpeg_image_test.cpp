/*
 * Decodes the strip picture from the resources and compares it with Qt's own reader, then checks
 * that damaged bytes give a null image.
 */
#include "widgets/picture/jpeg_image.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>

namespace kordela {
namespace {

// A file that cannot be opened gives an empty array, which the first ASSERT of each test catches.
QByteArray stripPicture() {
  QFile file(QStringLiteral(KORDELA_RESOURCES_DIR "/strip.jpg"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

TEST(DecodeJpeg, TheStripPicture) {
  const QByteArray jpeg = stripPicture();
  ASSERT_FALSE(jpeg.isEmpty());
  const QImage image = decodeJpeg(jpeg);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(57, 640));
  EXPECT_EQ(image.format(), QImage::Format_RGB888);

  // Qt's own reader, where it has one, sees the same colours.
  const QImage reference = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB888);
  if (reference.isNull()) return;
  ASSERT_EQ(reference.size(), image.size());
  int worst = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb a = image.pixel(x, y), b = reference.pixel(x, y);
      // Keeps the largest difference in any colour channel; two decoders may round differently, so
      // up to 2 of 255 levels pass.
      worst = std::max(
          {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
  }
  EXPECT_LE(worst, 2);
}

TEST(DecodeJpeg, DamagedPicturesGiveANullImage) {
  const QByteArray jpeg = stripPicture();
  ASSERT_GT(jpeg.size(), 1000);
  QByteArray scrambled = jpeg;
  // Overwrites every seventh byte of the second half with 0xFF, the byte that introduces a JPEG
  // marker. The header and the last two bytes stay whole, so the damage shows only while the
  // picture data is decoded.
  for (qsizetype i = jpeg.size() / 2; i < jpeg.size() - 2; i += 7) scrambled[i] = char(0xFF);
  const QByteArray damaged[] = {
      {},
      QByteArray("not a picture at all"),
      jpeg.left(2),                // the start marker alone
      jpeg.left(200),              // cut inside the header
      jpeg.left(jpeg.size() / 2),  // cut inside the picture
      scrambled,
  };
  for (const QByteArray& bytes : damaged) {
    EXPECT_TRUE(decodeJpeg(bytes).isNull()) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace kordela
