// Page 7: the chooser. The equipage, team and final-start-list pages open
// it to find an equipage, a team, a team member or a finalist: it lists the
// class entries of the equipages (one row per entry) or the teams, sorted
// by the key chosen on the left, for one class or all, and jumps to the best
// match while the search word is typed. A chosen row goes back to the page
// that opened it, in page.app.pageLinks.chooser; "Avslutt" goes back with
// nothing chosen.
#include <new>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "pages/chooser_rows.h"
#include "pages/list_page_kit.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/class_menu.h"
#include "ui/list_panel.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

enum : int32_t {
    kSortBy = 4026,        // "Sorter på:"
    kByRegNo = 4030,       // "Reg.Nr."
    kByDogName = 4028,     // "Hundens navn"
    kByHandler = 4031,     // "Førers navn"
    kByStartNo = 4032,     // "Start Nr."
    kByTeamName = 4027,    // "Lagets navn"
    kByClub = 4029,        // "Klubb"
    kChooseClass = 4034,   // "Velg klasse"
    kAllClasses = 4033,    // "Alle klasser"
    kExit = 4067,          // "Avslutt"

    kTitle = 701,          // the sort description, written at run time
    kSearchField = 212,    // "Søkeord:"
    kPanelId = 7,
    kSortGroup = 5,
};

constexpr ButtonTemplate kButtons[] = {
    {.placement = kPlaceStacked, .sizeStyle = kStyleText, .group = 0, .kind = kKindInert, .id = kSortBy},
    SideRadio(kByRegNo, kSortGroup),
    SideRadio(kByDogName, kSortGroup),
    SideRadio(kByHandler, kSortGroup),
    SideRadio(kByStartNo, kSortGroup),
    SideRadio(kByTeamName, kSortGroup),
    SideRadio(kByClub, kSortGroup),
    Separator(0, 2),
    MenuButton(kChooseClass, kPictureSearch, kStyleSide, 2),
    SideButton(kAllClasses, kPictureSearch, kStyleSide, 2),
    Separator(0, 2),
    SideButton(kExit, kPictureExit),
};
constexpr LayoutItem kItems[] = {
    Title(kTitle, 1, 0),
    LiveFieldItem(kSearchField, 5, 6, 16, 2),
};

// The sort buttons, by key number.
constexpr int32_t kKeyButtons[kChooserKeyCount] = {kByRegNo, kByDogName, kByHandler, kByStartNo, kByTeamName, kByClub};
constexpr TextId kSortTitles[kChooserKeyCount] = {200, 201, 202, 203, 204, 205};

// Headings and column titles.
constexpr TextId kSizeRestriction[3] = {207, 208, 209};  // "Søket er begrenset til små hunder." ...
constexpr TextId kInTeamAlready = 211;                   // "Deltar allerede på et lag"
constexpr TextId kAllClassesHeading = 210;               // "Alle klasser."
constexpr TextId kClassWord = 296;                       // "Klasse"
constexpr TextId kStartNoWord = 333;                     // "St.Nr."
constexpr TextId kRegNoWord = 506;                       // "Reg.Nr."
constexpr TextId kDogWord = 507;                         // "Hund"
constexpr TextId kHandlerWord = 508;                     // "Fører"
constexpr TextId kNameWord = 346;                        // "Navn"
constexpr TextId kClubWord = 321;                        // "Klubb"
constexpr TextId kUnknown = 564;                         // "(Ukjent)"

constexpr PanelColumn kEquipageColumns[] = {{1, 5}, {4, 5}, {8, 7}, {16, 15}, {32, 15}};
constexpr PanelColumn kTeamColumns[] = {{1, 5}, {4, 5}, {8, 15}, {24, 15}};

// Kept between openings: the key, the class or all classes. The rows and
// the page to go back to belong to one opening.
struct State {
    int32_t returnPage = kPageMeet;
    bool allClasses = true;  // the first opening lists every class
    int32_t sortKey = kKeyRegNo;
    int32_t listClass = 0;
    std::vector<ChooserRow> rows;
};

