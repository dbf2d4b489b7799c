// Page 11: the start list editor. The start order of one class in the
// current run; a starter is dragged to a new position. In the final of an
// individual class an equipage is added (picked on page 7 among the first
// run's entries) or taken out. The equipage and team pages open it
// (OpenStartListEditor); "Avslutt" goes back to them.
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/run_scope.h"
#include "meet/text_field.h"
#include "pages/list_page_kit.h"
#include "pages/page_kit.h"
#include "pages/page_links.h"
#include "pages/pages.h"
#include "rules/class_counts.h"
#include "rules/scoring.h"
#include "rules/start_order.h"
#include "ui/button_bar.h"
#include "ui/list_panel.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

enum : int32_t {
    kTakeOut = 4114,     // "Slett Ekvipasjen"
    kAdd = 4036,         // "Legg til en Ekvipasje"
    kExit = 4067,        // "Avslutt"
    kTitleText = 4039,   // "Rediger Startlisten"
    kPanelId = 11,
};

constexpr ButtonTemplate kButtons[] = {
    SideButton(kTakeOut, kPictureDelete, kStyleSideTwoLines),
    SideButton(kAdd, kPictureAdd, kStyleSideTwoLines),
    Separator(0, 2),
    SideButton(kExit, kPictureExit),
};

constexpr PanelColumn kColumns[] = {{2, 7}, {5, 7}, {9, 15}, {24, 13}};

constexpr TextId kStartNoWord = 333;  // "St.Nr."
constexpr TextId kDogWord = 507;      // "Hund"
constexpr TextId kHandlerWord = 508;  // "Fører"
constexpr TextId kTeamWord = 349;     // "Lag"
constexpr TextId kClubWord = 321;     // "Klubb"

struct State {
    int32_t editClass = -1;
    int32_t starterCount = 0;
    int32_t selectedPosition = -1;
    int32_t returnPage = kPageMeet;
};

MeetState& Meet(PageContext& page) { return page.app.meet; }
bool TeamClass(const State& state) { return IsTeamClass(state.editClass); }

// The class shown from its first position, nothing chosen.
void Open(PageContext& page, State& state, int32_t slot) {
    MeetState& meet = Meet(page);
    state.editClass = slot;
    state.starterCount = !IsClassSlot(slot) ? 0 : IsTeamClass(slot) ? CountTeamEntrants(meet, slot)
                                                                     : CountEntrants(meet, slot);
    ShowListPanel(page, kPanelId, 6, state.starterCount, kColumns);
    state.selectedPosition = -1;
}

// The equipage (team) at a start position, -1 when none.
int32_t StarterAt(PageContext& page, const State& state, int32_t position) {
    if (!IsClassSlot(state.editClass) || position < 0 || position >= state.starterCount) return -1;
    return TeamClass(state) ? TeamAtPosition(Meet(page), state.editClass, position)
                            : EquipageAtPosition(Meet(page), state.editClass, position);
}

void FillRow(PageContext& page, const State& state, int32_t position) {
    BeginRow(page, kColumns);
    MeetState& meet = Meet(page);
    const int32_t starter = StarterAt(page, state, position);
    if (starter < 0) return;
    SetCellNumber(page, 0, position + 1);
    const bool shown = TakesPart(meet, state.editClass, meet.info.currentRun);
    if (TeamClass(state)) {
        const TeamRecord& t = meet.teams[static_cast<size_t>(starter)];
        if (shown) SetCellNumber(page, 1, t.startNo);
        SetCellText(page, 2, FieldText(t.teamName));
        SetCellText(page, 3, FieldText(t.club));
        return;
    }
    const EquipageRecord& e = meet.equipages[static_cast<size_t>(starter)];
    const ClassEntry& entry = e.entries[EntryOfClass(state.editClass)];
    if (shown) SetCellNumber(page, 1, entry.startNo);
    SetCellText(page, 2, e.callName[0] != '\0' ? FieldText(e.callName) : FieldText(e.dogName));
    SetCellText(page, 3, FieldText(entry.handler));
    page.panel.markDot = e.inSeason != 0;
}

// The chosen starter follows the mouse to the row under it.
void MoveTo(PageContext& page, State& state, int32_t target) {
    const int32_t from = state.selectedPosition;
    if (from == -1 || target == from || target < 0 || target >= state.starterCount) return;
    const int32_t starter = StarterAt(page, state, from);
    if (starter < 0) return;
    if (TeamClass(state)) {
        MoveTeamInStartOrder(Meet(page), state.editClass, starter, target);
    } else {
        MoveInStartOrder(Meet(page), state.editClass, starter, target);
    }
    state.selectedPosition = target;
    page.panel.selectedRow = target;
    DrawListPanel(page.panel, page.ui);
    Autosave(page);
}

// Page 7 lists the first run's entries of the class's size and the final's
// discipline; the meet stays in the first run until the pick comes back.
void PickFinalist(PageContext& page, const State& state) {
    MeetState& meet = Meet(page);
    if (page.host.Closing() || !IsClassSlot(state.editClass) || TeamClass(state)) return;
    ParticipantChoice mode;
    mode.memberMode = true;
    mode.finalPick = true;
    mode.teamMode = false;
    mode.finalAgility = meet.info.agilityFinal != 0;
    mode.memberSize = SizeOfClass(state.editClass);
    page.app.pageLinks.finalPickRun = meet.info.currentRun;
    meet.info.currentRun = 0;
    OpenParticipantChooser(page, mode);
}

