// Page 8: results by e-mail. Every equipage and team with the address its
// mail goes to and how it went; the sender, subject and text of the mail;
// a batch to everybody, to everybody not yet sent to, or one mail to the
// chosen row; a test mail to the sender's own address. A chosen row whose
// mail failed says why in the status line. Each mail carries the
// participant's own results PDF; the PDF,
// the sending and the autosave of the new status run on the mail's own
// thread over a copy of the meet, while the window stays painted and
// listens for Esc only.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "mail/gui/mail_settings_reader.h"
#include "mail/mail_component.h"
#include "meet/meet_file.h"
#include "meet/notifier.h"
#include "meet/text_field.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "platform/platform.h"
#include "printing/mail_pdf.h"
#include "ui/button_bar.h"
#include "ui/list_panel.h"
#include "ui/surface.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"
#include "ui/window_banner.h"

namespace kavalto {
namespace {

enum : int32_t {
    kSendAll = 4133,       // "Send til alle"
    kSendNotSent = 4134,   // "Send til alle 'Ikke Sent'"
    kSendChosen = 4135,    // "Send til valgte"
    kSendTest = 4136,      // "Test e-postoppsett"
    kLeave = 4067,         // "Avslutt"

    kSenderName = 167,
    kSenderAddress = 168,
    kSubject = 169,
    kMessage = 170,
    kRecipientName = 75,
    kRecipientAddress = 86,
    kEscapeNotice = 287,   // "Trykk på ESC tasten for å abortere"
    kStatusLine = 292,     // no label of its own

    kListId = 1,
};

constexpr ButtonTemplate kButtons[] = {
    SideButton(kSendAll, kPictureMail, kStyleSideTwoLines),
    SideButton(kSendNotSent, kPictureMail, kStyleSideTwoLines),
    SideButton(kSendChosen, kPictureMail, kStyleSideTwoLines),
    SideButton(kSendTest, kPictureMail, kStyleSideTwoLines),
    Separator(0, 2),
    SideButton(kLeave, kPictureExit),
};

constexpr LayoutItem kItems[] = {
    Title(342, 1, 0),
    Item(288, kItemLabelSmall, 1, 4, 0, 2),   TextFieldItem(kSenderName, 8, 4, 18, 2),
    Item(289, kItemLabelSmall, 1, 6, 0, 2),   TextFieldItem(kSenderAddress, 8, 6, 18, 2),
    Item(290, kItemLabelSmall, 1, 8, 0, 2),   TextFieldItem(kSubject, 8, 8, 18, 2),
    Item(291, kItemLabelSmall, 1, 10, 0, 2),  MultiLineFieldItem(kMessage, 8, 10, 18, 8),
    SeparatorLine(1, 19, 50),
    Label3(346, 28, 4),                       TextFieldItem(kRecipientName, 32, 4, 18, 2),
    Label3(322, 28, 7),                       TextFieldItem(kRecipientAddress, 32, 7, 18, 2),
    Item(kEscapeNotice, kItemLabelSmall, 28, 16, 0, 2).Hidden(),
    // The status line: what the chosen row's failed mail met, or how the
    // test mail went.
    ValueBoxItem(kStatusLine, 28, 11, 22).Hidden(),
};

// The tabs stay grey while the page is shown: it is left with "Avslutt".
constexpr int32_t kNavigationTabs[] = {4011, 4012, 4013, 4015, 4006, 4007};

// The mail settings' room, as the preferences keep them.
constexpr size_t kShortSettingLength = 99;
constexpr size_t kMessageLength = 999;

constexpr const char* kAskSendAgain = "Send til alle på nytt. Er du sikker?";
constexpr const char* kTestSubject = "Test av e-postoppsettet";
constexpr const char* kTestText = "Denne e-posten er sendt fra Kavalto for å prøve e-postoppsettet.\n";


// The list: where its cells start and how wide they are, in grid columns.
struct Column {
    int32_t gridColumn;
    int32_t width;
    const char* heading;
};
constexpr Column kColumns[] = {{1, 24, "Navn"}, {25, 14, "E-Post"}, {40, 14, "Status"}};
constexpr int32_t kTopRow = 22;
constexpr int32_t kHeadingRow = 20;

// The progress bar's box.
constexpr int32_t kBarColumn = 28;
constexpr int32_t kBarRow = 14;
constexpr int32_t kBarColumns = 22;
constexpr int32_t kBarHeight = 30;

// How long the page waits for the mail at a time before it lets the window
// paint and looks for Esc.
constexpr std::chrono::milliseconds kMailPoll{10};

enum MailStatus : int32_t { kNotSent = 0, kSent = 1, kFailed = 2 };

struct State {
    bool mailSending = false;   // a batch runs: the progress bar is drawn
    bool mailAbort = false;     // stop after the mail under way
    int32_t rowCount = 0;       // equipages, then teams
    std::vector<uint8_t> rowDone;
    int32_t batchTotal = 0;
    int32_t batchRemaining = 0;
    int32_t currentRow = -1;
    int32_t chosenEquipage = -1;
    int32_t chosenTeam = -1;
    int32_t returnPage = kPageAfterMeet;
    // Why a mail failed, by row (team rows after the equipages), for as long
    // as the program runs; forgotten when rows come or go.
    std::map<int32_t, std::string> reasons;
    int32_t reasonRows = -1;
};

// ---------------------------------------------------------------- the rows

// A row of the list: an equipage or a team; neither when the row lies
// outside the meet's arrays.
struct Recipient {
    EquipageRecord* equipage = nullptr;
    TeamRecord* team = nullptr;
    int32_t index = -1;

