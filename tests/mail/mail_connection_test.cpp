// How the component meets its server: dead servers within the timeout,
// STARTTLS and SSL/TLS with a certificate the test makes, logins, and the
// mail on a thread of its own while the caller goes on.
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "mail/mail_fixture.h"

namespace kavalto::test {
namespace {

using Clock = std::chrono::steady_clock;

// Well above the test's timeouts, far below the minutes curl would wait by itself.
constexpr auto kLongestWait = std::chrono::seconds(15);

TEST_F(MailTest, ADeadServerFailsTheMailWithinTheTimeout) {
    // The kernel completes the TCP handshake but no greeting ever comes.
    SilentSmtpServer silent;
    ASSERT_TRUE(silent.Running());
    const struct {
        const char* name;
        int port;
        MailSecurity security;
    } cases[] = {
        {"a server that takes the connection and never answers", silent.Port(), MailSecurity::kNone},
        {"the same, waiting for the TLS handshake", silent.Port(), MailSecurity::kSslTls},
        {"nobody listening on the port", FreeLocalPort(), MailSecurity::kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailSettings settings = SettingsFor(c.port);
        settings.security = c.security;
        // With 1 s to connect and 1.5 s per transfer, each case must fail with an error long
        // before kLongestWait.
        settings.connectTimeoutMs = 1000;
        settings.transferTimeoutMs = 1500;
        const auto start = Clock::now();
        const MailResult result = Send(settings);
        EXPECT_FALSE(result.sent);
        EXPECT_FALSE(result.error.empty());
        EXPECT_LT(Clock::now() - start, kLongestWait);
    }
}

// A self-signed certificate for 127.0.0.1, made once for the secure cases.
class SecureMailTest : public MailTest {
protected:
    static void SetUpTestSuite() {
        // The folder is kept on the heap so that it lives for the whole suite.
        certFolder = new std::filesystem::path(MakeTempFolder("mail-cert"));
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                                    ShellQuoted(Key()) + " -out " + ShellQuoted(Cert()) + " >/dev/null 2>&1";
        // Each secure test asserts certMade first, so a missing openssl fails the test clearly.
        certMade = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*certFolder);
        delete certFolder;
    }
    static std::string Cert() { return (*certFolder / "cert.pem").string(); }
    static std::string Key() { return (*certFolder / "key.pem").string(); }

    static inline std::filesystem::path* certFolder = nullptr;
    static inline bool certMade = false;
};

TEST_F(SecureMailTest, SecurityAndLoginAsTheSettingsSay) {
    ASSERT_TRUE(certMade);
    enum Server { kPlain, kStartTls, kSmtps, kStartTlsLogin };
    const std::map<Server, std::vector<std::string>> commands = {
        {kPlain, LocalSmtpServer::Aiosmtpd()},
        {kStartTls, LocalSmtpServer::Aiosmtpd({"--tlscert", Cert(), "--tlskey", Key()})},
        {kSmtps, LocalSmtpServer::Aiosmtpd({"--smtpscert", Cert(), "--smtpskey", Key()})},
        {kStartTlsLogin, LocalSmtpServer::Script(KAVALTO_TEST_DATA "/smtp_server.py",
                                                 {"--tlscert", Cert(), "--tlskey", Key(), "--login", "ola:hemmelig"})},
    };
    // Named truth values keep the table's columns readable.
    const bool kVerify = true;
    const bool kTrustAll = false;
    const bool kWithCa = true;
    const struct {
        const char* name;
        Server server;
        MailSecurity security;
        bool verify, caFile;
        const char* user;
        const char* password;
        bool sent;
    } cases[] = {
        {"STARTTLS, the certificate trusted through the CA file", kStartTls, MailSecurity::kStartTls, kVerify, kWithCa,
         "", "", true},
        {"STARTTLS, verification off", kStartTls, MailSecurity::kStartTls, kTrustAll, false, "", "", true},
        {"STARTTLS, a self-signed certificate nobody trusts", kStartTls, MailSecurity::kStartTls, kVerify, false, "",
         "", false},
        {"no security against a server that wants STARTTLS", kStartTls, MailSecurity::kNone, kVerify, kWithCa, "", "",
         false},
        {"STARTTLS against a server without it: never in the clear", kPlain, MailSecurity::kStartTls, kVerify, kWithCa,
         "", "", false},
        {"SSL/TLS from the first byte", kSmtps, MailSecurity::kSslTls, kVerify, kWithCa, "", "", true},
        {"SSL/TLS, a self-signed certificate nobody trusts", kSmtps, MailSecurity::kSslTls, kVerify, false, "", "",
         false},
        {"SSL/TLS against a plain server", kPlain, MailSecurity::kSslTls, kVerify, kWithCa, "", "", false},
        {"STARTTLS and the right login", kStartTlsLogin, MailSecurity::kStartTls, kVerify, kWithCa, "ola", "hemmelig",
         true},
        {"STARTTLS and a wrong password", kStartTlsLogin, MailSecurity::kStartTls, kVerify, kWithCa, "ola", "feil",
         false},
        {"no login where the server wants one", kStartTlsLogin, MailSecurity::kStartTls, kVerify, kWithCa, "", "",
         false},
    };
    // One server of each kind is started on first use and then reused by later cases.
    std::map<Server, std::unique_ptr<LocalSmtpServer>> servers;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& server = servers[c.server];
        if (!server) server = std::make_unique<LocalSmtpServer>(commands.at(c.server));
        ASSERT_SERVER_RUNS(*server);
        // Emptied before each case, so the message count belongs to this case only.
        server->ClearMessages();
        MailSettings settings = SettingsFor(server->Port());
        settings.security = c.security;
        settings.verifyPeer = c.verify;
        if (c.caFile) settings.caFile = Cert();
        settings.user = c.user;
        settings.password = c.password;
        const auto start = Clock::now();
        const MailResult result = Send(settings);
        EXPECT_EQ(result.sent, c.sent) << result.error;
        // An error text is given exactly when the mail was not sent.
        EXPECT_EQ(result.error.empty(), c.sent) << result.error;
        // A sent mail leaves exactly one message in the maildir, and a refused one leaves none.
        EXPECT_EQ(server->Messages().size(), c.sent ? 1u : 0u);
        EXPECT_LT(Clock::now() - start, kLongestWait);
    }
}

TEST_F(MailTest, StartSendLeavesTheCallerFreeUntilTheMailHasEnded) {
    SilentSmtpServer silent;
    ASSERT_TRUE(silent.Running());
    MailSettings settings = SettingsFor(silent.Port());
    settings.transferTimeoutMs = 1500;
    std::optional<MailSending> sending;
    {
        MailComponent mail(settings);
        Fill(mail, Draft{});
        // The component is destroyed right after StartSend, and the handle must still outlive it.
        sending.emplace(mail.StartSend());
    }  // the component may go while its mail is under way
    // The silent server holds the mail until the 1.5 s transfer timeout, so the mail is not done
    // at once.
    EXPECT_FALSE(sending->Done()) << "the silent server keeps the mail waiting";
    int polls = 0;
    while (!sending->Done()) {
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // More than 10 polls of 10 ms show that the caller kept running while the mail waited.
    EXPECT_GT(polls, 10);
    EXPECT_FALSE(sending->Result().sent);
    EXPECT_FALSE(sending->Result().error.empty());

    {  // A handle dropped while its mail is under way waits for it.
        MailComponent mail(settings);
        Fill(mail, Draft{});
        // The destructor of the handle waits for the mail, so leaving the block takes until the
        // timeout.
        MailSending dropped = mail.StartSend();
    }

    LocalSmtpServer server(LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    MailComponent mail(SettingsFor(server.Port()));
    Fill(mail, Draft{});
    MailSending sent = mail.StartSend();
    while (!sent.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(sent.Result().sent) << sent.Result().error;
    EXPECT_EQ(server.Messages().size(), 1u);

    // A fault found before sending ends the mail at once, without a thread.
    MailComponent faulty(SettingsFor(server.Port()));
    Draft draft;
    // A CR LF in the subject is refused before any connection, and the handle is done at once with
    // the error text.
    draft.subject = "a\r\nb";
    Fill(faulty, draft);
    MailSending refused = faulty.StartSend();
    EXPECT_TRUE(refused.Done());
    EXPECT_EQ(refused.Result().error, "Ulovlig tegn i emnet");
}

}  // namespace
}  // namespace kavalto::test
