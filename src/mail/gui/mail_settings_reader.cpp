#include "mail/gui/mail_settings_reader.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

#include "app/program_info.h"
#include "platform/qt_text.h"

namespace kavalto {
namespace {

// An unquoted value with commas comes back from an ini file as a list of
// its pieces: a password "a,b" is still "a,b".
QString TextOf(const QSettings& settings, const char* key) {
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',');
    return value.toString();
}

// Seconds, fractions allowed, up to the 30 that a dead server may cost a
// mail at most; anything else keeps the usual timeout.
long TimeoutMs(const QSettings& settings, const char* key, long usual) {
    if (!settings.contains(key)) return usual;
    bool ok = false;
    const double seconds = TextOf(settings, key).trimmed().toDouble(&ok);
    if (!ok || !(seconds > 0) || seconds > kLongestMailTimeoutSeconds) return usual;
    return std::max(1L, std::lround(seconds * 1000));
}

}  // namespace

MailSettings ReadMailSettings(QSettings& settings) {
    MailSettings mail;
    settings.beginGroup("Mail");
    mail.server = ToUtf8(TextOf(settings, "Server").trimmed());
    if (settings.contains("Security")) mail.security = ParseMailSecurity(ToUtf8(TextOf(settings, "Security")));
    mail.port = DefaultMailPort(mail.security);
    if (settings.contains("Port")) {
        bool ok = false;
        const int port = TextOf(settings, "Port").trimmed().toInt(&ok);
        mail.port = ok && port >= 1 && port <= 65535 ? port : 0;
    }
    mail.user = ToUtf8(TextOf(settings, "User").trimmed());
    mail.password = ToUtf8(TextOf(settings, "Password"));
    mail.caFile = ToUtf8(TextOf(settings, "CaFile").trimmed());
    mail.connectTimeoutMs = TimeoutMs(settings, "ConnectTimeout", mail.connectTimeoutMs);
    mail.transferTimeoutMs = TimeoutMs(settings, "Timeout", mail.transferTimeoutMs);
    settings.endGroup();
    return mail;
}

MailSettings ReadMailSettings() {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    return ReadMailSettings(settings);
}

}  // namespace kavalto
