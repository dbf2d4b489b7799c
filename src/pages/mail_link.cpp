/*
 * Turns a record's code page 1252 address into the percent-encoded UTF-8 form a mailto link
 * carries, then hands it to the platform's mail opener. HasAtSign is a separate check on the raw
 * address.
 */
#include "pages/mail_link.h"

#include "app/cp1252.h"
#include "pages/page_kit.h"
#include "platform/platform.h"

namespace kavalto {
namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '@';
}

}  // namespace

std::string MailtoAddress(std::string_view cp1252Address) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char ch : Cp1252ToUtf8(cp1252Address)) {
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            encoded.push_back(ch);
            continue;
        }
        // Each UTF-8 byte outside the kept set becomes three characters, uppercase hex with the
        // high nibble first: a space (0x20) gives "%20", and a two-byte UTF-8 character gives six.
        encoded.push_back('%');
        encoded.push_back(kHex[c >> 4]);
        encoded.push_back(kHex[c & 0x0F]);
    }
    return encoded;
}

void SendMailTo(PageContext& page, std::string_view cp1252Address) {
    OpenMailClient(PagePlatform(page), MailtoAddress(cp1252Address));
}

bool HasAtSign(std::string_view cp1252Address) { return cp1252Address.find('@') != std::string_view::npos; }

}  // namespace kavalto
