// Where and how mails are sent. The values come from the settings file
// (group "Mail"); the program carries no server, account or password.
#pragma once

#include <string>
#include <string_view>

namespace kavalto {

enum class MailSecurity {
    kNone,      // plain SMTP
    kStartTls,  // plain SMTP upgraded with STARTTLS; a server without it fails the mail
    kSslTls,    // TLS from the first byte (SMTPS)
    kUnknown,   // a setting that names none of these: every mail fails
};

struct MailSettings {
    std::string server;  // host name or address; empty: every mail fails
    int port = 25;       // 1..65535
    MailSecurity security = MailSecurity::kNone;
    std::string user;  // empty: no login
    std::string password;
    // The connection (TCP and TLS) must stand within the first, the whole
    // mail within the second, so that a dead server fails the mail in time.
    long connectTimeoutMs = 10000;
    long transferTimeoutMs = 30000;
    bool verifyPeer = true;  // the server's certificate and host name
    std::string caFile;      // certificates to trust; empty: the system's
};

// "none", "starttls" or "ssl", in any case and with blanks around.
MailSecurity ParseMailSecurity(std::string_view text);

// The port of a server whose settings name none.
int DefaultMailPort(MailSecurity security);

}  // namespace kavalto
