#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kordela {

class Prompter;

// How the text of a list is written.
enum class ListEncoding {
  SingleByte,  // the program's own code page (Windows-1250), or anything not told apart
  Utf8,
  Utf16LittleEndian,  // told by its byte-order mark FF FE
  Utf16BigEndian,     // told by its byte-order mark FE FF
};

// Where the end mark, a byte 26 at the start of a line, lies in `block`, whose
// previous byte (LF at the list's start) was `previous`; npos when it does not.
std::size_t endMarkOffset(std::string_view block, char previous) noexcept;

// Tells a list's encoding from the bytes the import will read, taken in blocks
// cut anywhere. UTF-16 when the list starts with its byte-order mark. UTF-8
// when the bytes up to the end mark (a byte 26 at a line start) are valid
// UTF-8 and hold at least one character beyond ASCII other than a byte-order
// mark at the very start: a UTF-8 byte-order mark before plain ASCII leaves
// the list single-byte, and so does any byte that cannot be UTF-8 (a
// Windows-1250 list with Polish letters, in practice).
class EncodingRecogniser {
 public:
  void feed(std::string_view block);
  // Whether the answer is known already, so that the rest need not be read.
  bool decided() const noexcept;
  // The answer; call after the last block, or once decided.
  ListEncoding finish() const noexcept;

 private:
  bool startsWithUtf16Mark() const noexcept;
  void checkUtf8(std::string_view text) noexcept;

  std::string start_;              // the list's first bytes, up to three
  bool ended_ = false;             // the end mark has been met
  char previous_ = '\n';           // the byte before the next one fed; the list starts as a line does
  bool invalid_ = false;           // a byte that cannot be UTF-8 has been met
  std::uint64_t beyondAscii_ = 0;  // bytes of 80 and above seen
  // The UTF-8 sequence in progress: continuation bytes still wanted, and the
  // range the next one must fall in (narrower after some lead bytes).
  int wanted_ = 0;
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// The question whether to convert a list in a Unicode encoding, in Windows-1250.
std::string conversionQuestion(ListEncoding encoding);

// Recommends the conversion of a list recognised as UTF-8 or UTF-16 (Enter
// takes it). The encoding to read the list in: the recognised one on Yes,
// SingleByte (the bytes as they are) on No or Escape and for a single-byte
// list, which is never asked about.
ListEncoding offerConversion(ListEncoding recognised, Prompter& prompter);

// The message after a conversion that replaced characters; nothing when none was.
std::optional<std::string> replacedCharactersMessage(std::int64_t replaced);

}  // namespace kordela
