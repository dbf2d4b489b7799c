// Hands one finished message to the SMTP server of the settings (libcurl).
#pragma once

#include <string>
#include <vector>

#include "mail/mail_settings.h"

namespace kavalto {

struct MailResult {
    bool sent = false;
    std::string error;  // why not, in one short Norwegian sentence for the operator
};

struct SmtpEnvelope {
    std::string from;  // empty: the null sender "<>"
    std::vector<std::string> recipients;
};

// Connects, upgrades or starts TLS as the settings say, logs in when they
// name a user, and sends. Sent only when the server took the message for
// every recipient. Settings that cannot work fail at once.
MailResult SendOverSmtp(const MailSettings& settings, const SmtpEnvelope& envelope, const std::string& message);

}  // namespace kavalto
