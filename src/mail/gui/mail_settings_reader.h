// The SMTP server's settings from the settings file, group "Mail": set by
// hand, never written by the program.
#pragma once

#include "mail/mail_settings.h"

class QSettings;

namespace kavalto {

inline constexpr double kLongestMailTimeoutSeconds = 30;

// Keys "Server", "Port", "Security" ("none", "starttls" or "ssl"; none when
// missing), "User", "Password". A missing port is the security's usual
// one; a port or a security that cannot be read makes every mail fail
// rather than go some other way than the operator wrote. "CaFile" names
// the certificates to trust instead of the system's (a club's own server);
// "ConnectTimeout" and "Timeout" shorten the connection's and the whole
// mail's timeouts, in seconds, at most 30.
MailSettings ReadMailSettings(QSettings& settings);

// The same from the user's settings (organisation "VHX Kavalto",
// application "Kavalto"), read afresh on every call.
MailSettings ReadMailSettings();

}  // namespace kavalto
