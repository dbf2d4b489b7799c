// The e-mail page with real mouse and key events through the real window,
// sending through libcurl to real SMTP servers on 127.0.0.1 (aiosmtpd): who
// gets a mail and with which PDF, the statuses on screen and in the
// autosave, refused, dead and encrypted servers, Esc, the question before
// sending again, the sender and the recipients' fields.
#include <gtest/gtest.h>

#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "app/program_info.h"
#include "mail/local_smtp_server.h"
#include "mail/received_mail.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "support/pdf_reader.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Indexes into meet.classes: the individual class the four dogs enter, and the class Lynet's
// members run in.
constexpr int kHoppSmall1 = 0;
constexpr int kTeamSmall = 24;

// Button ids the tests press through ClickButton and the field and item ids they read; each must
// match the id the page gives its widget, or the lookups find nothing.
constexpr int32_t kSendAll = 4133;
constexpr int32_t kSendNotSent = 4134;
constexpr int32_t kSendChosen = 4135;
constexpr int32_t kLeave = 4067;
constexpr int32_t kMailButton = 4080;
constexpr int32_t kSenderName = 167;
constexpr int32_t kSenderAddress = 168;
constexpr int32_t kSubject = 169;
constexpr int32_t kMessage = 170;
constexpr int32_t kRecipientName = 75;
constexpr int32_t kRecipientAddress = 86;
constexpr int32_t kEscapeNotice = 287;
// These tabs must be grey and unpressed while the mail page is up, and enabled again once the
// operator has left it.
constexpr int32_t kNavigationTabs[] = {4011, 4012, 4013, 4015, 4006, 4007};

// The exact question platform.questions must hold when "Send til alle" finds a status already set;
// it is compared in full.
constexpr const char* kAskAgain = "Send til alle på nytt. Er du sikker?";

// Well above the timeouts the tests set, far below what curl waits alone.
constexpr auto kLongestWait = std::chrono::seconds(15);

// The rows: Rex, Tass, Luna (no address), Fido (an address without "@"),
// then the team Lynet.
enum Row { kRex, kTass, kLuna, kFido, kLynet };
// Also the boundary in Status and SetStatus: rows 0 to 3 are equipages and row 4 is teams[0].
constexpr int kEquipages = 4;

// The time is given in the form SetRun takes; Rex's 3012 must show as "30.12" in his mailed PDF.
struct Participant {
    const char* dog;
    const char* handler;
    const char* email;
    int time;
};
// The tests index equipages by the Row enum, so the order here must match it. Luna's empty address
// and Fido's address without "@" are the two rows a batch leaves at status 0.
constexpr Participant kParticipants[kEquipages] = {
    {"Rex", "Åse Ødegård", "ase@example.no", 3012},
    {"Tass", "Per Hansen", "per@example.no", 3345},
    {"Luna", "Kari Berg", "", 3678},
    {"Fido", "Ola Dahl", "ola.example.no", 3901},
};
// The team row's address, which makes Lynet the third of three recipients in a full batch.
constexpr const char* kTeamAddress = "berit@example.no";

// A single club meet: four dogs in Hopp Small 1 with their times, three of
// them in the team Lynet.
void MakeMailMeet(MeetState& meet) {
    // One run, and it is the current one.
    meet.info.meetForm = 1;
    meet.info.singleRun = 1;
    meet.info.currentRun = 0;
    // The record fields hold CP1252, so UTF-8 text is converted on the way in; Cp1252ToUtf8 turns
    // it back when the tests read it.
    CopyText(meet.info.meetId, "4711");
    CopyText(meet.info.meetName, Utf8ToCp1252("Vårstevnet"));
    // Both the individual class and the team class get the same course length and standard time
    // before any run is set.
    for (const int slot : {kHoppSmall1, kTeamSmall}) {
        ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
        c.courseLength[0] = 150;
        c.standardTime[0] = 5000;
    }
    for (int i = 0; i < kEquipages; ++i) {
        const Participant& p = kParticipants[i];
        // AddEquipage returns the new index; on this meet the indexes come out as 0 to 3, the Row
        // values.
        const int e = test::AddEquipage(meet, p.dog);
        CopyText(meet.equipages[static_cast<size_t>(e)].handlerName, Utf8ToCp1252(p.handler));
        CopyText(meet.equipages[static_cast<size_t>(e)].email, p.email);
        // Start numbers follow the order: Rex 101, Tass 102, Luna 103, Fido 104.
        test::Enter(meet, e, kHoppSmall1, 0, 101 + i);
        test::SetRun(meet, e, kHoppSmall1, 0, p.time);
    }
    // Fido is left out of the team, so Lynet's PDF has Rex, Tass and Luna's team runs only.
    const int t = test::AddTeam(meet, "Lynet", kTeamSmall, kRex, kTass, kLuna);
    // Team run times come from the member index: Rex 3200, Tass 3300, Luna 3400.
    for (const int member : {kRex, kTass, kLuna}) test::SetRun(meet, member, kTeamSmall, 0, 3200 + 100 * member);
    meet.teams[static_cast<size_t>(t)].startNo = 901;
    // The list shows this contact with the team name, as "Berit (Lynet)".
    CopyText(meet.teams[static_cast<size_t>(t)].contact, "Berit");
    CopyText(meet.teams[static_cast<size_t>(t)].email, kTeamAddress);
}

