/*
 * Reads the security word from settings text and picks a port for it.
 */
#include "mail/mail_settings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kavalto {

MailSecurity ParseMailSecurity(std::string_view text) {
    // " SSL " gives kSslTls; an empty word or any other word, such as "tls", gives kUnknown.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::string word(text);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "none") return MailSecurity::kNone;
    if (word == "starttls") return MailSecurity::kStartTls;
    if (word == "ssl") return MailSecurity::kSslTls;
    return MailSecurity::kUnknown;
}

int DefaultMailPort(MailSecurity security) {
    // Every value except kSslTls, kStartTls and kUnknown included, gets 25.
    return security == MailSecurity::kSslTls ? 465 : 25;
}

}  // namespace kavalto
