// Page 6: after the meet. The meet, the ring results and the club's results
// saved to files of the operator's choice, the results by e-mail, and the
// statistics of the qualification or the final, on the page and printed.
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "exchange/club_results.h"
#include "exchange/file_confirmations.h"
#include "exchange/ring_results.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "meet/run_scope.h"
#include "meet/text_field.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "pages/statistics_table.h"
#include "platform/platform.h"
#include "printing/print_request.h"
#include "rules/hundredths.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/surface.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

enum : int32_t {
    kQualification = 4182,  // "Kvalifisering"
    kFinal = 4183,          // "Finale"
    kStatistics = 4082,     // "Statistikk"
    kMail = 4080,           // "Send Resultater på E-post"
    kSaveClub = 4023,       // "Lagre VHX Resultater"
    kSaveMeet = 4021,       // "Lagre Stevnet"
    kSaveRing = 4022,       // "Lagre Ring Resultater"
};

constexpr int32_t kRunGroup = 5;

constexpr ButtonTemplate kButtons[] = {
    SideRadio(kQualification, kRunGroup),
    SideRadio(kFinal, kRunGroup),
    SideButton(kStatistics, kPicturePrint, kStyleSide, 2),
    Separator(0, 2),
    SideButton(kMail, kPictureMail, kStyleSideTwoLines),
    SideButton(kSaveClub, kPictureSave, kStyleSideTwoLines),
    Separator(0, 2),
    SideButton(kSaveMeet, kPictureSave),
    SideButton(kSaveRing, kPictureSave, kStyleSideTwoLines),
};
constexpr LayoutItem kItems[] = {Title(341, 1, 0)};

// The table's words.
constexpr TextId kClassWord = 296;       // "Klasse" (labels)
constexpr TextId kCountWord = 541;       // "Antall"
constexpr TextId kStartedWord = 543;     // "Startet"
constexpr TextId kFaultFreeWord = 544;   // "Feilfrie"
constexpr TextId kEliminatedWord = 545;  // "Disket"
constexpr TextId kSpeedWord = 579;       // "Snitt m/s"
constexpr TextId kTotalWord = 547;       // "Totalt"

constexpr Colour kSilver{192, 192, 192};

struct State {
    // The run whose statistics the page shows and prints. Kept while the
    // operator looks something up (page 7) or previews the sheet (page 10).
    int32_t statsRun = 0;
};

bool ReturnsToThePage(int32_t previous) { return previous == kPageParticipants || previous == kPagePrintList; }

void Activate(PageContext& page, State& state, bool on) {
    if (!on) return;
    const MeetInfo& info = page.app.meet.info;
    if (!ReturnsToThePage(page.host.PreviousPage())) state.statsRun = IsRunIndex(info.currentRun) ? info.currentRun : 0;
    LoadPage(page, kButtons, kItems);
    if (info.singleRun != 0) {
        state.statsRun = 0;
        Remove(page.bar, kQualification);
        Remove(page.bar, kFinal);
    } else {
        Select(page.bar, page.ui, state.statsRun == 1 ? kFinal : kQualification);
    }
    // A private meet has no club results file.
    if (info.meetForm == 0) Remove(page.bar, kSaveClub);
    RequestRepaint(page.ui);
}

// The save dialog of the kind, then the writer on the chosen file; the
// writers tell the operator themselves when a file cannot be written, and
// a file written is told on the status line.
template <class Writer, class Confirmation>
void SaveTo(PageContext& page, FileKind kind, Writer write, Confirmation confirmation) {
    const std::string path = PagePlatform(page).ChooseFileToSave(kind, page.app.prefs.outputPath);
    RequestRepaint(page.ui);
    if (path.empty() || !write(page.app.meet, path)) return;
    ShowNotice(page.ui, confirmation(page.app.meet, path));
}

// The club's file holds the first run's results: classes of the run still
// without any are named first, and Enter keeps the file unwritten.
void SaveClubResults(PageContext& page) {
    const std::string question = ClassesWithoutResultsQuestion(page.app.meet);
    if (!question.empty() && !PageNotifier(page).AskDefaultNo(question)) return RequestRepaint(page.ui);
    SaveTo(page, FileKind::kResults, ExportClubResults,
           [](const MeetState&, const std::string& path) { return ClubResultsSavedText(path); });
}