// The pick enters the final only through the entry that holds the class
// being edited, and only once.
void TakeFinalist(PageContext& page, const State& state, int32_t equipage) {
    MeetState& meet = Meet(page);
    if (!IsEquipageIndex(meet, equipage) || !IsClassSlot(state.editClass) || TeamClass(state)) return;
    ClassEntry& entry = meet.equipages[static_cast<size_t>(equipage)]
                            .entries[meet.info.agilityFinal != 0 ? kEntryAgility : kEntryHopp];
    if (entry.classSlot != state.editClass || entry.entered[1] != 0) return;
    entry.entered[1] = 1;
    AppendToStartOrder(meet, state.editClass, equipage);
    Autosave(page);
}

void TakeOut(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    if (state.selectedPosition == -1 || TeamClass(state)) return;
    const int32_t equipage = StarterAt(page, state, state.selectedPosition);
    if (equipage < 0) return;
    EquipageRecord& e = meet.equipages[static_cast<size_t>(equipage)];
    if (meet.info.agilityFinal == 0) e.entries[kEntryHopp].entered[1] = 0;
    e.entries[kEntryAgility].entered[1] = 0;
    RemoveFromStartOrder(meet, state.editClass, equipage);
    Open(page, state, state.editClass);
    RequestRepaint(page.ui);
    Autosave(page);
}

// The team members' positions of the run follow their teams again; saved
// when that changed anything.
void OrderMembersOfRun(PageContext& page, int32_t run) {
    MeetState& meet = Meet(page);
    if (!IsRunIndex(run)) return;
    const CurrentRunScope scope(meet, run);
    std::vector<int32_t> before;
    before.reserve(meet.equipages.size());
    for (const EquipageRecord& e : meet.equipages) before.push_back(e.entries[kEntryTeam].startOrder[run]);
    OrderTeamMembers(meet);
    for (size_t i = 0; i < meet.equipages.size(); ++i) {
        if (meet.equipages[i].entries[kEntryTeam].startOrder[run] != before[i]) {
            Autosave(page);
            return;
        }
    }
}

void Activate(PageContext& page, State& state, bool on) {
    MeetState& meet = Meet(page);
    PageLinks& links = page.app.pageLinks;
    if (!on) {
        EnableNavigationTabs(page, true);
        // While a finalist is picked the meet is in the first run for a
        // moment; the members are ordered in the run that was edited.
        OrderMembersOfRun(page, IsRunIndex(links.finalPickRun) ? links.finalPickRun : meet.info.currentRun);
        page.panel.shown = false;
        return;
    }
    LoadPage(page, kButtons, {});
    const int32_t previous = page.host.PreviousPage();
    if (previous == kPageParticipants && links.finalPickRun != -1) {
        if (IsRunIndex(links.finalPickRun)) meet.info.currentRun = links.finalPickRun;
        links.finalPickRun = -1;
        TakeFinalist(page, state, links.chooser.pickedEquipage);
    } else {
        if (previous != kPageStartListEditor && IsPage(previous)) state.returnPage = previous;
        state.editClass = links.editorClass;
    }
    Open(page, state, state.editClass);
    if (meet.info.currentRun != 1 || !IsClassSlot(state.editClass) || TeamClass(state)) {
        SetVisible(page.bar, page.ui, kTakeOut, false);
        SetVisible(page.bar, page.ui, kAdd, false);
    }
    EnableNavigationTabs(page, false);
    RequestRepaint(page.ui);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventFillRow:
        return FillRow(page, state, event.id);
    case kEventRowChosen:
        if (event.param >= 0 && event.param < state.starterCount) state.selectedPosition = event.param;
        return;
    case kEventRowDragged:
        return MoveTo(page, state, event.param);
    case kEventButton:
        if (event.id == kAdd) return PickFinalist(page, state);
        if (event.id == kTakeOut) return TakeOut(page, state);
        if (event.id == kExit) return page.host.SwitchPage(state.returnPage);
        return;
    default:
        return;
    }
}

void Paint(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    std::string title = LookupButtonText(meet, kTitleText);
    if (IsClassSlot(state.editClass)) title.append(" ").append(FieldText(meet.classLongName[state.editClass]));
    DrawPageTitle(page, 1, title);
    const bool team = TeamClass(state);
    const struct {
        PanelColumn column;
        TextId word;
        bool label;
    } headings[] = {{kColumns[1], kStartNoWord, true},
                    {kColumns[2], team ? kTeamWord : kDogWord, team},
                    {kColumns[3], team ? kClubWord : kHandlerWord, team}};
    for (const auto& h : headings) {
        const std::string text = h.label ? LookupLabelText(meet, h.word) : LookupListText(meet, h.word);
        DrawColumnHeading(page, GridX(page, h.column.column), GridWidth(page, h.column.width), 4, text);
    }
    DrawListPanel(page.panel, page.ui);
}

}  // namespace

PageFunctions StartListEditorPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint}, {.listPanel = true});
}

}  // namespace kavalto