ParticipantChoice& Chooser(PageContext& page) { return page.app.pageLinks.chooser; }
MeetState& Meet(PageContext& page) { return page.app.meet; }

ChooserScope ScopeOf(PageContext& page, const State& state) {
    const ParticipantChoice& c = Chooser(page);
    return ChooserScope{.teamMode = c.teamMode,
                        .memberMode = c.memberMode,
                        .finalPick = c.finalPick,
                        .finalAgility = c.finalAgility,
                        .memberSize = c.memberSize,
                        .allClasses = state.allClasses,
                        .listClass = state.listClass};
}

// Member rows carry "#" and cannot be chosen when the dog already runs in
// a team in this run.
bool MarksTeamRunners(PageContext& page) {
    const ParticipantChoice& c = Chooser(page);
    return c.memberMode && !c.finalPick && !c.teamMode;
}

bool RunsInATeam(const MeetState& meet, int32_t equipage) {
    const int run = meet.info.currentRun;
    if (!IsEquipageIndex(meet, equipage) || !IsRunIndex(run)) return false;
    return meet.equipages[static_cast<size_t>(equipage)].entries[kEntryTeam].entered[run] != 0;
}

// The remembered class fits this opening: a team class for teams, an
// individual class otherwise, taking part in the current run.
bool ListClassFits(const MeetState& meet, bool teamMode, int32_t slot) {
    if (!IsClassSlot(slot) || IsTeamClass(slot) != teamMode) return false;
    return TakesPart(meet, slot, meet.info.currentRun);
}

bool KeyFitsMode(int32_t key, bool teamMode) {
    if (teamMode) return key == kKeyStartNo || key == kKeyTeamName || key == kKeyClub;
    return key >= kKeyRegNo && key <= kKeyStartNo;
}

// The search word starts again: the field empty, also while it is typed in.
void ClearSearch(PageContext& page) { ClearText(page.widgets, page.ui, kSearchField); }

void BuildList(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    const std::string title = LookupLabelText(meet, kSortTitles[state.sortKey]);
    SetRuntimeLabel(meet, kTitle, title);
    try {
        state.rows = BuildChooserRows(meet, ScopeOf(page, state));
        SortChooserRows(meet, state.rows, state.sortKey);
    } catch (const std::bad_alloc&) {
        state.rows.clear();
        ReportOutOfMemory(PageNotifier(page));
    }
    const std::span<const PanelColumn> columns = Chooser(page).teamMode ? std::span<const PanelColumn>(kTeamColumns)
                                                                        : std::span<const PanelColumn>(kEquipageColumns);
    ShowListPanel(page, kPanelId, 11, static_cast<int32_t>(state.rows.size()), columns);
    ClearSearch(page);
    RequestRepaint(page.ui);
}

// The cell with the class's short name, "?" for a row without a class, and
// the start number when the class takes part in the run.
void FillClassCells(PageContext& page, int32_t slot, int32_t startNo) {
    MeetState& meet = Meet(page);
    SetCellText(page, 0, IsClassSlot(slot) ? FieldText(meet.classShortName[slot]) : std::string_view("?"));
    if (TakesPart(meet, slot, meet.info.currentRun)) SetCellNumber(page, 1, startNo);
}

void FillTeamRow(PageContext& page, const TeamRecord& team, int32_t slot) {
    FillClassCells(page, slot, team.startNo);
    const auto orUnknown = [&](std::string_view text) {
        return text.empty() ? std::string(LookupListText(Meet(page), kUnknown)) : std::string(text);
    };
    SetCellText(page, 2, orUnknown(FieldText(team.teamName)));
    SetCellText(page, 3, orUnknown(FieldText(team.club)));
}