// A self-signed certificate for 127.0.0.1, made by the test.
struct Certificate {
    // A default member initializer runs before the constructor body, so the folder exists before
    // openssl writes into it.
    fs::path folder = test::MakeTempFolder("mail-page-cert");
    // Stays false when openssl is missing or fails; the TLS test asserts on it before starting a
    // server.
    bool made = false;
    Certificate() {
        // A P-256 key with no passphrase, so the server can read it unattended. The subjectAltName
        // IP entry lets libcurl match the certificate against the host 127.0.0.1. All output is
        // discarded; only the exit status tells whether it worked.
        const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                    " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                                    test::ShellQuoted(Key()) + " -out " + test::ShellQuoted(Cert()) +
                                    " >/dev/null 2>&1";
        made = std::system(command.c_str()) == 0;
    }
    // Removes the key and the certificate with their folder.
    ~Certificate() { fs::remove_all(folder); }
    std::string Cert() const { return (folder / "cert.pem").string(); }
    std::string Key() const { return (folder / "key.pem").string(); }
};

class MailPageTest : public test::PageHarness {
protected:
    // The program is opened first and the meet is then built in its state. The mail preferences
    // are set before any page is shown, so the sender fields start with known text.
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
        MakeMailMeet(meet());
        app->prefs.mailName = "Sekretariatet";
        app->prefs.mailAddress = "sekretariat@vhx.no";
        app->prefs.mailSubject = "Resultater fra Vårstevnet";
        app->prefs.mailText = "Hei!\nVedlagt er resultatene dine.\n";
    }

    // The group "Mail" of the settings file, as the operator writes it by
    // hand; short timeouts so that a dead server costs a second or two.
    void SetMailSettings(int port, std::map<std::string, std::string> more = {}) {
        // Opened under the program's organisation and application names, so these keys land in the
        // settings the program reads.
        QSettings settings(kSettingsOrganisation, kSettingsApplication);
        // Clears the group first, so extra keys from an earlier call do not carry over. For
        // example, the TLS test's second case would otherwise still have the first case's CaFile.
        settings.remove("Mail");
        settings.beginGroup("Mail");
        settings.setValue("Server", "127.0.0.1");
        settings.setValue("Port", port);
        // Given as strings, the way an operator types them; the dead-server cases pass "1" and
        // "1.5".
        settings.setValue("ConnectTimeout", "2");
        settings.setValue("Timeout", "4");
        // Set after the defaults, so a key in more, such as ConnectTimeout, replaces the default
        // value.
        for (const auto& [key, value] : more) settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
        settings.endGroup();
        // Flushed to storage before the page is asked to send.
        settings.sync();
    }

    void OpenMailPage() {
        // The mail page is reached only through the after-meet page's mail button; an ASSERT here
        // ends only this helper, not the calling test.
        ShowPage(kPageAfterMeet);
        ClickButton(kMailButton);
        ASSERT_EQ(view()->page(), kPageMail);
    }

    ListPanel& panel() const { return view()->listPanel(); }
    // Row 4 and up map to teams, so kLynet reads teams[0]. The values are 0 "Ikke Sent", 1 "Sent"
    // and 2 "Feilet", as the status test shows.
    int32_t Status(int row) const {
        return row < kEquipages ? meet().equipages[static_cast<size_t>(row)].mailStatus
                                : meet().teams[static_cast<size_t>(row - kEquipages)].mailStatus;
    }
    // The conditional operator yields an lvalue here, because both branches are int32_t fields, so
    // one assignment serves either kind of row.
    void SetStatus(int row, int32_t status) {
        (row < kEquipages ? meet().equipages[static_cast<size_t>(row)].mailStatus
                          : meet().teams[static_cast<size_t>(row - kEquipages)].mailStatus) = status;
    }
    // Always five values, Rex through Lynet, in Row order.
    std::vector<int32_t> Statuses() const {
        std::vector<int32_t> out;
        for (int row = kRex; row <= kLynet; ++row) out.push_back(Status(row));
        return out;
    }
    // Walks every equipage and team of the given meet, such as the autosave, so its length equals
    // the row count only on the five-row meet.
    static std::vector<int32_t> Statuses(const MeetState& m) {
        std::vector<int32_t> out;
        for (const EquipageRecord& e : m.equipages) out.push_back(e.mailStatus);
        for (const TeamRecord& t : m.teams) out.push_back(t.mailStatus);
        return out;
    }

    // A press on a row of the list, the mouse moved there first.
    void ClickListRow(int32_t row) {
        ListPanel& p = panel();
        // Turns a list row into a line on screen by taking off the first visible row.
        const int32_t line = row - p.firstRow;
        ASSERT_TRUE(line >= 0 && line < p.visibleRows) << "row " << row << " is not on screen";
        // A third of the way across, and halfway down the row below the list's 5-pixel top. For
        // example, with firstRow 0, rowHeight 20 and Tass (row 1), y is p.y + 5 + 20 + 10.
        ClickAt({p.x + p.width / 3, p.y + 5 + line * p.rowHeight + p.rowHeight / 2});
    }

    // The cells the page gives a row, as the list asks for them.
    std::vector<std::string> RowCells(int32_t row) {
        // Asks the page to fill the panel's cells for that row, as the list does when it draws;
        // only the first three cells are read.
        view()->Dispatch(PageEvent{kEventFillRow, row, 0});
        std::vector<std::string> cells;
        for (int c = 0; c < 3; ++c) cells.push_back(Cp1252ToUtf8(FieldText(panel().cells[static_cast<size_t>(c)].text)));
        return cells;
    }
    bool RowGreen(int32_t row) {
        // The same fill event sets allGreen, the flag the list uses for a sent row.
        view()->Dispatch(PageEvent{kEventFillRow, row, 0});
        return panel().allGreen != 0;
    }
    // Pure green text somewhere on the row's line of the screen.
    bool RowDrawnGreen(int32_t row) const {
        const ListPanel& p = panel();
        // Uses the same geometry as ClickListRow, so the row must be on screen and the screen
        // drawn, which Settle does.
        const int32_t top = p.y + 5 + (row - p.firstRow) * p.rowHeight;
        for (int32_t y = top; y < top + p.rowHeight; ++y) {
            for (int32_t x = p.x; x < p.scrollBarX; ++x) {
                // Only an exact pure green counts; anti-aliased edges in other shades are not
                // matched.
                if (PixelAt(Screen(), x, y) == Colour{0, 255, 0}) return true;
            }
        }
        return false;
    }
    // Reads a widget by id and converts its CP1252 text to UTF-8.
    std::string FieldText(int32_t id) { return Cp1252ToUtf8(GetText(widgets(), id)); }
    template <size_t N>
    static std::string_view FieldText(const char (&field)[N]) {
        return kavalto::FieldText(field);
    }
    bool NoticeShown() {
        // False when the item is missing, as well as when it is hidden.
        const int32_t index = ItemIndex(kEscapeNotice);
        return index >= 0 && widgets().items[static_cast<size_t>(index)].visible != 0;
    }

    // Every received message, read back, by the address it went to.
    std::map<std::string, std::vector<test::ReceivedMail>> Received(const test::LocalSmtpServer& server) {
        std::map<std::string, std::vector<test::ReceivedMail>> out;
        // Gives each read message its own folder under root (read1, read2 and so on), so the PDFs
        // of different messages do not overwrite each other.
        int n = 0;
        for (const fs::path& message : server.Messages()) {
            test::ReceivedMail mail = test::ReadReceivedMail(message, root / ("read" + std::to_string(++n)));
            // On a failed read, the reader's "Output" field is printed for the failure message.
            EXPECT_TRUE(mail.read) << mail.Field("Output");
            // Grouped by the To header, so two mails to one address show as a vector of two.
            out[mail.Field("To")].push_back(std::move(mail));
        }
        return out;
    }
    static std::string AttachedPdfText(const test::ReceivedMail& mail) {
        // Blanks are squeezed so that substring searches do not depend on how the PDF spaces its
        // text.
        return test::SqueezeBlanks(test::PdfText(mail.folder / "mail.pdf"));
    }
};

