// Mails through a real SMTP server on 127.0.0.1 (aiosmtpd), read back with
// Python's email package: headers, text, the attached PDF, and the mails
// that must fail without anything reaching the server.
#include <ctime>
#include <functional>

#include "mail/mail_fixture.h"

namespace kavalto::test {
namespace {

// Sends mails through MailComponent to a local SMTP server and checks what the server stored,
// parsed back by Read. MailDeliveryTest adds an aiosmtpd server to the MailTest fixture, which has
// already built the participant's PDF. The tests clear or count server.Messages(), so a missing or
// stray delivery shows. They cover a default mail checked in full, header and text values that
// must arrive unchanged, the empty sender address, values that must fail with nothing reaching the
// server, and a scripted server that refuses one recipient.
class MailDeliveryTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        // A fatal failure here keeps the test body from running, and Log() shows why the server
        // did not start.
        ASSERT_SERVER_RUNS(server);
    }
    // Built with the fixture object, before SetUp runs, so SetUp only has to check that it runs.
    LocalSmtpServer server{LocalSmtpServer::Aiosmtpd()};
};

TEST_F(MailDeliveryTest, AMailArrivesAsAMailProgramReadsIt) {
    // The default Draft fills every value, so every field below has a known expected value.
    const MailResult result = Send(SettingsFor(server.Port()));
    ASSERT_TRUE(result.sent) << result.error;
    const auto messages = server.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const ReceivedMail mail = Read(messages[0]);
    ASSERT_TRUE(mail.read) << mail.Field("Output");
    // Defects counts what Python's parser had to repair, so "0" means the message is well formed,
    // not merely readable.
    EXPECT_EQ(mail.Field("Defects"), "0");
    EXPECT_EQ(mail.Field("FromName"), "Åse Ødegård");
    EXPECT_EQ(mail.Field("FromAddress"), "sekretariat@vhx.no");
    EXPECT_EQ(mail.Field("To"), "deltaker@example.no");
    EXPECT_EQ(mail.Field("Subject"), "Resultater fra Vårstevnet på Øya");
    EXPECT_EQ(mail.Field("MailFrom"), "sekretariat@vhx.no");
    EXPECT_EQ(mail.Field("RcptTo"), "deltaker@example.no");
    EXPECT_EQ(mail.Field("DateValid"), "1");
    // The Date header, as seconds since the epoch, must lie within 120 seconds of the test's
    // clock, in either direction.
    EXPECT_LE(std::abs(std::stoll(mail.Field("DateEpoch")) - std::time(nullptr)), 120) << "the Date is now";
    EXPECT_EQ(mail.Field("ContentType"), "multipart/mixed");
    EXPECT_EQ(mail.Field("BodyCharset"), "utf-8");
    // The read body has its CRs stripped, so it compares directly with the LF-only text of the
    // Draft.
    EXPECT_EQ(mail.body, Draft{}.body);

    // Each attachment entry is the file name, a tab and the content type, and exactly one entry is
    // allowed.
    ASSERT_EQ(mail.attachments, std::vector<std::string>{"mail.pdf\tapplication/pdf"});
    EXPECT_EQ(ReadFileText(mail.folder / "mail.pdf"), ReadFileText(pdfPath)) << "the PDF, byte for byte";
    // SqueezeBlanks is applied before the two searches below.
    const std::string pdfText = SqueezeBlanks(PdfText(mail.folder / "mail.pdf"));
    EXPECT_NE(pdfText.find("Kritikk Skjema - Rex"), std::string::npos) << pdfText;
    EXPECT_NE(pdfText.find("Fører: Åse Ødegård"), std::string::npos) << pdfText;

    const std::string firstId = mail.Field("MessageId");
    EXPECT_EQ(firstId.front(), '<');
    EXPECT_NE(firstId.find("@vhx.no>"), std::string::npos);
    // A second send of the same draft must get a Message-Id of its own.
    ASSERT_TRUE(Send(SettingsFor(server.Port())).sent);
    ASSERT_EQ(server.Messages().size(), 2u);
    EXPECT_NE(Read(server.Messages()[1]).Field("MessageId"), firstId);
}