void FillRow(PageContext& page, State& state, int32_t n) {
    MeetState& meet = Meet(page);
    if (n < 0 || n >= static_cast<int32_t>(state.rows.size())) {
        BeginRow(page, {});
        return;
    }
    const ChooserRow& row = state.rows[static_cast<size_t>(n)];
    if (row.team) {
        BeginRow(page, kTeamColumns);
        if (row.index >= 0 && row.index < meet.teamCount()) {
            FillTeamRow(page, meet.teams[static_cast<size_t>(row.index)], row.classSlot);
        }
        return;
    }
    BeginRow(page, kEquipageColumns);
    if (!IsEquipageIndex(meet, row.index) || row.kind < 0 || row.kind >= kEntriesPerEquipage) return;
    const EquipageRecord& e = meet.equipages[static_cast<size_t>(row.index)];
    FillClassCells(page, row.classSlot, e.entries[row.kind].startNo);
    SetCellText(page, 2, FieldText(e.regNo));
    SetCellText(page, 3, FieldText(e.dogName));
    SetCellText(page, 4, RowHandler(meet, row));
    page.panel.markHash = MarksTeamRunners(page) && RunsInATeam(meet, row.index);
}

void Choose(PageContext& page, State& state, int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(state.rows.size())) return;
    const ChooserRow row = state.rows[static_cast<size_t>(n)];
    MeetState& meet = Meet(page);
    ParticipantChoice& chooser = Chooser(page);
    if (MarksTeamRunners(page) && RunsInATeam(meet, row.index)) return;
    if (row.team) {
        chooser.pickedTeam = row.index;
    } else {
        if (!IsEquipageIndex(meet, row.index) || row.kind < 0 || row.kind >= kEntriesPerEquipage) return;
        chooser.pickedEquipage = row.index;
        chooser.pickedKind = row.kind;
        chooser.pickedClass = row.classSlot;
        chooser.pickedStartNo = meet.equipages[static_cast<size_t>(row.index)].entries[row.kind].startNo;
    }
    page.host.SwitchPage(state.returnPage);
}

// The best row becomes the chosen one (Enter takes it) and the first shown,
// as far as the list goes.
void Search(PageContext& page, State& state) {
    const std::string word = GetText(page.widgets, kSearchField);
    const int32_t row = SearchChooserRows(Meet(page), state.rows, Chooser(page).teamMode, word);
    ListPanel& panel = page.panel;
    if (row < 0 || !panel.shown) return;
    panel.thumbPos = ThumbPosForRow(panel, row, true);
    NormaliseListPanel(panel);
    panel.selectedRow = row;
    DrawListPanel(panel, page.ui);
}

void SortBy(PageContext& page, State& state, int32_t button) {
    for (int32_t key = 0; key < kChooserKeyCount; ++key) {
        if (kKeyButtons[key] != button) continue;
        state.sortKey = key;
        BuildList(page, state);
        return;
    }
}

// Closing the window while a finalist is being picked: the meet goes back
// to the final's run before it is saved (the list was shown in the first).
void RestoreRunOfFinalPick(PageContext& page) {
    const int32_t run = page.app.pageLinks.finalPickRun;
    if (Chooser(page).finalPick && IsRunIndex(run)) page.app.meet.info.currentRun = run;
}