// Prints the server's log when it did not start, so a missing aiosmtpd shows up in the failure.
#define ASSERT_SERVER_RUNS(server) ASSERT_TRUE((server).Running()) << (server).Log()

// ---------------------------------------------------------------- the page itself

TEST_F(MailPageTest, ThePageListsEveryParticipantAndKeepsTheOperatorOnIt) {
    OpenMailPage();
    // Four equipages and one team.
    EXPECT_EQ(panel().rows, 5);
    EXPECT_TRUE(panel().shown);
    EXPECT_EQ(RowCells(kRex), (std::vector<std::string>{"Åse Ødegård", "ase@example.no", "Ikke Sent"}));
    EXPECT_EQ(RowCells(kLuna), (std::vector<std::string>{"Kari Berg", "", "Ikke Sent"}));
    // A team row is named by its contact with the team in brackets.
    EXPECT_EQ(RowCells(kLynet), (std::vector<std::string>{"Berit (Lynet)", kTeamAddress, "Ikke Sent"}));
    // Row 0 is chosen on arrival.
    EXPECT_EQ(FieldText(kRecipientName), "Åse Ødegård");
    EXPECT_EQ(FieldText(kRecipientAddress), "ase@example.no");
    EXPECT_EQ(FieldText(kSenderName), "Sekretariatet");
    EXPECT_EQ(FieldText(kSenderAddress), "sekretariat@vhx.no");
    EXPECT_EQ(FieldText(kSubject), "Resultater fra Vårstevnet");
    EXPECT_EQ(FieldText(kMessage), "Hei!\nVedlagt er resultatene dine.\n");
    // The escape notice stays hidden while no batch runs.
    EXPECT_FALSE(NoticeShown());

    // The tabs are grey and unmarked: a click on one stays on the page.
    for (const int32_t tab : kNavigationTabs) {
        const Button& b = bar().buttons[static_cast<size_t>(FindButton(bar(), tab))];
        EXPECT_EQ(b.enabled, 0) << tab;
        EXPECT_EQ(b.pressed, 0) << tab;
    }
    // The first of kNavigationTabs; the click must be ignored.
    ClickButton(4011);
    EXPECT_EQ(view()->page(), kPageMail);

    ClickButton(kLeave);
    EXPECT_EQ(view()->page(), kPageAfterMeet);
    for (const int32_t tab : kNavigationTabs) {
        EXPECT_EQ(bar().buttons[static_cast<size_t>(FindButton(bar(), tab))].enabled, 1) << tab;
    }
    // Coming back from the mail page leaves 4007 pressed in the bar.
    EXPECT_TRUE(IsPressed(bar(), 4007));
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(MailPageTest, StatusTextsAndTheGreenOfSentRows) {
    // The statuses are set before the page opens, so the first drawing already shows them.
    SetStatus(kRex, 1);
    SetStatus(kTass, 2);
    SetStatus(kLynet, 1);
    OpenMailPage();
    // Draws the screen so RowDrawnGreen has pixels to read.
    Settle();
    const struct {
        Row row;
        const char* text;
        bool green;
    } cases[] = {{kRex, "Sent", true}, {kTass, "Feilet", false}, {kLuna, "Ikke Sent", false}, {kLynet, "Sent", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(RowCells(c.row)[2], c.text);
        EXPECT_EQ(RowGreen(c.row), c.green);
        EXPECT_EQ(RowDrawnGreen(c.row), c.green);
    }
}

TEST_F(MailPageTest, TheSenderSubjectAndMessageAreStoredInThePreferencesWithinTheirRoom) {
    OpenMailPage();
    // Longer than the room: names and subjects keep 99 characters and the message keeps 999, as
    // the stored values show.
    const std::string longName(150, 'n');
    const std::string longText(1200, 't');
    const struct {
        int32_t field;
        std::string typed;
        std::string Preferences::*setting;
        std::string stored;
    } cases[] = {
        {kSenderName, "Bærum Hundeklubb", &Preferences::mailName, "Bærum Hundeklubb"},
        {kSenderName, longName, &Preferences::mailName, std::string(99, 'n')},
        {kSenderAddress, "post@bhk.no", &Preferences::mailAddress, "post@bhk.no"},
        {kSubject, "Våre resultater", &Preferences::mailSubject, "Våre resultater"},
        {kSubject, longName, &Preferences::mailSubject, std::string(99, 'n')},
        {kMessage, longText, &Preferences::mailText, std::string(999, 't')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ClickItem(c.field);
        // Ctrl+A selects the field's text, so typing replaces it instead of appending.
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(c.typed);
        ClickListRow(kTass);  // ends the entry
        // The pointer to member picks which preference this case checks.
        EXPECT_EQ(app->prefs.*c.setting, c.stored);
    }
    // They come back with the page.
    ClickButton(kLeave);
    ClickButton(kMailButton);
    EXPECT_EQ(FieldText(kSenderName), std::string(99, 'n'));
    EXPECT_EQ(FieldText(kSenderAddress), "post@bhk.no");
}

// The team's "Navn" is its contact alone, shown and stored; an edit goes
// to the chosen row and into the autosave.
TEST_F(MailPageTest, NameAndAddressEditsGoToTheChosenRow) {
    OpenMailPage();
    // On a team row the name field holds the contact alone, without the team name.
    ClickListRow(kLynet);
    EXPECT_EQ(FieldText(kRecipientName), "Berit");
    EXPECT_EQ(FieldText(kRecipientAddress), kTeamAddress);
    EnterText(kRecipientName, "Berit Lie");
    // ASCII text, so the raw CP1252 view compares equal to the UTF-8 literal.
    EXPECT_EQ(FieldText(meet().teams[0].contact), "Berit Lie");
    EXPECT_EQ(RowCells(kLynet)[0], "Berit Lie (Lynet)");
    EnterText(kRecipientAddress, "lynet@example.no");
    EXPECT_EQ(FieldText(meet().teams[0].email), "lynet@example.no");

    // Choosing another row sends the next edits there, not to the team.
    ClickListRow(kTass);
    EXPECT_EQ(FieldText(kRecipientName), "Per Hansen");
    EnterText(kRecipientName, "Per Hansen jr.");
    EnterText(kRecipientAddress, "perjr@example.no");
    EXPECT_EQ(FieldText(meet().equipages[kTass].handlerName), "Per Hansen jr.");
    EXPECT_EQ(FieldText(meet().equipages[kTass].email), "perjr@example.no");

    // Read back from the autosave file, not from memory.
    const MeetState saved = AutosavedMeet();
    EXPECT_EQ(FieldText(saved.teams[0].contact), "Berit Lie");
    EXPECT_EQ(FieldText(saved.teams[0].email), "lynet@example.no");
    EXPECT_EQ(FieldText(saved.equipages[kTass].handlerName), "Per Hansen jr.");
    EXPECT_EQ(FieldText(saved.equipages[kTass].email), "perjr@example.no");
    // A row nobody edited keeps its CP1252 name.
    EXPECT_EQ(FieldText(saved.equipages[kRex].handlerName), Utf8ToCp1252("Åse Ødegård"));
}

// With no rows nothing is chosen and nothing is sent; no batch divides by zero.
TEST_F(MailPageTest, AMeetWithoutParticipantsChoosesAndSendsNothing) {
    meet().equipages.clear();
    meet().teams.clear();
    // Nothing listens on a free port, so any attempt to send would fail; none should be made.
    SetMailSettings(test::FreeLocalPort());
    OpenMailPage();
    EXPECT_EQ(panel().rows, 0);
    EXPECT_EQ(FieldText(kRecipientName), "");
    // Each send button must neither leave the page, show the Esc notice, nor ask a question.
    for (const int32_t button : {kSendChosen, kSendAll, kSendNotSent}) {
        SCOPED_TRACE(button);
        ClickButton(button);
        EXPECT_EQ(view()->page(), kPageMail);
        EXPECT_FALSE(NoticeShown());
    }
    // Typing into "Navn" with nothing chosen changes nothing.
    EnterText(kRecipientName, "Ingen");
    EXPECT_TRUE(meet().equipages.empty());
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(MailPageTest, TheWindowDoesNotCloseWhileABatchRuns) {
    OpenMailPage();
    // The flag is set directly; no batch actually runs.
    app->batchRunning = true;
    EXPECT_FALSE(Close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(app->closing);
    EXPECT_EQ(view()->page(), kPageMail) << "the page was not left";
    // Cleared so that the second Close succeeds.
    app->batchRunning = false;
    EXPECT_TRUE(Close());
}

// ---------------------------------------------------------------- sending

// Everybody with an address gets one mail with its own results; the rest
// stay "Ikke Sent"; the statuses are in the autosave.
TEST_F(MailPageTest, ABatchMailsEveryParticipantItsOwnResults) {
    // Messages are kept by the server and read back with Received.
    test::LocalSmtpServer server(test::LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    OpenMailPage();
    // Every send is over when the click returns, so the statuses can be checked at once.
    ClickButton(kSendAll);
    EXPECT_TRUE(platform.questions.empty()) << "nothing had been sent: no question";
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_FALSE(NoticeShown());

    // Rex, Tass and Lynet are sent; Luna has no address and Fido's address has no "@", so both
    // stay 0.
    const std::vector<int32_t> expected = {1, 1, 0, 0, 1};
    EXPECT_EQ(Statuses(), expected);
    EXPECT_EQ(Statuses(AutosavedMeet()), expected);

    auto received = Received(server);
    // Three addresses, one mail each, checked below.
    ASSERT_EQ(received.size(), 3u);
    const struct {
        const char* address;
        std::string own;                 // the participant's own judge sheet
        std::vector<std::string> shown;  // what its results show
        std::vector<std::string> others; // judge sheets of others
    } cases[] = {
        {"ase@example.no", "Kritikk Skjema - Rex", {"Åse Ødegård", "30.12"}, {"Kritikk Skjema - Tass"}},
        {"per@example.no", "Kritikk Skjema - Tass", {"Per Hansen", "33.45"}, {"Kritikk Skjema - Rex"}},
        {kTeamAddress, "Lynet", {"Lynet"}, {"Kritikk Skjema - Tass", "Kritikk Skjema - Rex"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_EQ(received[c.address].size(), 1u);
        const test::ReceivedMail& mail = received[c.address][0];
        // The attachment entry is written as its name, a tab, and its MIME type.
        EXPECT_EQ(mail.attachments, std::vector<std::string>{"mail.pdf\tapplication/pdf"});
        EXPECT_EQ(mail.Field("FromName"), "Sekretariatet");
        EXPECT_EQ(mail.Field("FromAddress"), "sekretariat@vhx.no");
        EXPECT_EQ(mail.Field("Subject"), "Resultater fra Vårstevnet");
        EXPECT_EQ(mail.body, "Hei!\nVedlagt er resultatene dine.\n");
        const std::string pdf = AttachedPdfText(mail);
        EXPECT_NE(pdf.find(c.own), std::string::npos) << pdf;
        for (const std::string& text : c.shown) EXPECT_NE(pdf.find(text), std::string::npos) << text;
        // Each PDF holds only its recipient's results; the team's PDF holds no individual judge
        // sheet.
        for (const std::string& text : c.others) EXPECT_EQ(pdf.find(text), std::string::npos) << text;
    }

    // On screen: the sent rows green, the bar gone, the chosen row in the fields.
    Settle();
    EXPECT_TRUE(RowDrawnGreen(kRex));
    EXPECT_FALSE(RowDrawnGreen(kLuna));
    EXPECT_EQ(FieldText(kRecipientName), "Åse Ødegård");
}

TEST_F(MailPageTest, ARefusedOrMalformedAddressFailsThatMailOnly) {
    test::LocalSmtpServer server(
        test::LocalSmtpServer::Script(KAVALTO_TEST_DATA "/smtp_server.py", {"--refuse", "per@example.no"}));
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    const struct {
        const char* name;
        const char* tassAddress;
    } cases[] = {
        {"the server refuses the recipient", "per@example.no"},
        {"a line end in the address", "tass@example.no\r\nRCPT TO:<snik@example.no>"},
        {"a line feed alone", "tass@example.no\nBcc: snik@example.no"},
    };
    OpenMailPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so only this case's mails are counted.
        server.ClearMessages();
        CopyText(meet().equipages[kTass].email, c.tassAddress);
        ClickButton(kSendNotSent);
        const std::vector<int32_t> expected = {1, 2, 0, 0, 1};
        EXPECT_EQ(Statuses(), expected);
        EXPECT_EQ(Statuses(AutosavedMeet()), expected);
        auto received = Received(server);
        EXPECT_EQ(received.size(), 2u);
        EXPECT_EQ(received["ase@example.no"].size(), 1u);
        EXPECT_EQ(received[kTeamAddress].size(), 1u);
        EXPECT_EQ(RowCells(kTass)[2], "Feilet");
        // Without this reset the next case would skip every row sent or failed here.
        for (int row = kRex; row <= kLynet; ++row) SetStatus(row, 0);
    }
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(MailPageTest, ADeadServerFailsEachMailWithinTheTimeout) {
    test::SilentSmtpServer silent;
    ASSERT_TRUE(silent.Running());
    // Shorter limits than the default, so the one try costs about a second and a half.
    SetMailSettings(silent.Port(), {{"ConnectTimeout", "1"}, {"Timeout", "1.5"}});
    // Only Rex keeps a usable address, so exactly one connection is tried and timed out.
    CopyText(meet().equipages[kTass].email, "");
    CopyText(meet().teams[0].email, "");
    OpenMailPage();
    const auto start = Clock::now();
    ClickButton(kSendAll);
    EXPECT_LT(Clock::now() - start, kLongestWait);
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{2, 0, 0, 0, 0}));
    EXPECT_EQ(RowCells(kRex)[2], "Feilet");
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(MailPageTest, StartTlsWithACertificateTheSettingsTrust) {
    const Certificate certificate;
    // Without openssl no server can be started with a certificate.
    ASSERT_TRUE(certificate.made);
    test::LocalSmtpServer server(
        test::LocalSmtpServer::Aiosmtpd({"--tlscert", certificate.Cert(), "--tlskey", certificate.Key()}));
    ASSERT_SERVER_RUNS(server);
    const struct {
        const char* name;
        std::map<std::string, std::string> settings;
        int32_t status;
    } cases[] = {
        {"the certificate trusted", {{"Security", "starttls"}, {"CaFile", certificate.Cert()}}, 1},
        {"a certificate nobody trusts", {{"Security", "starttls"}}, 2},
        {"no encryption where the server wants it", {{"Security", "none"}, {"CaFile", certificate.Cert()}}, 2},
    };
    OpenMailPage();
    // Tass is chosen once; "Send til valgte" mails only that row in every case.
    ClickListRow(kTass);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearMessages();
        // Replaces the whole group, so the CaFile of the first case is gone in the second.
        SetMailSettings(server.Port(), c.settings);
        ClickButton(kSendChosen);
        EXPECT_EQ(Status(kTass), c.status);
        EXPECT_EQ(server.Messages().size(), c.status == 1 ? 1u : 0u);
    }
    EXPECT_EQ(Status(kRex), 0) << "only the chosen row is mailed";
}

// Esc is read between two mails: before the first nothing goes, during the
// first the batch stops after it. The rows after keep their status.
TEST_F(MailPageTest, EscStopsTheBatchBetweenTwoMails) {
    test::LocalSmtpServer server(test::LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    // Luna's failed status is left alone by "Ikke Sent", so it stays 2 in both cases.
    SetStatus(kLuna, 2);
    OpenMailPage();
    const struct {
        const char* name;
        int escapeAt;  // the Esc poll that sees it, counted from the batch's start
        size_t mails;
        std::vector<int32_t> statuses;
    } cases[] = {
        {"Esc before the first mail", 1, 0, {0, 0, 2, 0, 0}},
        {"Esc while the first mail is under way", 2, 1, {1, 0, 2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearMessages();
        // Luna is not reset, so every case starts with the same statuses.
        for (int row : {kRex, kTass, kFido, kLynet}) SetStatus(row, 0);
        // Counts forward from the polls already made. With 1, the poll before Rex's mail sees Esc;
        // with 2, Rex goes out, the next poll stops the batch, and Tass and Lynet stay 0.
        platform.escapeAfterCalls = platform.escapeCalls + c.escapeAt;
        ClickButton(kSendNotSent);
        EXPECT_EQ(server.Messages().size(), c.mails);
        EXPECT_EQ(Statuses(), c.statuses);
        EXPECT_EQ(Statuses(AutosavedMeet()), c.statuses);
        // The Esc notice is hidden again once the batch has stopped.
        EXPECT_FALSE(NoticeShown());
    }
}

// "Send til alle" asks only when something was sent or failed before, and
// sends again to everybody after a yes; "Send til alle 'Ikke Sent'" never
// asks and leaves the sent and failed rows alone.
TEST_F(MailPageTest, SendingAgainAsksOnlyWhenSomeStatusIsSet) {
    test::LocalSmtpServer server(test::LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    OpenMailPage();
    const struct {
        const char* name;
        int32_t button;
        std::vector<int32_t> before;
        bool answer;
        bool asked;
        size_t mails;
        std::vector<int32_t> after;
    } cases[] = {
        {"all not sent: no question", kSendAll, {0, 0, 0, 0, 0}, false, false, 3, {1, 1, 0, 0, 1}},
        {"one sent, no", kSendAll, {1, 0, 0, 0, 0}, false, true, 0, {1, 0, 0, 0, 0}},
        {"one failed, no", kSendAll, {0, 0, 0, 0, 2}, false, true, 0, {0, 0, 0, 0, 2}},
        {"one failed, yes: all again", kSendAll, {1, 0, 0, 0, 2}, true, true, 3, {1, 1, 0, 0, 1}},
        {"not sent only", kSendNotSent, {1, 0, 0, 0, 2}, false, false, 1, {1, 1, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearMessages();
        platform.questions.clear();
        // Applies this case's statuses to the five rows in Row order.
        for (int row = kRex; row <= kLynet; ++row) SetStatus(row, c.before[static_cast<size_t>(row)]);
        platform.answers.push_back(c.answer);
        ClickButton(c.button);
        platform.answers.clear();
        // For example, in "one failed, yes", Lynet's 2 makes the page ask; the yes sends all three
        // again and Lynet ends at 1.
        EXPECT_EQ(platform.questions, c.asked ? std::vector<std::string>{kAskAgain} : std::vector<std::string>{});
        EXPECT_EQ(server.Messages().size(), c.mails);
        EXPECT_EQ(Statuses(), c.after);
    }
}

TEST_F(MailPageTest, AnEmptySenderAddressBecomesABlank) {
    test::LocalSmtpServer server(test::LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    // An empty sender address before the send.
    app->prefs.mailAddress = "";
    OpenMailPage();
    ClickListRow(kRex);
    ClickButton(kSendChosen);
    // The empty address is replaced with one blank, and the mail still goes, with the null sender
    // in MAIL FROM.
    EXPECT_EQ(app->prefs.mailAddress, " ");
    EXPECT_EQ(Status(kRex), 1);
    auto received = Received(server);
    ASSERT_EQ(received["ase@example.no"].size(), 1u);
    const test::ReceivedMail& mail = received["ase@example.no"][0];
    EXPECT_EQ(mail.Field("FromName"), "Sekretariatet");
    EXPECT_EQ(mail.Field("MailFrom"), "<>") << "the null sender";
}

// A results PDF that cannot be written stops the batch; its maker has told
// the operator once. The recipient's status was reset first and stays so.
TEST_F(MailPageTest, APdfThatCannotBeWrittenStopsTheBatch) {
    test::LocalSmtpServer server(test::LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    const struct {
        const char* name;
        int32_t button;
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    } cases[] = {
        {"Send til alle", kSendAll, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"Send til valgte on a row sent before", kSendChosen, {1, 2, 0, 0, 1}, {0, 2, 0, 0, 1}},
    };
    OpenMailPage();  // Rex is chosen
    // A folder named mail.pdf, not empty, stands where the PDF is to be written, so writing it
    // fails.
    fs::create_directories(DataFolder() / "mail.pdf" / "opptatt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.warnings.clear();
        for (int row = kRex; row <= kLynet; ++row) SetStatus(row, c.before[static_cast<size_t>(row)]);
        // Queued in case the button asks before sending; cleared after, so it cannot carry over.
        platform.answers.push_back(true);
        ClickButton(c.button);
        platform.answers.clear();
        EXPECT_EQ(platform.warnings, std::vector<std::string>{"PDF lagringsfeil: " + (DataFolder() / "mail.pdf").string() +
                                                              " – Det er en mappe, ikke en fil"});
        EXPECT_TRUE(server.Messages().empty());
        // In the second case Rex, the chosen row, goes from 1 to 0 before its PDF fails; Tass and
        // Lynet keep theirs.
        EXPECT_EQ(Statuses(), c.after);
        EXPECT_EQ(Statuses(AutosavedMeet()), c.after);
        EXPECT_FALSE(NoticeShown());
    }
}

// The list follows the batch down without changing the chosen row, which
// the fields show again once it is over.
TEST_F(MailPageTest, TheListFollowsTheBatchAndTheChosenRowStays) {
    // Forty more rows, so the list needs to scroll.
    for (int i = 0; i < 40; ++i) {
        const int e = test::AddEquipage(meet(), "Hund" + std::to_string(i));
        CopyText(meet().equipages[static_cast<size_t>(e)].handlerName, "Eier" + std::to_string(i));
    }
    // Nothing listens on this port.
    SetMailSettings(test::FreeLocalPort());
    // No equipage has an address, and the team's has no "@", so no row has a usable address while
    // the batch walks all of them.
    for (EquipageRecord& e : meet().equipages) e.email[0] = '\0';
    CopyText(meet().teams[0].email, "uten-krollalfa");
    OpenMailPage();
    ClickListRow(kTass);
    // Required, or there would be nothing to follow.
    ASSERT_TRUE(panel().scrollable);
    ClickButton(kSendAll);
    // The batch ends on the last row, Lynet, and the list has scrolled down to it.
    EXPECT_GT(panel().firstRow, 0) << "scrolled to the last row handled";
    EXPECT_EQ(panel().selectedRow, kTass);
    EXPECT_EQ(FieldText(kRecipientName), "Per Hansen");
    // The fields still edit Tass, not the last row handled, which keeps "Berit" as its contact.
    EnterText(kRecipientName, "Per Hansen jr.");
    EXPECT_EQ(FieldText(meet().equipages[kTass].handlerName), "Per Hansen jr.");
    EXPECT_EQ(FieldText(meet().teams[0].contact), "Berit");
}

// ---------------------------------------------------------------- why a mail failed

constexpr int32_t kSendTest = 4136;
constexpr int32_t kStatusLine = 292;

class MailStatusLineTest : public MailPageTest {
protected:
    std::string StatusLine() {
        const ValueBox* box = FindValueBox(widgets(), kStatusLine);
        // "?" marks a missing box, so it is not confused with an empty status line.
        return box == nullptr ? "?" : Cp1252ToUtf8(kavalto::FieldText(box->text));
    }
};

TEST_F(MailStatusLineTest, AChosenFailedRowSaysWhyAndKeepsItsStatus) {
    test::LocalSmtpServer refusing(
        test::LocalSmtpServer::Script(KAVALTO_TEST_DATA "/smtp_server.py", {"--refuse", "per@example.no"}));
    ASSERT_SERVER_RUNS(refusing);
    test::SilentSmtpServer silent;
    ASSERT_TRUE(silent.Running());
    // A port with no listener, for the "no contact" reason.
    const int nobody = test::FreeLocalPort();
    const struct {
        const char* name;
        int port;
        int row;
        std::string reason;
    } cases[] = {
        {"the server refuses the recipient", refusing.Port(), kTass, "Serveren avviste mottakeren (svar 550)"},
        {"a server that never answers", silent.Port(), kRex,
         "Tidsavbrudd: e-postserveren svarte ikke (127.0.0.1:" + std::to_string(silent.Port()) + ")"},
        {"nobody listening", nobody, kRex,
         "Fikk ikke kontakt med e-postserveren (127.0.0.1:" + std::to_string(nobody) + ")"},
    };
    OpenMailPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Short timeouts, so the silent server's case ends in about a second and a half.
        SetMailSettings(c.port, {{"ConnectTimeout", "1"}, {"Timeout", "1.5"}});
        ClickListRow(c.row);
        ClickButton(kSendChosen);
        EXPECT_EQ(Status(c.row), 2);
        // The autosave keeps the failed status as well.
        EXPECT_EQ(Statuses(AutosavedMeet())[static_cast<size_t>(c.row)], 2);
        EXPECT_EQ(RowCells(c.row)[2], "Feilet");
        EXPECT_EQ(StatusLine(), "Feilet: " + c.reason);
        // Another row has nothing to say; back on the failed row the reason is there again.
        ClickListRow(kLynet);
        // A row with no failure of its own leaves the status line empty.
        EXPECT_EQ(StatusLine(), "");
        ClickListRow(c.row);
        EXPECT_EQ(StatusLine(), "Feilet: " + c.reason);
    }
    // The page left and opened again still knows why.
    ClickButton(kLeave);
    OpenMailPage();
    ClickListRow(kTass);
    EXPECT_EQ(StatusLine(), "Feilet: Serveren avviste mottakeren (svar 550)");
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(MailStatusLineTest, TheTestButtonMailsTheSenderAndSaysHowItWent) {
    test::LocalSmtpServer server(test::LocalSmtpServer::Aiosmtpd());
    ASSERT_SERVER_RUNS(server);
    SetMailSettings(server.Port());
    OpenMailPage();
    // The test mail goes to the sender's own address and has no attachment.
    ClickButton(kSendTest);
    EXPECT_EQ(StatusLine(), "Test-e-post sendt til sekretariat@vhx.no");
    auto received = Received(server);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received["sekretariat@vhx.no"].size(), 1u);
    const test::ReceivedMail& mail = received["sekretariat@vhx.no"][0];
    EXPECT_EQ(mail.Field("FromAddress"), "sekretariat@vhx.no");
    EXPECT_EQ(mail.Field("Subject"), "Test av e-postoppsettet");
    EXPECT_TRUE(mail.attachments.empty());
    // The test mail leaves every participant's status at 0.
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{0, 0, 0, 0, 0})) << "no participant's status changes";

    const int nobody = test::FreeLocalPort();
    SetMailSettings(nobody);
    ClickButton(kSendTest);
    EXPECT_EQ(StatusLine(),
              "Test-e-post ikke sendt: Fikk ikke kontakt med e-postserveren (127.0.0.1:" + std::to_string(nobody) + ")");

    // With no sender address nothing is sent, and the line asks for one.
    app->prefs.mailAddress = "";
    ClickButton(kSendTest);
    EXPECT_EQ(StatusLine(), "Test-e-post ikke sendt: skriv avsenderens e-postadresse først");
    EXPECT_TRUE(platform.warnings.empty());
}

}  // namespace
}  // namespace kavalto
