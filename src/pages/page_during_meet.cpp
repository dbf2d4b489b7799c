// Page 5: during the meet. One class at a time: its start order, the
// current starter and its result, the results list, the print lists, the
// big screen and the briefing clock.
#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "pages/during_meet.h"
#include "pages/page_kit.h"
#include "pages/page_links.h"
#include "pages/pages.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/list_panel.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

using namespace during_meet;

constexpr ButtonTemplate kButtons[] = {
    SideToggle(kClock, kPictureClock),
    Separator(),
    SideButton(kShowBigScreen, kPictureBigScreen, kStyleSideTwoLines),
    SideButton(kShowCombined, kPictureBigScreen, kStyleSideTwoLines),
    SideButton(kHideBigScreen, kPictureBigScreen, kStyleSideTwoLines),
    SideToggle(kLiveResults, kPictureBigScreen, kStyleSideTwoLines),
    Separator(),
    MenuButton(kCritique, kPicturePrint),
    MenuButton(kResults, kPicturePrint),
    MenuButton(kCombinedResults, kPicturePrint, kStyleSideTwoLines),
    MenuButton(kJudgeLists, kPicturePrint),
    PageMark(kInSeason, kPictureInSeason, 0, 14),
    ItemButton(kAddFault, kPicturePlusOne, kFaults, 14),
    ItemButton(kAddRefusal, kPicturePlusOne, kRefusals, 14),
    PageCheckBox(kDisqualified, 30, 14),
    PageCheckBox(kNotPresent, 35, 14),
    PageCheckBox(kCert, 45, 12, 101),
    PageCheckBox(kChamp, 45, 14, 102),
    PageCheckBox(kCaciac, 45, 16, 103),
    PageCheckBox(kReserveCaciac, 45, 18, 104),
    PageButton(kFindParticipant, kPictureSearch, 1, 18),
    NextPageButton(kNextWithoutResult, kPictureNextOpen, 8, 18),
    NextPageButton(kFirst, kPictureFirst, 10, 18),
    NextPageButton(kPrevious, kPicturePrevious, 12, 18),
    NextPageButton(kNext, kPictureNext, 14, 18),
    NextPageButton(kLast, kPictureLast, 16, 18),
};

constexpr LayoutItem kItems[] = {
    Title(340, 1, 0),
    Label3(296, 1, 4, 10),
    DropDownItem(kClassList, 4, 4, 10).Unlit(),
    NumberFieldItem(kCourseLength, 31, 4, 4),
    TimeFieldItem(kStandardTime, 40, 4),
    ValueBoxItem(kMaxTime, 48, 4, 3).Disabled(),
    SeparatorLine(1, 7, 50),
    Label3(346, 1, 8),
    ValueBoxItem(kDogName, 4, 8, 20).Disabled(),
    Label3(323, 1, 10),
    ValueBoxItem(kHandler, 4, 10, 20).Disabled(),
    Label3(321, 26, 8),
    ValueBoxItem(kClub, 29, 8, 20).Disabled(),
    Label3(kTeamLabel, 26, 10),
    ValueBoxItem(kTeamName, 29, 10, 20).Disabled(),
    NumberFieldItem(kStartNo, 4, 14, 4).Unlit(),
    TimeFieldItem(kTime, 10, 14).Unlit(),
    NumberFieldItem(kFaults, 17, 14, 2).Unlit(),
    NumberFieldItem(kRefusals, 24, 14, 2).Unlit(),
    Label3(kAwardLabel, 42, 10),
    SeparatorLine(1, 21, 50),
};