void Activate(PageContext& page, State& state, bool on) {
    if (!on) {
        EnableNavigationTabs(page, true);
        page.panel.shown = false;
        state.rows = {};
        if (page.host.Closing()) RestoreRunOfFinalPick(page);
        return;
    }
    MeetState& meet = Meet(page);
    ParticipantChoice& chooser = Chooser(page);
    // The window stayed open after all: the pick goes on in the first run.
    if (chooser.finalPick && IsRunIndex(page.app.pageLinks.finalPickRun)) meet.info.currentRun = 0;
    chooser.pickedEquipage = -1;
    chooser.pickedTeam = -1;
    chooser.pickedKind = -1;
    chooser.pickedClass = -1;
    chooser.pickedStartNo = 0;
    const int32_t previous = page.host.PreviousPage();
    if (previous != kPageParticipants && IsPage(previous)) state.returnPage = previous;
    if (!state.allClasses && !ListClassFits(meet, chooser.teamMode, state.listClass)) state.allClasses = true;

    LoadPage(page, kButtons, kItems);
    EnableNavigationTabs(page, false);
    if (chooser.teamMode) {
        for (const int32_t id : {kByDogName, kByRegNo, kByHandler}) Remove(page.bar, id);
    } else {
        for (const int32_t id : {kByClub, kByTeamName}) Remove(page.bar, id);
    }
    if (!KeyFitsMode(state.sortKey, chooser.teamMode)) state.sortKey = chooser.teamMode ? kKeyTeamName : kKeyHandler;
    Select(page.bar, page.ui, kKeyButtons[state.sortKey]);
    if (chooser.memberMode) {
        // The member list is the size's classes whatever the class choice;
        // that choice stays as it was for the next search from another page.
        for (const int32_t id : {kChooseClass, kAllClasses}) {
            const int32_t index = FindButton(page.bar, id);
            if (index >= 0) page.bar.buttons[static_cast<size_t>(index)].enabled = 0;
        }
    }
    BuildList(page, state);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventFillRow:
        return FillRow(page, state, event.id);
    case kEventRowChosen:
        return Choose(page, state, event.param);
    case kEventButton:
        if (event.id == kExit) return page.host.SwitchPage(state.returnPage);
        if (event.id == kAllClasses) {
            state.allClasses = true;
            return BuildList(page, state);
        }
        if (event.id == kChooseClass) {
            OpenClassMenu(page.bar, page.ui, kChooseClass, false, false, false);
            return;
        }
        return SortBy(page, state, event.id);
    case kEventPopupChoice:
        if (event.id != kChooseClass || !IsClassSlot(event.param - kClassCodeBase)) return;
        state.listClass = event.param - kClassCodeBase;
        state.allClasses = false;
        return BuildList(page, state);
    case kEventEntryComplete:
        if (event.id == kSearchField) Choose(page, state, page.panel.selectedRow);
        return;
    case kEventFieldCommitted:
        if (event.id == kSearchField) Search(page, state);
        return;
    default:
        return;
    }
}

void Paint(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    const ParticipantChoice& chooser = Chooser(page);
    const int32_t normal = page.ui.grid.normalFontSize;
    std::string heading;
    if (chooser.memberMode) {
        // A size that is none lists nothing and names no size.
        if (chooser.memberSize >= 0 && chooser.memberSize <= 2) {
            heading = LookupLabelText(meet, kSizeRestriction[chooser.memberSize]);
        }
        if (!chooser.finalPick) heading.append("  (# = ").append(LookupLabelText(meet, kInTeamAlready)).append(")");
    } else if (state.allClasses || !IsClassSlot(state.listClass)) {
        heading = LookupLabelText(meet, kAllClassesHeading);
    } else {
        heading = LookupLabelText(meet, kClassWord);
        heading.append(" ").append(FieldText(meet.classLongName[state.listClass]));
    }
    DrawPageHeading(page, 3, normal * 5 / 4, true, heading);

    const auto column = [&](const PanelColumn& c, TextId word, bool label) {
        const std::string text = label ? LookupLabelText(meet, word) : LookupListText(meet, word);
        DrawColumnHeading(page, GridX(page, c.column), GridWidth(page, c.width), 9, text);
    };
    if (chooser.teamMode) {
        column(kTeamColumns[0], kClassWord, true);
        column(kTeamColumns[1], kStartNoWord, true);
        column(kTeamColumns[2], kNameWord, true);
        column(kTeamColumns[3], kClubWord, true);
    } else {
        column(kEquipageColumns[0], kClassWord, true);
        column(kEquipageColumns[1], kStartNoWord, true);
        column(kEquipageColumns[2], kRegNoWord, false);
        column(kEquipageColumns[3], kDogWord, false);
        column(kEquipageColumns[4], kHandlerWord, false);
    }
    DrawListPanel(page.panel, page.ui);
}

// The list is the page: it takes a press first, its held arrows repeat,
// and any typed character begins the search word.
constexpr PageFlags kFlags{.listPanel = true, .listPanelFirst = true, .repeatScroll = true, .searchField = kSearchField};

}  // namespace

PageFunctions ParticipantsPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint}, kFlags);
}

}  // namespace kavalto
