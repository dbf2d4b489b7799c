// The SMTP settings as the operator writes them in the settings file.
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <fstream>

#include "mail/gui/mail_settings_reader.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

// Each case writes a settings file and reads it through ReadMailSettings. A missing key yields its
// default: no server, port 25 and no security. SSL/TLS yields port 465 instead. A port that is not
// a number, or is out of range, yields 0, and an unknown security word yields kUnknown. Send
// rejects both with the Mail/Port and Mail/Security errors.
TEST(MailSettingsReader, ReadsTheGroupMailAndNeverWritesIt) {
    const struct {
        const char* name;
        const char* file;
        const char* server;
        int port;
        MailSecurity security;
        const char* user;
        const char* password;
    } cases[] = {
        {"all keys", "[Mail]\nServer=smtp.example.no\nPort=587\nSecurity=starttls\nUser=ola\nPassword=hemmelig\n",
         "smtp.example.no", 587, MailSecurity::kStartTls, "ola", "hemmelig"},
        {"the README's example",
         "[Mail]\nServer=smtp.example.no\nPort=587\nSecurity=starttls\nUser=sekretariat@example.no\n"
         "Password=\"hemmelig;passord\"\n",
         "smtp.example.no", 587, MailSecurity::kStartTls, "sekretariat@example.no", "hemmelig;passord"},
        {"no group: no server, nothing sent", "[Preferences]\nMailNavn=Ola\n", "", 25, MailSecurity::kNone, "", ""},
        {"SSL/TLS without a port", "[Mail]\nServer=smtp.example.no\nSecurity=ssl\n", "smtp.example.no", 465,
         MailSecurity::kSslTls, "", ""},
        {"none without a port", "[Mail]\nServer=10.0.0.5\nSecurity=none\n", "10.0.0.5", 25, MailSecurity::kNone, "",
         ""},
        {"the security in capitals, blanks around the server",
         "[Mail]\nServer=\"  smtp.example.no \"\nSecurity=STARTTLS\n", "smtp.example.no", 25,
         MailSecurity::kStartTls, "", ""},
        {"a security of no known kind", "[Mail]\nServer=s\nSecurity=tls\n", "s", 25, MailSecurity::kUnknown, "", ""},
        {"a port that is no number", "[Mail]\nServer=s\nPort=tjuefem\n", "s", 0, MailSecurity::kNone, "", ""},
        {"a port out of range", "[Mail]\nServer=s\nPort=70000\n", "s", 0, MailSecurity::kNone, "", ""},
        {"a password with signs and letters beyond ASCII",
         "[Mail]\nServer=s\nUser=ola@example.no\nPassword=\"p@ss=;# \\\"æ\\\" \"\n", "s", 25, MailSecurity::kNone,
         "ola@example.no", "p@ss=;# \"æ\" "},
        {"commas in a password written without quotes", "[Mail]\nServer=s\nPassword=a,b,c\n", "s", 25,
         MailSecurity::kNone, "", "a,b,c"},
        {"blanks around the user", "[Mail]\nServer=s\nUser= ola \n", "s", 25, MailSecurity::kNone, "ola", ""},
    };
    const auto folder = MakeTempFolder("mail-settings");
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // QSettings caches a file by its name, size and time: two cases of the
        // same size written within one tick would read the first one's keys.
        const auto path = folder / ("Kavalto-" + std::to_string(++number) + ".conf");
        // Binary mode writes the bytes as given, so the comparison of the file at the end is
        // exact.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
        MailSettings mail;
        {
            QSettings settings(QString::fromStdString(path.string()), QSettings::IniFormat);
            mail = ReadMailSettings(settings);
        }
        EXPECT_EQ(mail.server, c.server);
        EXPECT_EQ(mail.port, c.port);
        EXPECT_EQ(mail.security, c.security);
        EXPECT_EQ(mail.user, c.user);
        EXPECT_EQ(mail.password, c.password);
        // An unchanged file shows that reading the settings writes nothing to it.
        EXPECT_EQ(ReadFileText(path), c.file) << "the file is as the operator wrote it";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kavalto::test
