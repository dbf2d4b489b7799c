/*
 * Turns a UTF-8 address into a "mailto:" text. Blanks at either end are trimmed first. The rest is
 * taken one character at a time (a lead byte plus its continuation bytes), and each byte that is
 * not unreserved ASCII or "@" becomes "%XX". Whole characters are appended while they fit in
 * `longest`.
 */
#include "mail/mailto_address.h"

namespace kavalto {
namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '@';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A UTF-8 continuation byte belongs to the character before it.
bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string MailtoAddress(std::string_view utf8Address, size_t longest) {
    while (!utf8Address.empty() && IsBlank(utf8Address.front())) utf8Address.remove_prefix(1);
    while (!utf8Address.empty() && IsBlank(utf8Address.back())) utf8Address.remove_suffix(1);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "mailto:";
    size_t i = 0;
    while (i < utf8Address.size()) {
        // One character: its lead byte and its continuation bytes.
        size_t end = i + 1;
        while (end < utf8Address.size() && Continues(static_cast<unsigned char>(utf8Address[end]))) ++end;
        std::string encoded;
        for (size_t k = i; k < end; ++k) {
            const auto c = static_cast<unsigned char>(utf8Address[k]);
            if (KeptAsIs(c)) {
                encoded += static_cast<char>(c);
            } else {
                encoded += '%';
                encoded += kHex[c >> 4];
                encoded += kHex[c & 0x0F];
            }
        }
        // The cut is always whole characters. With 195 of 199 used, a "é" (two bytes, six encoded
        // characters) is dropped, and so is everything after it.
        if (text.size() + encoded.size() > longest) break;
        text += encoded;
        i = end;
    }
    return text;
}

}  // namespace kavalto
