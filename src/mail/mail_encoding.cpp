#include "mail/mail_encoding.h"

#include <algorithm>
#include <cstdint>

namespace kavalto {
namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes of UTF-8 per encoded word: 42 bytes make 56 base64 characters, the
// word "=?UTF-8?B?...?=" 68, which fits after "Subject: " on one line. As
// many as fit, because parsers that keep the blanks between the encoded
// words of a name (Python's does) show a blank wherever a name is cut.
constexpr size_t kWordBytes = 42;

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += kBase64Alphabet[(n >> shift) & 63];
    }
    if (i < bytes.size()) {
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        const bool two = i + 1 < bytes.size();
        if (two) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kBase64Alphabet[(n >> 18) & 63];
        out += kBase64Alphabet[(n >> 12) & 63];
        out += two ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One line of text (without its line end), quoted-printable, with soft breaks.
void AppendQuotedLine(std::string& out, std::string_view line) {
    size_t used = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const bool last = i + 1 == line.size();
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
        char token[3] = {static_cast<char>(c), 0, 0};
        size_t length = 1;
        if (!literal) {
            token[0] = '=';
            token[1] = kHexDigits[c >> 4];
            token[2] = kHexDigits[c & 15];
            length = 3;
        }
        // A soft break is "=" at the end of the line: leave room for it,
        // unless this token ends the line.
        const size_t room = last ? kMailLineLength : kMailLineLength - 1;
        if (used + length > room) {
            out += "=\r\n";
            used = 0;
        }
        out.append(token, length);
        used += length;
    }
}

}  // namespace

std::string Base64Lines(std::string_view bytes) {
    const std::string text = Base64(bytes);
    std::string out;
    out.reserve(text.size() + text.size() / kMailLineLength * 2 + 2);
    for (size_t i = 0; i < text.size(); i += kMailLineLength) {
        out.append(text, i, kMailLineLength);
        out += "\r\n";
    }
    return out;
}

std::string QuotedPrintable(std::string_view text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        AppendQuotedLine(out, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out += "\r\n";
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}

std::string EncodedWords(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        size_t take = std::min(kWordBytes, text.size());
        // Never split a character: back off to the start of the one cut.
        while (take < text.size() && take > 0 && IsContinuationByte(text[take])) --take;
        if (take == 0) take = std::min(kWordBytes, text.size());  // not UTF-8: bytes as they are
        if (!out.empty()) out += ' ';
        out += "=?UTF-8?B?";
        out += Base64(text.substr(0, take));
        out += "?=";
        text.remove_prefix(take);
    }
    return out;
}

bool IsPlainAscii(std::string_view text) {
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7E) return false;
    }
    return true;
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

}  // namespace kavalto
