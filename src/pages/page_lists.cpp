// Page 9: the miscellaneous lists. Every start of the current run, every
// participant, every team or every dog of the meet, sorted; printed at once
// on the default printer; a row chosen goes back to the page that opened
// the lists (page.app.pageLinks.listsPicked).
#include <new>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "pages/list_page_kit.h"
#include "pages/misc_list_rows.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "printing/gui/participant_list_printing.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/list_panel.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

// The four list buttons share radio group kListGroup, so selecting one list clears the others.
// kPanelId is the id given to ShowListPanel.
enum : int32_t {
    kAllStarts = 4139,        // "Alle Starter"
    kAllParticipants = 4140,  // "Alle Deltakere"
    kAllDogs = 4142,          // "Alle Hunder"
    kAllTeams = 4141,         // "Alle Lag"
    kPrint = 4083,            // "Skriv ut denne listen"
    kExit = 4067,             // "Avslutt"
    kPanelId = 9,
    kListGroup = 5,
};

// The side panel shows dogs before teams, unlike the list-kind order; handlers map button ids to
// kinds through kKindButtons and never through positions in this table.
constexpr ButtonTemplate kButtons[] = {
    SideRadio(kAllStarts, kListGroup, kPictureList, kStyleSideTwoLines),
    SideRadio(kAllParticipants, kListGroup, kPictureList, kStyleSideTwoLines),
    SideRadio(kAllDogs, kListGroup, kPictureList, kStyleSideTwoLines),
    SideRadio(kAllTeams, kListGroup, kPictureList, kStyleSideTwoLines),
    Separator(1, 2),
    SideButton(kPrint, kPicturePrint, kStyleSideTwoLines, 2),
    Separator(0, 2),
    SideButton(kExit, kPictureExit),
};

// The list buttons by list kind.
constexpr int32_t kKindButtons[] = {kAllStarts, kAllParticipants, kAllTeams, kAllDogs};

// A column heading: the text id, the table its text comes from, and the grid column and width
// shared by the heading and that column's cells.
struct Heading {
    TextId word;
    bool label;                  // table B, else table C
    PanelColumn column;
};
struct ListLayout {
    TextId title;                // table C
    std::span<const Heading> headings;
};

constexpr Heading kStartsHeadings[] = {{296, true, {2, 7}},    // "Klasse"
                                       {333, true, {5, 7}},    // "St.Nr."
                                       {508, false, {9, 15}},  // "Fører"
                                       {507, false, {24, 13}}, // "Hund"
                                       {321, true, {36, 13}}}; // "Klubb"
constexpr Heading kParticipantsHeadings[] = {{508, false, {2, 13}}, {321, true, {15, 13}}, {322, true, {28, 13}}};
constexpr Heading kTeamsHeadings[] = {{349, true, {2, 15}},    // "Lag"
                                      {321, true, {14, 15}},
                                      {331, true, {26, 15}},   // "Kontakt person"
                                      {322, true, {38, 15}}};  // "E-Post"
constexpr Heading kDogsHeadings[] = {{507, false, {2, 13}}, {508, false, {15, 13}}, {321, true, {28, 10}},
                                     {322, true, {38, 10}}};
// Indexed by list kind in the same order as kKindButtons (starts, participants, teams, dogs), so
// the two tables must stay in step.
constexpr ListLayout kLayouts[] = {
    {567, kStartsHeadings},        // "Liste over alle starter"
    {566, kParticipantsHeadings},  // "Liste over alle deltakerer"
    {570, kTeamsHeadings},         // "Liste over alle lag"
    {569, kDogsHeadings},          // "Liste over alle hunder"
};
constexpr int kKindCount = 4;
// Must be at least the longest heading table (five, for the starts list), because ColumnsOf fills
// a fixed array of this size.
constexpr int kMostCells = 5;

// Rows hold meet indices for the list now shown and are emptied when the page is left; returnPage
// is where Exit and a chosen row lead.
struct State {
    int32_t listKind = kListAllStarts;  // kept between openings
    int32_t returnPage = kPageMeet;
    std::vector<ParticipantListRow> rows;
};

// Any kind outside 0..3 falls back to the starts list (for example, 7 gives kListAllStarts), which
// keeps every kind-indexed table in range.
int ValidKind(int32_t kind) { return kind >= 0 && kind < kKindCount ? kind : kListAllStarts; }

// The cells of a list kind: where its headings stand.
struct Columns {
    PanelColumn cells[kMostCells];
    size_t count = 0;
    std::span<const PanelColumn> span() const { return {cells, count}; }
};
Columns ColumnsOf(int kind) {
    Columns columns;
    for (const Heading& h : kLayouts[kind].headings) columns.cells[columns.count++] = h.column;
    return columns;
}

// The kind is checked before building. If memory runs out, the list is shown empty after the
// notifier reports it, so no rows from an earlier kind remain.
void BuildList(PageContext& page, State& state, int32_t kind) {
    state.listKind = ValidKind(kind);
    try {
        state.rows = BuildMiscListRows(page.app.meet, state.listKind);
    } catch (const std::bad_alloc&) {
        state.rows.clear();
        ReportOutOfMemory(PageNotifier(page));
    }
    ShowListPanel(page, kPanelId, 6, static_cast<int32_t>(state.rows.size()), ColumnsOf(state.listKind).span());
    RequestRepaint(page.ui);
}