TEST_F(MailDeliveryTest, HeaderTextAndMessageTextArriveUnchanged) {
    const std::string longLine(300, 'x');
    // 33 repeats of three two-byte letters give 99 characters, or 198 bytes.
    const std::string manyLetters = [] {
        std::string text;
        for (int i = 0; i < 33; ++i) text += "æøå";
        return text;  // 99 characters of two bytes each
    }();
    // Each case sets only senderName, subject and body. The other Draft values keep their
    // defaults.
    const struct {
        const char* name;
        std::string senderName, subject, body, expectedBody;
    } cases[] = {
        {"plain ASCII", "Ola Nordmann", "Resultater", "Hei\n", "Hei\n"},
        {"Norwegian letters", "Åse Ødegård", "Årets øvelser på Ås", "Blåbær og rødgrøt\n", "Blåbær og rødgrøt\n"},
        {"a subject of 99 letters of two bytes, cut into many encoded words", "Å", manyLetters, "x", "x"},
        {"characters of four bytes", "Hund 🐕", "Pokal 🏆 til 🐕🐕", "🐕\n", "🐕\n"},
        {"a long ASCII name and subject", std::string(99, 'N'), std::string(99, 'S'), "x", "x"},
        {"text that looks like an encoded word stays text", "=?UTF-8?B?SGVp?=", "=?UTF-8?Q?Hei?= og =?", "x", "x"},
        {"quotes and a backslash in the name", "Ola \"Hund\" \\ Nordmann", "Emne, med; tegn: <>@", "x", "x"},
        {"an empty subject and text", "Ola", "", "", ""},
        {"line ends CRLF, CR and LF all arrive as line ends", "Ola", "Linjer", "a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"a line of 300 characters, blanks at line ends, equals signs", "Ola", "Lang",
         longLine + "\nslutt med blank \n= og =3D\n\ttab\n", longLine + "\nslutt med blank \n= og =3D\n\ttab\n"},
        {"a line with a single dot, and one starting with a dot", "Ola", "Punktum", "a\n.\n..b\n.\n",
         "a\n.\n..b\n.\n"},
        {"no line end at the end", "Ola", "Slutt", "siste linje", "siste linje"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its messages across cases, so each case starts empty and then expects
        // exactly one.
        server.ClearMessages();
        Draft draft;
        draft.senderName = c.senderName;
        draft.subject = c.subject;
        draft.body = c.body;
        const MailResult result = Send(SettingsFor(server.Port()), draft);
        ASSERT_TRUE(result.sent) << result.error;
        ASSERT_EQ(server.Messages().size(), 1u);
        const ReceivedMail mail = Read(server.Messages()[0]);
        ASSERT_TRUE(mail.read) << mail.Field("Output");
        EXPECT_EQ(mail.Field("Defects"), "0");
        EXPECT_EQ(mail.Field("FromName"), c.senderName);
        EXPECT_EQ(mail.Field("FromAddress"), "sekretariat@vhx.no");
        EXPECT_EQ(mail.Field("Subject"), c.subject);
        // expectedBody differs from body only in the line-end case, where CRLF, a lone CR and LF
        // must all come back as LF.
        EXPECT_EQ(mail.body, c.expectedBody);
    }
}

TEST_F(MailDeliveryTest, AnEmptySenderAddressIsSentAsTheNullSender) {
    // Page 8 makes an empty sender address a single blank before it mails.
    for (const std::string address : {"", " "}) {
        SCOPED_TRACE("sender address '" + address + "'");
        server.ClearMessages();
        Draft draft;
        draft.senderAddress = address;
        const MailResult result = Send(SettingsFor(server.Port()), draft);
        ASSERT_TRUE(result.sent) << result.error;
        ASSERT_EQ(server.Messages().size(), 1u);
        const ReceivedMail mail = Read(server.Messages()[0]);
        EXPECT_EQ(mail.Field("MailFrom"), "<>");
        EXPECT_EQ(mail.Field("FromName"), "Åse Ødegård");
        EXPECT_EQ(mail.Field("FromAddress"), "<>");  // how Python's parser shows the empty address
        EXPECT_EQ(mail.Field("RcptTo"), "deltaker@example.no");
    }
}

TEST_F(MailDeliveryTest, FaultyValuesFailThatMailAndNothingReachesTheServer) {
    // Each case spoils one value of a default Draft or of the settings, and names a piece of the
    // error text it expects.
    const struct {
        const char* name;
        std::function<void(Draft&, MailSettings&)> spoil;
        const char* error;
    } cases[] = {
        {"CR LF and a command in the recipient",
         [](Draft& d, MailSettings&) { d.recipient = "deltaker@example.no\r\nRCPT TO:<inntrenger@example.no>"; },
         "Ugyldig mottakeradresse"},
        {"LF in the recipient", [](Draft& d, MailSettings&) { d.recipient = "deltaker@example.no\n"; },
         "Ugyldig mottakeradresse"},
        {"CR LF in the sender address",
         [](Draft& d, MailSettings&) { d.senderAddress = "sekretariat@vhx.no\r\nRCPT TO:<inntrenger@example.no>"; },
         "Ugyldig avsenderadresse"},
        {"CR LF and a header in the subject",
         [](Draft& d, MailSettings&) { d.subject = "Resultater\r\nBcc: inntrenger@example.no"; },
         "Ulovlig tegn i emnet"},
        {"LF in the sender name", [](Draft& d, MailSettings&) { d.senderName = "Åse\nBcc: inntrenger@example.no"; },
         "Ulovlig tegn i avsendernavnet"},
        {"another control character in the subject", [](Draft& d, MailSettings&) { d.subject = "Resultater\x7f"; },
         "Ulovlig tegn i emnet"},
        {"a recipient that would be two", [](Draft& d, MailSettings&) { d.recipient = "a@example.no,b@example.no"; },
         "Ugyldig mottakeradresse"},
        {"a blank inside the recipient", [](Draft& d, MailSettings&) { d.recipient = "del taker@example.no"; },
         "Ugyldig mottakeradresse"},
        {"an angle bracket in the recipient", [](Draft& d, MailSettings&) { d.recipient = "deltaker@example.no>"; },
         "Ugyldig mottakeradresse"},
        {"letters beyond ASCII in the recipient", [](Draft& d, MailSettings&) { d.recipient = "åse@example.no"; },
         "Ugyldig mottakeradresse"},
        {"an empty recipient", [](Draft& d, MailSettings&) { d.recipient = " "; }, "Ugyldig mottakeradresse"},
        {"an attachment that cannot be read", [](Draft& d, MailSettings&) { d.attachment = "/finnes/ikke/mail.pdf"; },
         "Vedlegget kan ikke leses"},
        {"no server in the settings", [](Draft&, MailSettings& s) { s.server.clear(); }, "Mail/Server"},
        {"a server name that is not one", [](Draft&, MailSettings& s) { s.server = "127.0.0.1/x@y"; },
         "Mail/Server"},
        {"no port", [](Draft&, MailSettings& s) { s.port = 0; }, "Mail/Port"},
        {"an unknown security", [](Draft&, MailSettings& s) { s.security = MailSecurity::kUnknown; },
         "Mail/Security"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Draft draft;
        MailSettings settings = SettingsFor(server.Port());
        // The draft and the settings are fresh for each case, so only this one spoiled value can
        // cause the failure.
        c.spoil(draft, settings);
        const MailResult result = Send(settings, draft);
        EXPECT_FALSE(result.sent);
        // The expected text only has to appear somewhere in the error, not match it whole.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // The server is never cleared in this loop, so a delivery by any earlier case would also
        // fail every later case.
        EXPECT_TRUE(server.Messages().empty());
    }
    // The next mail goes as usual, to its one recipient.
    ASSERT_TRUE(Send(SettingsFor(server.Port())).sent);
    // Exactly one message means none of the failed cases left anything behind to be sent later.
    ASSERT_EQ(server.Messages().size(), 1u);
    EXPECT_EQ(Read(server.Messages()[0]).Field("RcptTo"), "deltaker@example.no");
}

// Uses the plain MailTest fixture because it needs a scripted server that refuses one recipient,
// not aiosmtpd.
TEST_F(MailTest, ARefusedRecipientFailsThatMailOnly) {
    LocalSmtpServer server(
        LocalSmtpServer::Script(KAVALTO_TEST_DATA "/smtp_server.py", {"--refuse", "nei@example.no"}));
    ASSERT_SERVER_RUNS(server);
    std::vector<bool> sent;
    std::string refusal;
    for (const char* recipient : {"ja1@example.no", "nei@example.no", "ja2@example.no"}) {
        Draft draft;
        draft.recipient = recipient;
        const MailResult result = Send(SettingsFor(server.Port()), draft);
        sent.push_back(result.sent);
        // Only the refused mail fails, so refusal holds that one error.
        if (!result.sent) refusal = result.error;
    }
    EXPECT_EQ(sent, (std::vector<bool>{true, false, true}));
    // The server's 550 reply code must reach the error text.
    EXPECT_NE(refusal.find("550"), std::string::npos) << refusal;
    const auto messages = server.Messages();
    // The mails before and after the refused one still arrive, in the order they were sent.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(Read(messages[0]).Field("RcptTo"), "ja1@example.no");
    EXPECT_EQ(Read(messages[1]).Field("RcptTo"), "ja2@example.no");
}

}  // namespace
}  // namespace kavalto::test
