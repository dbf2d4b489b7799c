// The encodings a mail needs to travel as 7-bit text: base64 for the
// attachments, quoted-printable for the text, and RFC 2047 encoded words
// for header text that is not plain ASCII. Every line they make ends with
// CRLF; body lines hold at most 76 characters, header lines at most 78.
#pragma once

#include <string>
#include <string_view>

namespace kavalto {

inline constexpr size_t kMailLineLength = 76;
inline constexpr size_t kHeaderLineLength = 78;

// Base64 of the bytes, in lines.
std::string Base64Lines(std::string_view bytes);

// Quoted-printable of UTF-8 text; its line ends (LF, CR or CRLF) become
// CRLF, soft line breaks keep the lines short. A text that does not end
// with a line end gets none.
std::string QuotedPrintable(std::string_view text);

// RFC 2047 encoded words (UTF-8, base64), separated by single blanks, each
// holding whole characters, as many as fit after "Subject: " in a header
// line.
std::string EncodedWords(std::string_view text);

// True when the text holds only printable ASCII and blanks.
bool IsPlainAscii(std::string_view text);

// True when any byte is a control character (below 0x20, or 0x7F).
bool HasControlCharacter(std::string_view text);

}  // namespace kavalto