    explicit operator bool() const { return equipage != nullptr || team != nullptr; }
    int32_t& status() const { return equipage != nullptr ? equipage->mailStatus : team->mailStatus; }
    std::span<char> email() const {
        return equipage != nullptr ? std::span<char>(equipage->email) : std::span<char>(team->email);
    }
    // The equipage's handler, the team's contact.
    std::span<char> name() const {
        return equipage != nullptr ? std::span<char>(equipage->handlerName) : std::span<char>(team->contact);
    }
};

Recipient RowRecipient(MeetState& meet, int32_t row) {
    if (row < 0) return {};
    if (row < meet.equipageCount()) return {&meet.equipages[static_cast<size_t>(row)], nullptr, row};
    const int32_t team = row - meet.equipageCount();
    if (team < meet.teamCount()) return {nullptr, &meet.teams[static_cast<size_t>(team)], team};
    return {};
}

Recipient ChosenRecipient(PageContext& page, const State& state) {
    MeetState& meet = page.app.meet;
    if (state.chosenEquipage >= 0) return RowRecipient(meet, state.chosenEquipage);
    if (state.chosenTeam >= 0) return RowRecipient(meet, meet.equipageCount() + state.chosenTeam);
    return {};
}

int32_t ChosenRow(PageContext& page, const State& state) {
    if (state.chosenEquipage >= 0) return state.chosenEquipage;
    if (state.chosenTeam >= 0) return page.app.meet.equipageCount() + state.chosenTeam;
    return -1;
}

const char* StatusText(int32_t status) {
    if (status == kSent) return "Sent";
    if (status == kFailed) return "Feilet";
    return "Ikke Sent";
}

void SetCell(ListCell& cell, std::string_view cp1252) { StoreBoundText(cell.text, cp1252); }

void FillRow(PageContext& page, int32_t row) {
    ListPanel& panel = page.panel;
    const Recipient r = RowRecipient(page.app.meet, row);
    if (!r) {
        for (ListCell& cell : panel.cells) cell.text[0] = '\0';
        panel.allGreen = 0;
        return;
    }
    std::string name(BoundText(r.name()));
    if (r.team != nullptr) name += " (" + std::string(FieldText(r.team->teamName)) + ")";
    SetCell(panel.cells[0], name);
    SetCell(panel.cells[1], BoundText(r.email()));
    SetCell(panel.cells[2], StatusText(r.status()));
    panel.allGreen = r.status() == kSent ? 1 : 0;
}

// "Navn" and "E-Post" show the row: the handler, or the team's contact alone.
void ShowRecipient(PageContext& page, const Recipient& r) {
    if (!r) {
        ClearText(page.widgets, page.ui, kRecipientName);
        ClearText(page.widgets, page.ui, kRecipientAddress);
        return;
    }
    ShowBoundText(page, kRecipientName, r.name());
    ShowBoundText(page, kRecipientAddress, r.email());
}

// The status line shows only when it has something to say.
void ShowStatusLine(PageContext& page, const std::string& utf8) {
    SetValueBoxText(page.widgets, kStatusLine, Utf8ToCp1252(utf8));
    SetVisible(page.widgets, page.ui, kStatusLine, !utf8.empty());
    RequestRepaint(page.ui);
}

// The reason a failed row's mail met, for the status line.
std::string FailureLine(PageContext& page, const State& state, int32_t row) {
    const Recipient r = RowRecipient(page.app.meet, row);
    const auto reason = state.reasons.find(row);
    if (!r || r.status() != kFailed || reason == state.reasons.end()) return {};
    return std::string(StatusText(kFailed)) + ": " + reason->second;
}

void ChooseRow(PageContext& page, State& state, int32_t row) {
    const int32_t equipages = page.app.meet.equipageCount();
    if (row < 0 || row >= state.rowCount || !RowRecipient(page.app.meet, row)) return;
    state.chosenEquipage = row < equipages ? row : -1;
    state.chosenTeam = row < equipages ? -1 : row - equipages;
    ShowRecipient(page, ChosenRecipient(page, state));
    ShowStatusLine(page, FailureLine(page, state, row));
}

int32_t RowsLeft(const State& state) {
    int32_t left = 0;
    for (const uint8_t done : state.rowDone) left += done == 0 ? 1 : 0;
    return left;
}

// The cells follow the grid, which follows the window's size.
void PlaceCells(PageContext& page) {
    const GridMetrics& grid = page.ui.grid;
    for (size_t c = 0; c < std::size(kColumns); ++c) {
        ListCell& cell = page.panel.cells[c];
        cell.x = grid.columnX[static_cast<size_t>(kColumns[c].gridColumn)];
        cell.width = static_cast<int32_t>(static_cast<float>(kColumns[c].width) * grid.columnWidth);
        cell.rightAligned = 0;
    }
}

// ---------------------------------------------------------------- progress

struct BarBox {
    int32_t x, y, width;
};

BarBox ProgressBox(const GridMetrics& grid) {
    return {grid.columnX[kBarColumn], grid.rowY[kBarRow],
            static_cast<int32_t>(static_cast<float>(kBarColumns) * grid.columnWidth)};
}

// The five lines inside the box: how much of the batch is done.
Rect ProgressLines(const GridMetrics& grid) {
    const BarBox box = ProgressBox(grid);
    return {box.x + 2, box.y + 2, box.width - 3, 5};
}

void DrawProgressLines(PageContext& page, const State& state) {
    if (!state.mailSending || state.batchTotal <= 0) return;
    const BarBox box = ProgressBox(page.ui.grid);
    const int64_t done = state.batchTotal - state.batchRemaining;
    const int32_t right = box.x + static_cast<int32_t>(done * box.width / state.batchTotal);
    for (int32_t line = 2; line <= 6; ++line) {
        HorizontalLine(page.ui.screen, page.ui.skin.colours.obsText, box.x + 2, right, box.y + line);
    }
}

// The bar's frame stands only while a batch runs, above the notice that
// Esc stops it.
void DrawProgressBar(PageContext& page, const State& state) {
    if (!state.mailSending) return;
    const ColourSet& colours = page.ui.skin.colours;
    Surface& s = page.ui.screen;
    const BarBox box = ProgressBox(page.ui.grid);
    HorizontalLine(s, colours.normalText, box.x, box.x + box.width, box.y);
    HorizontalLine(s, colours.normalText, box.x, box.x + box.width, box.y + kBarHeight);
    VerticalLine(s, colours.normalText, box.x, box.y, box.y + kBarHeight);
    VerticalLine(s, colours.normalText, box.x + box.width, box.y, box.y + kBarHeight);
    DrawProgressLines(page, state);
}

// The bar's progress drawn and shown alone, between two mails.
void ShowProgress(PageContext& page, const State& state) {
    const Rect lines = ProgressLines(page.ui.grid);
    RestoreBackground(page.ui, lines);
    DrawProgressLines(page, state);
    Present(page.ui, lines);
}

// ---------------------------------------------------------------- activation

void EnableNavigation(PageContext& page, bool on) {
    for (const int32_t id : kNavigationTabs) {
        const int32_t index = FindButton(page.bar, id);
        if (index < 0) continue;
        Button& tab = page.bar.buttons[static_cast<size_t>(index)];
        tab.enabled = on ? 1 : 0;
        if (!on) tab.pressed = 0;
    }
    RequestRepaint(page.ui);
}

void ShowSetting(PageContext& page, int32_t id, const std::string& utf8) {
    SetText(page.widgets, page.ui, id, Utf8ToCp1252(utf8));
}

void Activate(PageContext& page, State& state, bool on) {
    if (!on) {
        EnableNavigation(page, true);
        state.rowDone = {};
        state.chosenEquipage = -1;
        state.chosenTeam = -1;
        return;
    }
    LoadPage(page, kButtons, kItems);
    state.mailSending = false;
    EnableNavigation(page, false);
    const Preferences& prefs = page.app.prefs;
    ShowSetting(page, kSenderName, prefs.mailName);
    ShowSetting(page, kSenderAddress, prefs.mailAddress);
    ShowSetting(page, kSubject, prefs.mailSubject);
    ShowSetting(page, kMessage, prefs.mailText);
    state.returnPage = IsPage(page.host.PreviousPage()) ? page.host.PreviousPage() : kPageAfterMeet;

    MeetState& meet = page.app.meet;
    state.rowCount = meet.equipageCount() + meet.teamCount();
    if (state.rowCount != state.reasonRows) state.reasons.clear();
    state.reasonRows = state.rowCount;
    try {
        state.rowDone.assign(static_cast<size_t>(state.rowCount), 1);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(PageNotifier(page));
        page.host.SwitchPage(state.returnPage);
        return;
    }
    state.batchTotal = 0;
    state.batchRemaining = 0;
    state.chosenEquipage = -1;
    state.chosenTeam = -1;

    ListPanel& panel = page.panel;
    panel.id = kListId;
    panel.topRow = kTopRow;
    panel.shown = true;
    panel.pictureMode = false;
    panel.cellCount = static_cast<int32_t>(std::size(kColumns));
    panel.rows = state.rowCount;
    PlaceCells(page);
    ResetListPanel(panel, page.ui);
    DrawListPanel(panel, page.ui);

    ShowRecipient(page, {});
    if (state.rowCount > 0) {
        ChooseRow(page, state, 0);
        panel.selectedRow = 0;
    }
}

// ---------------------------------------------------------------- one mail

// Waits for the mail while the window paints; Esc seen meanwhile stops a
// batch after this mail.
MailResult AwaitMail(PageContext& page, State& state, MailSending& sending) {
    Platform& platform = PagePlatform(page);
    while (!sending.WaitFor(kMailPoll)) {
        if (platform.EscapePressed() && state.mailSending) state.mailAbort = true;
    }
    return sending.Result();
}

// The sender address: an empty setting becomes one blank (no address).
void MakeSenderAddress(Preferences& prefs) {
    if (prefs.mailAddress.empty()) prefs.mailAddress.assign(1, ' ');
}

// Holds what the mail's thread has to tell the operator until the page is
// back on the window's thread.
class HeldWarnings final : public Notifier {
public:
    std::vector<std::string> warnings;
    void Warn(const std::string& text) override { warnings.push_back(text); }
    bool Ask(const std::string&) override { return false; }
};

// What one mail needs away from the window's thread: a copy of the meet
// (nothing else touches the copy), where its PDF goes, and the mail itself.
struct MailJob {
    MeetState meet;
    int kind = kMailPdfEquipage;
    int32_t index = 0;
    std::string pdfPath;
    std::string dataFolder;
    MailSettings settings;
    std::string senderLine;
    std::string senderAddress;
    std::string recipient;
    std::string subject;
    std::string text;
    // Filled by the thread.
    bool pdfMade = false;
    std::vector<std::string> warnings;
    WriteOutcome autosave;
};

int32_t& JobStatus(MailJob& job) {
    return job.kind == kMailPdfTeam ? job.meet.teams[static_cast<size_t>(job.index)].mailStatus
                                    : job.meet.equipages[static_cast<size_t>(job.index)].mailStatus;
}

// The slow part of a mail: the PDF, the sending, and the autosave of the
// status it ends with, which the page then gives the meet itself.
MailResult RunMailJob(MailJob& job) {
    HeldWarnings held;
    job.meet.notifier = &held;
    PrintEngine engine;
    job.pdfMade = BuildMailPdf(job.meet, engine, job.kind, job.index, job.pdfPath);
    MailResult result{false, "PDF lagringsfeil"};
    if (job.pdfMade) {
        MailComponent mail(job.settings);
        mail.SetSender(job.senderLine);
        mail.SetSenderAddress(job.senderAddress);
        mail.AddRecipient(job.recipient);
        mail.SetSubject(job.subject);
        mail.SetBodyText(job.text);
        mail.AddAttachment(job.pdfPath);
        result = mail.Send();
        JobStatus(job) = result.sent ? kSent : kFailed;
    }
    job.autosave = SaveAutosave(job.meet, job.dataFolder);
    job.warnings = std::move(held.warnings);
    return result;
}

// Sends one mail to the row; its status tells how it went. A PDF that
// cannot be made stops the batch (its maker has told the operator).
void SendOneMail(PageContext& page, State& state, const MailSettings& settings, int32_t row) {
    MeetState& meet = page.app.meet;
    const Recipient r = RowRecipient(meet, row);
    state.currentRow = row;
    if (row >= 0 && row < state.rowCount) state.rowDone[static_cast<size_t>(row)] = 1;
    if (!r) return;
    ShowRecipient(page, r);
    const int32_t before = r.status();
    r.status() = kNotSent;
    DrawListPanel(page.panel, page.ui);

    const std::string address = Cp1252ToUtf8(BoundText(r.email()));
    if (address.find('@') == std::string::npos) {
        if (before != kNotSent) Autosave(page);
        return;
    }
    Preferences& prefs = page.app.prefs;
    MakeSenderAddress(prefs);
    auto job = std::make_shared<MailJob>();
    try {
        job->meet = meet;
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(PageNotifier(page));
        state.mailAbort = true;
        if (before != kNotSent) Autosave(page);
        return;
    }
    job->kind = r.team != nullptr ? kMailPdfTeam : kMailPdfEquipage;
    job->index = r.index;
    job->pdfPath = MailPdfPath(page.app.dataFolder);
    job->dataFolder = page.app.dataFolder;
    job->settings = settings;
    job->senderLine = prefs.mailName + "<" + prefs.mailAddress + ">";
    job->senderAddress = prefs.mailAddress;
    job->recipient = address;
    job->subject = prefs.mailSubject;
    job->text = prefs.mailText;

    MailSending sending([job] { return RunMailJob(*job); });
    const MailResult result = AwaitMail(page, state, sending);
    for (const std::string& warning : job->warnings) PageNotifier(page).Warn(warning);
    ReportBackgroundSave(page.ui, AutosavePath(page.app.dataFolder), job->autosave);
    if (!job->pdfMade) {
        state.mailAbort = true;
        return;
    }
    r.status() = result.sent ? kSent : kFailed;
    if (result.sent) {
        state.reasons.erase(row);
    } else {
        state.reasons[row] = result.error;
    }
    DrawListPanel(page.panel, page.ui);
}

// The window may not close while a mail is under way: the page's records
// are in use.
class MailWork {
public:
    explicit MailWork(PageContext& page) : app_(page.app) { app_.batchRunning = true; }
    ~MailWork() { app_.batchRunning = false; }
    MailWork(const MailWork&) = delete;
    MailWork& operator=(const MailWork&) = delete;

private:
    AppState& app_;
};

// The list shows the row, the operator's chosen row staying chosen.
void ScrollToRow(PageContext& page, int32_t row) {
    ListPanel& panel = page.panel;
    if (!panel.shown) return;
    panel.thumbPos = ThumbPosForRow(panel, row, true);
    NormaliseListPanel(panel);
    DrawListPanel(panel, page.ui);
}

int32_t NextRecipient(const State& state) {
    for (int32_t row = 0; row < state.rowCount; ++row) {
        if (state.rowDone[static_cast<size_t>(row)] == 0) return row;
    }
    return -1;
}

void RunBatch(PageContext& page, State& state) {
    const MailWork work(page);
    const MailSettings settings = ReadMailSettings();
    SetVisible(page.widgets, page.ui, kEscapeNotice, true);
    state.mailAbort = false;
    state.mailSending = true;
    RequestRepaint(page.ui);
    Platform& platform = PagePlatform(page);
    for (int32_t row = NextRecipient(state); row >= 0; row = NextRecipient(state)) {
        if (platform.EscapePressed()) {
            state.mailAbort = true;
            break;
        }
        SendOneMail(page, state, settings, row);
        state.batchRemaining = RowsLeft(state);
        // Only what changed is drawn: the window stays quick to paint.
        ScrollToRow(page, state.currentRow);
        ShowProgress(page, state);
        if (state.mailAbort) break;
    }
    SetVisible(page.widgets, page.ui, kEscapeNotice, false);
    state.mailSending = false;
    // What the operator types into "Navn" or "E-Post" next belongs to the
    // chosen row, not to the last one mailed.
    ShowRecipient(page, ChosenRecipient(page, state));
    ShowStatusLine(page, FailureLine(page, state, ChosenRow(page, state)));
}

bool AnyStatusSet(const MeetState& meet) {
    for (const EquipageRecord& e : meet.equipages) {
        if (e.mailStatus == kSent || e.mailStatus == kFailed) return true;
    }
    for (const TeamRecord& t : meet.teams) {
        if (t.mailStatus == kSent || t.mailStatus == kFailed) return true;
    }
    return false;
}

void SendToAll(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    if (AnyStatusSet(meet) && !PageNotifier(page).Ask(kAskSendAgain)) return RequestRepaint(page.ui);
    state.rowDone.assign(state.rowDone.size(), 0);
    for (EquipageRecord& e : meet.equipages) e.mailStatus = kNotSent;
    for (TeamRecord& t : meet.teams) t.mailStatus = kNotSent;
    Autosave(page);
    state.batchTotal = RowsLeft(state);
    state.batchRemaining = state.batchTotal;
    RunBatch(page, state);
}

void SendToNotSent(PageContext& page, State& state) {
    for (int32_t row = 0; row < state.rowCount; ++row) {
        const Recipient r = RowRecipient(page.app.meet, row);
        state.rowDone[static_cast<size_t>(row)] = r && r.status() == kNotSent ? 0 : 1;
    }
    state.batchTotal = RowsLeft(state);
    state.batchRemaining = state.batchTotal;
    RunBatch(page, state);
}

void SendToChosen(PageContext& page, State& state) {
    const int32_t equipages = page.app.meet.equipageCount();
    const int32_t row = state.chosenEquipage >= 0 ? state.chosenEquipage
                        : state.chosenTeam >= 0   ? equipages + state.chosenTeam
                                                  : -1;
    if (row < 0 || row >= state.rowCount) return;
    {
        const MailWork work(page);
        SendOneMail(page, state, ReadMailSettings(), row);
    }
    state.batchRemaining = RowsLeft(state);
    ShowRecipient(page, ChosenRecipient(page, state));
    ShowStatusLine(page, FailureLine(page, state, row));
}

// One mail without attachment to the sender's own address, with the
// settings of a real mail: the status line says how it went.
void SendTestMail(PageContext& page, State& state) {
    const Preferences& prefs = page.app.prefs;
    const std::string address = prefs.mailAddress;
    if (address.find('@') == std::string::npos) {
        return ShowStatusLine(page, "Test-e-post ikke sendt: skriv avsenderens e-postadresse først");
    }
    MailSending sending = [&] {
        MailComponent mail(ReadMailSettings());
        mail.SetSender(prefs.mailName + "<" + address + ">");
        mail.SetSenderAddress(address);
        mail.AddRecipient(address);
        mail.SetSubject(kTestSubject);
        mail.SetBodyText(kTestText);
        return mail.StartSend();
    }();
    MailResult result;
    {
        const MailWork work(page);
        result = AwaitMail(page, state, sending);
    }
    ShowStatusLine(page, result.sent ? "Test-e-post sendt til " + address
                                            : "Test-e-post ikke sendt: " + result.error);
}

// ---------------------------------------------------------------- fields

// The field's text, cut to the setting's room, as the preferences keep it.
std::string SettingText(PageContext& page, int32_t id, size_t room) {
    std::string text = FieldTextOf(page, id);
    if (text.size() > room) text.resize(room);
    return Cp1252ToUtf8(text);
}

void StoreFieldText(PageContext& page, State& state, int32_t id) {
    Preferences& prefs = page.app.prefs;
    switch (id) {
    case kSenderName: prefs.mailName = SettingText(page, id, kShortSettingLength); return;
    case kSenderAddress: prefs.mailAddress = SettingText(page, id, kShortSettingLength); return;
    case kSubject: prefs.mailSubject = SettingText(page, id, kShortSettingLength); return;
    case kMessage: prefs.mailText = SettingText(page, id, kMessageLength); return;
    default: break;
    }
    const Recipient r = ChosenRecipient(page, state);
    if (!r) return;
    if (id == kRecipientName) {
        StoreBoundText(r.name(), FieldTextOf(page, id));
    } else if (id == kRecipientAddress) {
        StoreBoundText(r.email(), FieldTextOf(page, id));
    } else {
        return;
    }
    Autosave(page);
    RequestRepaint(page.ui);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventFillRow:
        FillRow(page, event.id);
        return;
    case kEventRowChosen:
        ChooseRow(page, state, event.param);
        return;
    case kEventFieldCommitted:
        StoreFieldText(page, state, event.id);
        return;
    case kEventButton:
        break;
    default:
        return;
    }
    switch (event.id) {
    case kLeave: return page.host.SwitchPage(kPageAfterMeet);
    case kSendAll: return SendToAll(page, state);
    case kSendNotSent: return SendToNotSent(page, state);
    case kSendChosen: return SendToChosen(page, state);
    case kSendTest: return SendTestMail(page, state);
    default: return;
    }
}

// ---------------------------------------------------------------- paint

void Paint(PageContext& page, State& state) {
    const GridMetrics& grid = page.ui.grid;
    PlaceCells(page);
    for (size_t c = 0; c < std::size(kColumns); ++c) {
        const ListCell& cell = page.panel.cells[c];
        DrawTextBox(page.ui.screen, page.ui.skin.colours.highText, true, grid.normalFontSize, cell.x,
                    grid.rowY[kHeadingRow], cell.width, kColumns[c].heading);
    }
    DrawProgressBar(page, state);
    DrawListPanel(page.panel, page.ui);
}

}  // namespace

PageFunctions MailPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint}, {.listPanel = true});
}

}  // namespace kavalto