// Enter in "St.Nr." goes on to "Tid"; Tab in "Vegr." ends the row; Tab from
// "Banelengde" leads to "Standard Tid", which Tab otherwise passes by.
// The result fields keep whatever is typed, so a slip ("4O.11") is told
// rather than quietly read as another value, and pass Ctrl+Z and Ctrl+Y on
// to the page's undo and redo.
constexpr FieldFlags kFieldFlags[] = {
    {.id = kCourseLength, .nextField = kStandardTime, .undoKeys = true},
    {.id = kStandardTime, .inTabOrder = false, .undoKeys = true},
    {.id = kStartNo, .enterAdvances = true, .keepsLetters = true, .undoKeys = true},
    {.id = kTime, .keepsLetters = true, .undoKeys = true},
    {.id = kFaults, .keepsLetters = true, .undoKeys = true},
    {.id = kRefusals, .tabCompletes = true, .keepsLetters = true, .undoKeys = true},
};

constexpr int32_t kPageButtons[] = {
    kClock,      kShowBigScreen, kShowCombined, kHideBigScreen, kLiveResults,      kCritique,    kResults,
    kCombinedResults, kJudgeLists, kAddFault,   kAddRefusal,    kDisqualified,     kNotPresent,
    kCert,       kChamp,         kCaciac,       kReserveCaciac, kFindParticipant,  kNextWithoutResult,
    kFirst,      kPrevious,      kNext,         kLast,
};

void FillClassList(PageContext& page, int32_t& first) {
    MeetState& meet = page.app.meet;
    ClearOptions(page.widgets, kClassList);
    first = -1;
    for (int32_t slot = 0; slot < kClassCount; ++slot) {
        if (!Offered(meet, slot)) continue;
        AddOption(page.widgets, kClassList, FieldText(meet.classLongName[slot]), slot);
        if (first < 0) first = slot;
    }
}

void ShowNoClasses(PageContext& page, State& state) {
    state.noClasses = true;
    // The buttons were loaded released; the clock keeps its state.
    for (const int32_t id : kPageButtons) SetButtonEnabled(page, id, false);
    EnableAll(page.widgets, page.ui, false);
    page.panel.shown = false;
    RequestRepaint(page.ui);
}

// A participant picked in the chooser opened from this page, when its class
// is one of the drop-down's and its entry is entered in the run.
bool TakePickedParticipant(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const ParticipantChoice& pick = page.app.pageLinks.chooser;
    const bool plain = !pick.memberMode && !pick.teamMode && !pick.finalPick;
    if (!plain || !IsEquipageIndex(meet, pick.pickedEquipage) || !IsClassSlot(pick.pickedClass) ||
        !Offered(meet, pick.pickedClass)) {
        return false;
    }
    const int kind = EntryOfClass(pick.pickedClass);
    const ClassEntry& entry = meet.equipages[static_cast<size_t>(pick.pickedEquipage)].entries[kind];
    if (!IsEnteredIn(entry, pick.pickedClass, Run(meet))) return false;
    meet.currentClass = pick.pickedClass;
    const int32_t position = PositionOf(meet, pick.pickedEquipage);
    if (position >= 0) state.currentPosition = position;
    return true;
}

void Enter(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    LoadPage(page, kButtons, kItems);
    ApplyFieldFlags(page, kFieldFlags);
    page.panel.id = kListPanelId;
    state.inputsShown = true;
    // The clock may run on from before (a look-up on page 7 or the preview).
    if (page.host.ClockRunning()) Select(page.bar, page.ui, kClock);
    ShowLiveResults(page);

    if (!IsClubMeet(meet)) Remove(page.bar, kJudgeLists);
    int32_t first = -1;
    FillClassList(page, first);
    if (first < 0) return ShowNoClasses(page, state);
    state.noClasses = false;

    // Back from any page the operator finds the class being run, while the
    // run still offers it.
    const int32_t previous = page.host.PreviousPage();
    meet.currentClass = Offered(meet, state.rememberedClass) ? state.rememberedClass : first;
    SelectValue(page.widgets, page.ui, kClassList, meet.currentClass);

    if (previous == kPageParticipants && state.choosing) {
        state.choosing = false;
        TakePickedParticipant(page, state);
        ChangeClass(page, state);
        ShowStarter(page, state, false);
        return;
    }
    state.choosing = false;
    ChangeClass(page, state);
    state.currentPosition = std::max(NextWithoutResult(meet, -1), 0);
    ShowStarter(page, state, false);
    RequestRepaint(page.ui);
}

