// The keys an operator sets for a server of the club's own: the
// certificates to trust and shorter timeouts, never longer than 30 seconds.
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <fstream>

#include "mail/gui/mail_settings_reader.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

// CaFile has the blanks around it trimmed. ConnectTimeout and Timeout are seconds, possibly
// fractional, stored as milliseconds: 0.5 becomes 500 and 1.25 becomes 1250. 30 is accepted, but
// 31 is ignored rather than cut down to 30. Zero, negative or non-numeric values also keep the
// defaults.
TEST(MailSettingsReader, CertificatesAndTimeouts) {
    // A default MailSettings supplies the expected value wherever a key is missing or rejected.
    const MailSettings usual;
    const struct {
        const char* name;
        const char* file;
        const char* caFile;
        long connectMs;
        long transferMs;
    } cases[] = {
        {"neither", "[Mail]\nServer=s\n", "", usual.connectTimeoutMs, usual.transferTimeoutMs},
        {"a CA file with blanks around", "[Mail]\nServer=s\nCaFile=\" /etc/kavalto/klubb.pem \"\n",
         "/etc/kavalto/klubb.pem", usual.connectTimeoutMs, usual.transferTimeoutMs},
        {"whole seconds", "[Mail]\nServer=s\nConnectTimeout=2\nTimeout=5\n", "", 2000, 5000},
        {"fractions", "[Mail]\nServer=s\nConnectTimeout=0.5\nTimeout=1.25\n", "", 500, 1250},
        {"thirty at most", "[Mail]\nServer=s\nConnectTimeout=30\nTimeout=31\n", "", 30000, usual.transferTimeoutMs},
        {"zero, negative or no number keep the usual ones", "[Mail]\nServer=s\nConnectTimeout=0\nTimeout=-3\n", "",
         usual.connectTimeoutMs, usual.transferTimeoutMs},
        {"words", "[Mail]\nServer=s\nConnectTimeout=ti\nTimeout=nan\n", "", usual.connectTimeoutMs,
         usual.transferTimeoutMs},
    };
    const auto folder = MakeTempFolder("mail-trust");
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of its own per case: QSettings caches by name, size and time.
        const auto path = folder / ("Kavalto-" + std::to_string(++number) + ".conf");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
        MailSettings mail;
        {
            QSettings settings(QString::fromStdString(path.string()), QSettings::IniFormat);
            mail = ReadMailSettings(settings);
        }
        EXPECT_EQ(mail.caFile, c.caFile);
        EXPECT_EQ(mail.connectTimeoutMs, c.connectMs);
        EXPECT_EQ(mail.transferTimeoutMs, c.transferMs);
        // A CA file is added to what is trusted, but verifying the peer stays on in every case.
        EXPECT_TRUE(mail.verifyPeer);
        // As with the other keys, reading leaves the file as it was written.
        EXPECT_EQ(ReadFileText(path), c.file);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kavalto::test