// A saved meet takes its journal along: X.ags gets X.log beside it.
void SaveMeetWithJournal(PageContext& page) {
    const std::string& folder = page.app.dataFolder;
    SaveTo(page, FileKind::kMeet, [&folder](MeetState& meet, const std::string& path) {
        if (!SaveMeetFile(meet, path)) return false;
        std::string reason;
        if (CopyJournalBeside(folder, path, &reason)) return true;
        meet.notifier->Warn(reason);
        return false;
    }, [](const MeetState&, const std::string& path) { return MeetSavedText(path); });
}

// The sheet of the page's run; the meet's own run is put back after the
// print list has taken the request.
void PrintStatistics(PageContext& page, const State& state) {
    const CurrentRunScope scope(page.app.meet, state.statsRun);
    PrintRequest& request = page.app.printRequest;
    request = PrintRequest{};
    request.kind = kPrintStatistics;
    BuildPrintItems(page.app.meet, request);
    if (request.count() > 0) page.host.ShowPrintRequest();
}

void ShowRun(PageContext& page, State& state, int32_t run) {
    state.statsRun = run;
    RequestRepaint(page.ui);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    if (event.type != kEventButton) return;
    switch (event.id) {
    case kSaveMeet: return SaveMeetWithJournal(page);
    case kSaveRing: return SaveTo(page, FileKind::kResults, SaveRingResults, RingResultsSavedText);
    case kSaveClub: return SaveClubResults(page);
    case kMail: return page.host.SwitchPage(kPageMail);
    case kStatistics: return PrintStatistics(page, state);
    case kQualification: return ShowRun(page, state, 0);
    case kFinal: return ShowRun(page, state, 1);
    default: return;
    }
}

// ---------------------------------------------------------------- the table

std::string Count(int64_t value) { return std::to_string(value); }
std::string Percent(int64_t value) { return std::to_string(value) + "%"; }

struct TablePen {
    PageContext& page;
    int32_t size;

    int32_t X(int32_t column) const { return page.ui.grid.columnX[static_cast<size_t>(column)]; }
    void Text(Colour colour, int32_t x, int32_t y, std::string_view text) const {
        DrawText(page.ui.screen, colour, true, size, x, y, text);
    }
    // The four counts with their shares, and the speed.
    void Figures(Colour colour, int32_t y, const StatisticsLine& line, int32_t enteredX) const {
        Text(colour, enteredX, y, Count(line.entered));
        Text(colour, X(10) + 40, y, Percent(line.enteredShare));
        Text(colour, X(15), y, Count(line.started));
        Text(colour, X(15) + 40, y, Percent(line.startedShare));
        Text(colour, X(20), y, Count(line.faultFree));
        Text(colour, X(20) + 40, y, Percent(line.faultFreeShare));
        Text(colour, X(25), y, Count(line.eliminated));
        Text(colour, X(25) + 40, y, Percent(line.eliminatedShare));
        Text(colour, X(30) + 40, y, FormatHundredths(line.averageSpeed));
    }
};

void Paint(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const ColourSet& colours = page.ui.skin.colours;
    const TablePen pen{page, page.ui.grid.normalFontSize - 3};
    const int32_t s = pen.size;
    const int32_t y0 = page.ui.grid.rowY[3];
    const StatisticsTable table = BuildStatisticsTable(meet, state.statsRun);

    pen.Text(colours.highText, pen.X(1), y0, LookupLabelText(meet, kClassWord));
    pen.Text(colours.highText, pen.X(10), y0, LookupListText(meet, kCountWord));
    pen.Text(colours.highText, pen.X(15), y0, LookupListText(meet, kStartedWord));
    pen.Text(colours.highText, pen.X(20), y0, LookupListText(meet, kFaultFreeWord));
    pen.Text(colours.highText, pen.X(25), y0, LookupListText(meet, kEliminatedWord));
    pen.Text(colours.highText, pen.X(30) + 40, y0, LookupListText(meet, kSpeedWord));
    if (table.total.entered == 0) return;

    int32_t y = y0 + 2 * s;
    for (const StatisticsLine& line : table.classes) {
        pen.Text(colours.normalText, pen.X(1), y, FieldText(meet.classLongName[line.slot]));
        pen.Figures(colours.normalText, y, line, pen.X(10));
        HorizontalLine(page.ui.screen, kSilver, pen.X(1), pen.X(35) + 100, y + s + 5);
        y += s + 10;
    }
    y += s;
    pen.Text(colours.normalText, pen.X(1), y, LookupListText(meet, kTotalWord));
    pen.Figures(colours.normalText, y, table.total, pen.X(10) - 10);
}

}  // namespace

PageFunctions AfterMeetPage() { return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint}); }

}  // namespace kavalto
