// Mails as page 8 fills the component: a sender, one recipient, a subject,
// a text and the participant's results PDF made by the print engine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mail/local_smtp_server.h"
#include "mail/mail_component.h"
#include "mail/received_mail.h"
#include "printing/mail_pdf.h"
#include "printing/print_fixture.h"

namespace kavalto::test {

struct Draft {
    std::string senderName = "Åse Ødegård";
    std::string senderAddress = "sekretariat@vhx.no";
    std::string recipient = "deltaker@example.no";
    std::string subject = "Resultater fra Vårstevnet på Øya";
    std::string body = "Hei!\nVedlagt er resultatene dine.\n\nHilsen sekretariatet\n";
    std::string attachment;  // empty: the fixture's PDF
};

class MailTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder("mail");
        MakePrintMeet(meet);
        const int e = AddEquipage(meet, "Rex");
        CopyText(meet.equipages[e].handlerName, Utf8ToCp1252("Åse Ødegård"));
        Enter(meet, e, 0, 0, 8001);
        SetRun(meet, e, 0, 0, 3000);
        pdfPath = MailPdfPath(folder.string());
        PrintEngine engine;
        ASSERT_TRUE(BuildMailPdf(meet, engine, kMailPdfEquipage, e, pdfPath));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Short timeouts: a test waits a second or two for a dead server.
    static MailSettings SettingsFor(int port) {
        MailSettings settings;
        settings.server = "127.0.0.1";
        settings.port = port;
        settings.connectTimeoutMs = 2000;
        settings.transferTimeoutMs = 4000;
        return settings;
    }

    // Fills the component in the page's order of calls.
    void Fill(MailComponent& mail, const Draft& draft) const {
        mail.SetSender(draft.senderName + "<" + draft.senderAddress + ">");
        mail.SetSenderAddress(draft.senderAddress);
        mail.AddRecipient(draft.recipient);
        mail.SetSubject(draft.subject);
        mail.SetBodyText(draft.body);
        mail.AddAttachment(draft.attachment.empty() ? pdfPath : draft.attachment);
    }

    MailResult Send(const MailSettings& settings, const Draft& draft = {}) const {
        MailComponent mail(settings);
        Fill(mail, draft);
        return mail.Send();
    }

    ReceivedMail Read(const std::filesystem::path& message) {
        return ReadReceivedMail(message, folder / ("read" + std::to_string(++reads)));
    }

    MeetState meet;
    std::filesystem::path folder;
    std::string pdfPath;
    int reads = 0;
};

#define ASSERT_SERVER_RUNS(server) ASSERT_TRUE((server).Running()) << (server).Log()

}  // namespace kavalto::test