void Activate(PageContext& page, State& state, bool on) {
    if (on) return Enter(page, state);
    // What was being typed reached the page before this.
    state.rememberedClass = page.app.meet.currentClass;
    page.panel.shown = false;
}

void ClassPicked(PageContext& page, State& state) {
    CommitOpenEditor(page);
    MeetState& meet = page.app.meet;
    const int32_t slot = SelectedValue(page.widgets, kClassList);
    if (!Offered(meet, slot)) return;
    meet.currentClass = slot;
    state.currentPosition = 0;
    ChangeClass(page, state);
    ShowStarter(page, state, false);
}

void OnButton(PageContext& page, State& state, int32_t id) {
    if (state.noClasses) return;
    switch (id) {
    case kClock:
        if (IsPressed(page.bar, kClock)) {
            page.host.StartClock();
        } else {
            page.host.StopClock();
        }
        return;
    case kShowBigScreen:
    case kShowCombined:
    case kHideBigScreen:
        return BigScreenButton(page, state, id);
    case kLiveResults:
        return LiveResultsButton(page);
    case kCritique:
    case kResults:
    case kCombinedResults:
    case kJudgeLists:
        return OpenPrintPopup(page, state, id);
    case kAddFault:
    case kAddRefusal:
    case kDisqualified:
    case kNotPresent:
        return ResultButton(page, state, id);
    case kCert:
    case kChamp:
    case kCaciac:
    case kReserveCaciac:
        return AwardPressed(page, state, id);
    case kFindParticipant:
        CommitOpenEditor(page);
        state.choosing = true;
        return OpenParticipantChooser(page, ParticipantChoice{});
    case kNextWithoutResult:
    case kFirst:
    case kPrevious:
    case kNext:
    case kLast:
        return Navigate(page, state, id);
    default:
        return;
    }
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventFillRow:
        return FillRow(page, state, event.id);
    case kEventRowChosen:
        return RowChosen(page, state, event.param);
    case kEventButton:
        return OnButton(page, state, event.id);
    case kEventPopupChoice:
        return PopupChoice(page, state, event.id, event.param);
    case kEventOptionPicked:
        if (event.id == kClassList && !state.noClasses) ClassPicked(page, state);
        return;
    case kEventEntryComplete:
        // The end of a row of the result fields moves on to the next starter.
        if (event.id == kTime || event.id == kFaults || event.id == kRefusals) Advance(page, state);
        return;
    case kEventFieldCommitted:
        return FieldCommitted(page, state, event.id, event.param);
    case kEventRefusal:
    case kEventFault:
    case kEventDisqualify:
    case kEventNotPresent:
        return ResultKey(page, state, event.type);
    case kEventUndo:
        return Undo(page, state);
    case kEventRedo:
        return Redo(page, state);
    default:
        return;
    }
}

void Key(PageContext& page, State& state, PageKey key) {
    switch (key) {
    case PageKey::kDown:
        return Navigate(page, state, kNext);
    case PageKey::kUp:
        return Navigate(page, state, kPrevious);
    case PageKey::kEnter:
        // From the keyboard alone: Enter opens the current starter's "Tid".
        if (!state.noClasses && Starters(page.app.meet) > 0) ShowStarter(page, state, true);
        return;
    case PageKey::kUndo:
        return Undo(page, state);
    case PageKey::kRedo:
        return Redo(page, state);
    default:
        return;
    }
}

}  // namespace

PageFunctions DuringMeetPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = PaintPage, .key = Key},
                           {.listPanel = true, .meetClock = true, .ownStatusLine = true});
}

}  // namespace kavalto
