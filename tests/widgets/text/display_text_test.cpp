/*
 * Checks the conversion between CP1250 bytes and QString in both directions: as a round trip,
 * against Qt's own codec, on chosen texts and against cp1250::fromUtf8. The first two tests share
 * a string that holds each code at its own index, so a position in the converted text tells which
 * byte it came from.
 */
#include "widgets/text/display_text.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <string>

#include "platform/cp1250.h"
#include "store/messages.h"
#include "support/qstring_printer.h"

namespace kordela {
namespace {

std::string allBytes() {
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  return bytes;
}

TEST(DisplayText, EveryByteSurvivesTheWayToDisplayAndBack) {
  const std::string bytes = allBytes();
  const QString text = fromCp1250(bytes);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(toCp1250(text), bytes);
}

TEST(DisplayText, AgreesWithQtsCodecOnEveryAssignedCode) {
  QStringDecoder reference("windows-1250");
  if (!reference.isValid()) GTEST_SKIP() << "Qt has no windows-1250 codec here";
  const std::string bytes = allBytes();
  const QString ours = fromCp1250(bytes);
  const QString theirs = reference.decode(QByteArrayView(bytes.data(), 256));
  // Stops the test here on a length mismatch, since the loop indexes both strings up to 255.
  ASSERT_EQ(theirs.size(), 256);
  for (int code = 0; code < 256; ++code) {
    // Windows-1250 assigns no character to these five codes, so decoders may differ on them; the
    // round trip above still covers them.
    if (code == 0x81 || code == 0x83 || code == 0x88 || code == 0x90 || code == 0x98) continue;
    EXPECT_EQ(ours[code].unicode(), theirs[code].unicode()) << "code " << std::hex << code;
  }
}

TEST(DisplayText, PolishLetters) {
  const QString letters = QStringLiteral(u"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
  const std::string bytes = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_cp1250;
  EXPECT_EQ(fromCp1250(bytes), letters);
  EXPECT_EQ(toCp1250(letters), bytes);
}

TEST(DisplayText, CharactersWithoutACodeGiveNothing) {
  // One character without a code voids the whole result: "ä" has a code, yet "ä😀" gives nullopt.
  // The emoji also takes two UTF-16 units, a surrogate pair.
  for (const QString& text :
       {QStringLiteral(u"≥"), QStringLiteral(u"dawka 5 μg"), QStringLiteral(u"ä😀"), QStringLiteral(u"Ā")}) {
    EXPECT_EQ(toCp1250(text), std::nullopt) << text.toStdString();
  }
  // The micro sign, unlike the Greek letter, has a code.
  EXPECT_EQ(toCp1250(QStringLiteral(u"5 µg")), "5 µg"_cp1250);
}

// Messages are converted when the program is compiled, the display converts
// them back at run time: both must agree on every character.
TEST(DisplayText, ShowsCompiledMessagesAsTheyAreWritten) {
  for (int code = 1; code < 256; ++code) {
    const QString character = fromCp1250(std::string(1, static_cast<char>(code)));
    const QByteArray utf8 = character.toUtf8();
    // The UTF-8 size is always room enough, as each character takes at least one byte there and
    // exactly one in CP1250. Code 0xB9, "ą", goes in as two bytes and comes out as one, so the
    // resize below cuts the unused tail.
    std::string bytes(static_cast<std::size_t>(utf8.size()), '\0');
    const auto length = cp1250::fromUtf8(std::string_view(utf8.constData(), bytes.size()), bytes.data());
    ASSERT_TRUE(length) << code;
    bytes.resize(*length);
    EXPECT_EQ(fromCp1250(bytes), character) << code;
  }
  EXPECT_EQ(fromCp1250(messages::kNoTempFile), QString::fromUtf8(" Brak pliku Temp.Tbx, utworzę nowy"));
}

}  // namespace
}  // namespace kordela
