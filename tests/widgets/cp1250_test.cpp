/*
 * Checks the conversion between code page bytes and QString with a round trip over all 256 bytes,
 * a comparison with Qt's codec, the Polish letters, and characters that the code page lacks.
 */
#include "widgets/cp1250.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <string>

#include "support/qstring_printer.h"

namespace kordela {
namespace {

std::string allBytes() {
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  return bytes;
}

TEST(Cp1250, EveryByteSurvivesTheWayToDisplayAndBack) {
  const std::string bytes = allBytes();
  const QString text = fromCp1250(bytes);
  // One character for each byte, unassigned codes included, or the way back could not restore
  // them.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(toCp1250(text), bytes);
}

TEST(Cp1250, AgreesWithQtsCodecOnEveryAssignedCode) {
  QStringDecoder reference("windows-1250");
  if (!reference.isValid()) GTEST_SKIP() << "Qt has no windows-1250 codec here";
  const std::string bytes = allBytes();
  const QString ours = fromCp1250(bytes);
  const QString theirs = reference.decode(QByteArrayView(bytes.data(), 256));
  ASSERT_EQ(theirs.size(), 256);
  for (int code = 0; code < 256; ++code) {
    // Windows-1250 assigns no character to these five codes, so there is nothing to agree on.
    if (code == 0x81 || code == 0x83 || code == 0x88 || code == 0x90 || code == 0x98) continue;
    EXPECT_EQ(ours[code].unicode(), theirs[code].unicode()) << "code " << std::hex << code;
  }
}

TEST(Cp1250, PolishLetters) {
  const QString letters = QStringLiteral(u"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
  // The bytes follow the order of the letters above: B9 is ą and A5 is Ą.
  const std::string bytes = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
  EXPECT_EQ(fromCp1250(bytes), letters);
  EXPECT_EQ(toCp1250(letters), bytes);
}

TEST(Cp1250, CharactersWithoutACodeGiveNothing) {
  // One character without a code refuses the whole text: "dawka 5 μg" fails for its Greek μ alone.
  for (const QString& text :
       {QStringLiteral(u"≥"), QStringLiteral(u"dawka 5 μg"), QStringLiteral(u"ä😀"), QStringLiteral(u"Ā")}) {
    EXPECT_EQ(toCp1250(text), std::nullopt) << text.toStdString();
  }
  // The micro sign, unlike the Greek letter, has a code.
  EXPECT_EQ(toCp1250(QStringLiteral(u"5 µg")), "5 \xB5g");
}

}  // namespace
}  // namespace kordela
