#include "mail/gui/mail_settings_reader.h"

#include <QSettings>

#include "app/program_info.h"
#include "platform/qt_text.h"

namespace kavalto {

MailSettings ReadMailSettings(QSettings& settings) {
    MailSettings mail;
    settings.beginGroup("Mail");
    mail.server = ToUtf8(settings.value("Server").toString().trimmed());
    if (settings.contains("Security")) mail.security = ParseMailSecurity(ToUtf8(settings.value("Security").toString()));
    mail.port = DefaultMailPort(mail.security);
    if (settings.contains("Port")) {
        bool ok = false;
        const int port = settings.value("Port").toString().trimmed().toInt(&ok);
        mail.port = ok && port >= 1 && port <= 65535 ? port : 0;
    }
    mail.user = ToUtf8(settings.value("User").toString().trimmed());
    mail.password = ToUtf8(settings.value("Password").toString());
    settings.endGroup();
    return mail;
}

MailSettings ReadMailSettings() {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    return ReadMailSettings(settings);
}

}  // namespace kavalto