// Fills row n from the meet using the indices stored in the row, checking each index first; a row
// that fails a check gets no cell text after BeginRow.
void FillRow(PageContext& page, State& state, int32_t n) {
    BeginRow(page, ColumnsOf(state.listKind).span());
    if (n < 0 || n >= static_cast<int32_t>(state.rows.size())) return;
    const ParticipantListRow& row = state.rows[static_cast<size_t>(n)];
    MeetState& meet = page.app.meet;
    if (state.listKind == kListAllTeams) {
        if (row.team < 0 || row.team >= meet.teamCount()) return;
        const TeamRecord& t = meet.teams[static_cast<size_t>(row.team)];
        SetCellText(page, 0, FieldText(t.teamName));
        SetCellText(page, 1, FieldText(t.club));
        SetCellText(page, 2, FieldText(t.contact));
        SetCellText(page, 3, FieldText(t.email));
        return;
    }
    if (!IsEquipageIndex(meet, row.equipage)) return;
    const EquipageRecord& e = meet.equipages[static_cast<size_t>(row.equipage)];
    switch (state.listKind) {
    case kListAllStarts: {
        if (row.entry < 0 || row.entry >= kEntriesPerEquipage) return;
        const ClassEntry& entry = e.entries[row.entry];
        // The class short name appears only for a valid class slot. The start number appears only
        // when that class takes part in the current run; otherwise that cell stays blank.
        if (IsClassSlot(row.classSlot)) SetCellText(page, 0, FieldText(meet.classShortName[row.classSlot]));
        if (TakesPart(meet, row.classSlot, meet.info.currentRun)) SetCellNumber(page, 1, entry.startNo);
        SetCellText(page, 2, FieldText(entry.handler));
        SetCellText(page, 3, FieldText(e.dogName));
        SetCellText(page, 4, FieldText(e.club));
        return;
    }
    case kListAllParticipants:
        // Participants and dogs both take the handler of the Hopp entry.
        SetCellText(page, 0, FieldText(e.entries[kEntryHopp].handler));
        SetCellText(page, 1, FieldText(e.club));
        SetCellText(page, 2, FieldText(e.email));
        return;
    // Teams are handled above and ValidKind limits the kind, so this case is the dog list.
    default:
        SetCellText(page, 0, FieldText(e.dogName));
        SetCellText(page, 1, FieldText(e.entries[kEntryHopp].handler));
        SetCellText(page, 2, FieldText(e.club));
        SetCellText(page, 3, FieldText(e.email));
        return;
    }
}

// The chosen row arrives in event.param, while fill events use event.id. An out-of-range row is
// ignored and the page stays open.
void Choose(PageContext& page, State& state, int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(state.rows.size())) return;
    const ParticipantListRow& row = state.rows[static_cast<size_t>(n)];
    const bool team = state.listKind == kListAllTeams;
    // The team list answers with a team index and the other lists with an equipage index;
    // listsPickedTeam tells the receiving page which kind it got.
    page.app.pageLinks.listsPicked = team ? row.team : row.equipage;
    page.app.pageLinks.listsPickedTeam = team;
    page.host.SwitchPage(state.returnPage);
}

void Print(PageContext& page, const State& state) {
    const ParticipantList list{state.listKind, state.rows};
    PrintParticipantListOnPrinter(page.app.meet, PagePlatform(page), list);
    RequestRepaint(page.ui);
}

void Activate(PageContext& page, State& state, bool on) {
    // Leaving turns the navigation tabs back on, since they were turned off on entry, and hides
    // the panel.
    if (!on) {
        EnableNavigationTabs(page, true);
        page.panel.shown = false;
        state.rows = {};
        return;
    }
    // Cleared on every opening, so a return through Exit reads -1, meaning nothing was picked.
    page.app.pageLinks.listsPicked = -1;
    page.app.pageLinks.listsPickedTeam = false;
    const int32_t previous = page.host.PreviousPage();
    // Only a real, different page becomes the return target, so reopening from this page itself
    // keeps the earlier target.
    if (previous != kPageLists && IsPage(previous)) state.returnPage = previous;
    LoadPage(page, kButtons, {});
    EnableNavigationTabs(page, false);
    // The kind is normalised before it indexes kKindButtons; then the matching radio is selected
    // and the list is rebuilt for it.
    state.listKind = ValidKind(state.listKind);
    Select(page.bar, page.ui, kKindButtons[state.listKind]);
    BuildList(page, state, state.listKind);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventFillRow:
        return FillRow(page, state, event.id);
    case kEventRowChosen:
        return Choose(page, state, event.param);
    case kEventButton:
        if (event.id == kExit) return page.host.SwitchPage(state.returnPage);
        if (event.id == kPrint) return Print(page, state);
        for (int kind = 0; kind < kKindCount; ++kind) {
            if (kKindButtons[kind] == event.id) return BuildList(page, state, kind);
        }
        return;
    default:
        return;
    }
}

void Paint(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const ListLayout& layout = kLayouts[ValidKind(state.listKind)];
    DrawPageTitle(page, 1, std::string(LookupListText(meet, layout.title)));
    for (const Heading& h : layout.headings) {
        // The label flag picks the label-text or list-text lookup. Headings are drawn on grid row
        // 4, below the title on row 1.
        const std::string text = h.label ? LookupLabelText(meet, h.word) : LookupListText(meet, h.word);
        DrawColumnHeading(page, GridX(page, h.column.column), GridWidth(page, h.column.width), 4, text);
    }
    DrawListPanel(page.panel, page.ui);
}

}  // namespace

PageFunctions ListsPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint}, {.listPanel = true});
}

}  // namespace kavalto
