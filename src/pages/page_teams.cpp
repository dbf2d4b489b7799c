// Page 4: one team at a time, its size class, its four members chosen on
// the participant list, late teams, and the team start lists and forms.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "pages/page_counter.h"
#include "pages/page_kit.h"
#include "pages/page_links.h"
#include "pages/pages.h"
#include "pages/record_stepping.h"
#include "platform/platform.h"
#include "printing/print_request.h"
#include "rules/scoring.h"
#include "rules/start_order.h"
#include "rules/team_removal.h"
#include "ui/button_bar.h"
#include "ui/class_menu.h"
#include "ui/popup_menu.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

// Button ids also serve as the text ids of their captions, as the quoted texts show.
// kEditStartList has the same id, 4039, as the start list editor's title.
enum : int32_t {
    kNewTeam = 4042,        // "Registrer et nytt Lag"
    kDeleteTeam = 4115,     // "Slett dette Laget"
    kEntryForms = 4063,     // "Påmeldings- skjema Lag"
    kEditStartList = 4039,  // "Rediger Startlisten"
    kStartLists = 4057,     // "Startlister"
    kScribeForms = 4058,    // "Skriverskjema"
    kLists = 4147,          // "Diverse Lister"
    kSendMail = 4081,       // "Send E-post"

    // Size check boxes. ChangeSize turns box s into size s and class kFirstTeamClass + s.
    kSmall = 4158,
    kMedium = 4159,
    kLarge = 4160,

    // Record navigation buttons. ShowNavigation enables the first four from the current team's
    // position; kFindTeam opens page 7 in team mode.
    kFirst = 4047,
    kPrevious = 4045,
    kNext = 4044,
    kLast = 4046,
    kFindTeam = 4069,

    // Widget ids of the team's own fields. kTeamNo through kEmail are bound to TeamRecord in
    // kFields; kStartNo is a value box that ShowTeam fills by hand.
    kTeamNo = 108,
    kTeamName = 110,
    kClub = 111,
    kContact = 112,
    kEmail = 113,
    kStartNo = 114,
};

// Menu entries (table C) and titles.
constexpr TextId kWhichNumbers = 444;   // "Hvilke St.Nr.?"
constexpr TextId kWhichForm = 445;      // "Hvilket Skjema?"
constexpr TextId kWhichLists = 447;     // "Hvilke Lister?"
constexpr TextId kThisTeam = 451;       // "For dette Laget"
constexpr TextId kAllTeams = 455;       // "For alle Lag"
constexpr TextId kAllClasses = 456;     // "Alle Klasser"
constexpr TextId kChooseClass = 458;    // "Velg Klasse"
constexpr TextId kDeleteQuestion = 582; // "Slette dette laget. Er du sikker?"

// The widget ids of one member place and the grid row they sit on. MemberSlotOf finds the place
// from a button id through a member pointer to one of these fields.
struct MemberRow {
    int32_t startNo;   // value box
    int32_t name;      // value box
    int32_t handler;   // text field
    int32_t choose;
    int32_t remove;
    int32_t moveDown;  // 0: the last member has none
    // The page buttons in kButtons repeat these rows by hand (30, 33, 36, 39), with each move-down
    // button one row lower.
    int32_t row;
};
// Place j's buttons run 4070 + j (choose), 4091 + j (remove) and 4107 + j (move down), and they
// match the PageButton entries in kButtons.
constexpr MemberRow kMembers[kTeamMembers] = {
    {115, 117, 116, 4070, 4091, 4107, 30},
    {118, 120, 119, 4071, 4092, 4108, 33},
    {121, 123, 122, 4072, 4093, 4109, 36},
    {124, 126, 125, 4073, 4094, 0, 39},
};

// Indexed by team size 0..2, in both ShowSize and ChangeSize.
constexpr int32_t kSizeBoxes[3] = {kSmall, kMedium, kLarge};

// The member buttons sit at fixed grid positions. The fourth place gets no move-down button, which
// matches its 0 in kMembers.
constexpr ButtonTemplate kButtons[] = {
    SideButton(kNewTeam, kPictureAdd, kStyleSideTwoLines),
    SideButton(kDeleteTeam, kPictureDelete, kStyleSideTwoLines),
    Separator(),
    MenuButton(kEntryForms, kPictureEntryForm, kStyleSideTwoLines),
    Separator(),
    MenuButton(kEditStartList, kPictureList, kStyleSideTwoLines),
    Separator(),
    MenuButton(kStartLists, kPicturePrint),
    MenuButton(kScribeForms, kPicturePrint),
    Separator(),
    SideButton(kLists, kPictureList),
    Separator(),
    SideButton(kSendMail, kPictureMail),
    PageCheckBox(kSmall, 9, 19),
    PageCheckBox(kMedium, 16, 19),
    PageCheckBox(kLarge, 23, 19),
    PageButton(4070, kPictureSearch, 40, 30),
    PageButton(4091, kPictureDelete, 42, 30),
    PageButton(4107, kPictureGlyphDown, 44, 31),
    PageButton(4071, kPictureSearch, 40, 33),
    PageButton(4092, kPictureDelete, 42, 33),
    PageButton(4108, kPictureGlyphDown, 44, 34),
    PageButton(4072, kPictureSearch, 40, 36),
    PageButton(4093, kPictureDelete, 42, 36),
    PageButton(4109, kPictureGlyphDown, 44, 37),
    PageButton(4073, kPictureSearch, 40, 39),
    PageButton(4094, kPictureDelete, 42, 39),
    PageButton(kFirst, kPictureFirst, 1, 43),
    NextPageButton(kPrevious, kPicturePrevious, 1, 43),
    NextPageButton(kNext, kPictureNext, 1, 43),
    NextPageButton(kLast, kPictureLast, 1, 43),
    NextPageButton(kFindTeam, kPictureSearch, 1, 43),
};

// Place j's number label is text 335 + j, so 335 to 338 for the four places.
constexpr LayoutItem MemberNumber(int32_t j) { return Label3(335 + j, 1, kMembers[j].row); }
constexpr LayoutItem MemberStartNo(int32_t j) { return ValueBoxItem(kMembers[j].startNo, 3, kMembers[j].row, 3); }
constexpr LayoutItem MemberName(int32_t j) { return ValueBoxItem(kMembers[j].name, 7, kMembers[j].row, 15); }
constexpr LayoutItem MemberHandler(int32_t j) {
    return TextFieldItem(kMembers[j].handler, 24, kMembers[j].row, 15).Unlit();
}

// Positions are grid column and row. The member rows are built from kMembers, so their labels and
// boxes line up with the buttons placed in kButtons.
constexpr LayoutItem kItems[] = {
    Title(330, 1, 0),
    Label3(306, 1, 4), TextFieldItem(kTeamNo, 9, 4, 6).Unlit(),       // "Reg. nr."
    Label3(346, 1, 7), TextFieldItem(kTeamName, 9, 7, 18).Unlit(),    // "Navn"
    Label3(321, 1, 10), TextFieldItem(kClub, 9, 10, 18).Unlit(),      // "Klubb"
    Label3(331, 1, 13), TextFieldItem(kContact, 9, 13, 18).Unlit(),   // "Kontakt person"
    Label3(322, 1, 16), TextFieldItem(kEmail, 9, 16, 18).Unlit(),     // "E-Post"
    Label3(296, 1, 19),                                               // "Klasse"
    Label3(333, 1, 22), ValueBoxItem(kStartNo, 9, 22, 3),             // "St.Nr."
    Label(294, 1, 26),                                                // "Registrering av Ekvipasjer"
    Label3(333, 3, 28), Label3(346, 7, 28), Label3(323, 24, 28),      // "St.Nr.", "Navn", "Fører"
    MemberNumber(0), MemberStartNo(0), MemberName(0), MemberHandler(0),
    MemberNumber(1), MemberStartNo(1), MemberName(1), MemberHandler(1),
    MemberNumber(2), MemberStartNo(2), MemberName(2), MemberHandler(2),
    MemberNumber(3), MemberStartNo(3), MemberName(3), MemberHandler(3),
    SeparatorLine(1, 42, 50),
};

// ShowFields fills these five fields from the current team, and StoreField writes a committed one
// back in CommitField. The start number and member widgets are handled separately.
constexpr FieldBinding<TeamRecord> kFields[] = {
    Bind<&TeamRecord::teamNo>(kTeamNo),   Bind<&TeamRecord::teamName>(kTeamName),
    Bind<&TeamRecord::club>(kClub),       Bind<&TeamRecord::contact>(kContact),
    Bind<&TeamRecord::email>(kEmail),
};

// Kept while the page is switched away from. It carries the pending page 7 question across the
// chooser's round trip.
struct State {
    // Handed to ShowEmptyMode in SetEmptyMode and then read by ApplyEditRules and ShowTeam.
    // Activate sets it to false before each refresh.
    bool emptyMode = false;
    int32_t memberSlot = 0;    // the place page 7 picks a member for
    bool findingTeam = false;  // page 7 was opened to find a team, not a member
    bool chooserOpened = false;  // this page opened page 7: its answer is for us
};

MeetState& Meet(PageContext& page) { return page.app.meet; }

// The run the page works in; a run outside 0..1 from a damaged file
// counts as the first.
int32_t Run(PageContext& page) {
    const int32_t run = Meet(page).info.currentRun;
    // The result indexes inRun and entered arrays, so the fallback keeps those indexes in range.
    return IsRunIndex(run) ? run : 0;
}
// Compares the raw run rather than Run(). A damaged run such as 5 is treated as the first by Run
// but counts as not first here, so ApplyEditRules disables the edits.
bool FirstRun(PageContext& page) { return Meet(page).info.currentRun == 0; }

// Null when currentTeam is out of range, including when there are no teams (index 0 against a
// count of 0). Every caller checks for null.
TeamRecord* CurrentTeam(PageContext& page) {
    MeetState& meet = Meet(page);
    if (meet.currentTeam < 0 || meet.currentTeam >= meet.teamCount()) return nullptr;
    return &meet.teams[static_cast<size_t>(meet.currentTeam)];
}

// Reads the team's own per-run flag. The start numbers, by contrast, are shown by the class-level
// TakesPart.
bool TakesPartNow(PageContext& page, const TeamRecord& team) { return team.inRun[Run(page)] != 0; }

// The team's shown class becomes the meet's current class.
void FollowClass(PageContext& page, const TeamRecord& team) {
    // A team whose slot is not a team class leaves the meet's current class as it was.
    if (IsTeamClass(team.classSlot)) Meet(page).currentClass = team.classSlot;
}

// The size boxes live on the button bar, so they are checked and unchecked through Select and
// Release.
void SetButtonChecked(PageContext& page, int32_t id, bool on) {
    if (on) {
        Select(page.bar, page.ui, id);
    } else {
        Release(page.bar, page.ui, id);
    }
}

// ---------------------------------------------------------------- start orders

// Teams always run in the first run; a team put back into it starts last
// in its class, at a position no other team holds.
bool PutTeamsInFirstRun(MeetState& meet) {
    // Teams already flagged in run 0 are skipped, so a second call appends nothing and returns
    // false. Activate ignores the result.
    bool changed = false;
    for (int32_t i = 0; i < meet.teamCount(); ++i) {
        TeamRecord& t = meet.teams[static_cast<size_t>(i)];
        if (t.inRun[0] != 0) continue;
        AppendTeamToStartOrder(meet, i, 0);
        t.inRun[0] = 1;
        changed = true;
    }
    return changed;
}

// ---------------------------------------------------------------- members

// The member's team entry runs no more in the current run.
void LeaveTeamClass(PageContext& page, int32_t equipage) {
    // An empty place (-1) or a bad index does nothing, so EmptyMembers and RemoveMember can pass
    // any place.
    MeetState& meet = Meet(page);
    if (!IsEquipageIndex(meet, equipage)) return;
    // Only the entered flag of the current run is cleared. The entry's class slot, start number
    // and handler stay as they were.
    meet.equipages[static_cast<size_t>(equipage)].entries[kEntryTeam].entered[Run(page)] = 0;
}

void EmptyMembers(PageContext& page, TeamRecord& team) {
    // -1 is the same empty marker that RemoveMember stores.
    for (int32_t& member : team.members) {
        LeaveTeamClass(page, member);
        member = -1;
    }
}

// The equipage picked on page 7 takes the member place. One that already
// runs in a team in this run cannot be taken (the chooser marks it "#").
void TakePickedMember(PageContext& page, const State& state) {
    MeetState& meet = Meet(page);
    const ParticipantChoice& choice = page.app.pageLinks.chooser;
    TeamRecord* team = CurrentTeam(page);
    const int32_t picked = choice.pickedEquipage;
    // With no team, a bad pick or a place outside 0..3, the answer is dropped and nothing changes.
    if (team == nullptr || !IsEquipageIndex(meet, picked) || state.memberSlot < 0 ||
        state.memberSlot >= kTeamMembers) {
        return;
    }
    EquipageRecord& equipage = meet.equipages[static_cast<size_t>(picked)];
    const int32_t run = Run(page);
    ClassEntry& entry = equipage.entries[kEntryTeam];
    // Refuses an equipage already entered in this run. This includes picking the member who
    // already holds this very place or another place of the same team.
    if (entry.entered[run] != 0) return;
    // The previous holder leaves first, so its team entry stops counting in this run. An empty
    // place passes -1, which LeaveTeamClass ignores.
    LeaveTeamClass(page, team->members[state.memberSlot]);
    entry.entered[run] = 1;
    // The team entry takes the team's class and the start number chosen on page 7.
    entry.classSlot = team->classSlot;
    entry.startNo = choice.pickedStartNo;
    // A pick with no valid entry kind keeps the team entry's current handler.
    if (choice.pickedKind >= 0 && choice.pickedKind < kEntriesPerEquipage) {
        // The handler of the entry picked: copied through a buffer, as it
        // may be the team entry itself.
        char handler[kTextField];
        CopyText(handler, FieldText(equipage.entries[choice.pickedKind].handler));
        CopyText(entry.handler, FieldText(handler));
    }
    // The place stores the equipage index, which ShowMembers and CommitField then read through
    // MemberEquipage.
    team->members[state.memberSlot] = picked;
}

// ---------------------------------------------------------------- showing

void ShowTeam(PageContext& page, const State& state);

// In run 0 only are the new-team button, size boxes, member buttons and member handler fields
// editable. Choosing a member and editing a handler also need the team to take part now. Example:
// in run 1 all of these are disabled, while the print and start list menus still follow emptyMode
// alone.
void ApplyEditRules(PageContext& page, const State& state) {
    const TeamRecord* team = CurrentTeam(page);
    const bool first = FirstRun(page);
    const bool teams = !state.emptyMode && team != nullptr;
    const bool inRun = teams && TakesPartNow(page, *team);
    SetEnabled(page.bar, page.ui, kNewTeam, first);
    SetEnabled(page.bar, page.ui, kDeleteTeam, first && teams);
    for (const int32_t id : kSizeBoxes) SetEnabled(page.bar, page.ui, id, first && teams);
    for (const MemberRow& m : kMembers) {
        SetEnabled(page.bar, page.ui, m.choose, first && inRun);
        SetEnabled(page.bar, page.ui, m.remove, first && teams);
        if (m.moveDown != 0) SetEnabled(page.bar, page.ui, m.moveDown, first && teams);
        SetEnabled(page.widgets, page.ui, m.handler, first && inRun);
    }
    for (const int32_t id : {kEditStartList, kStartLists, kScribeForms, kEntryForms}) {
        SetEnabled(page.bar, page.ui, id, !state.emptyMode);
    }
    // When teams is false, the && stops before team is dereferenced, so a null team is never read.
    // Mail also needs an '@' in the stored address.
    SetEnabled(page.bar, page.ui, kSendMail, teams && FieldText(team->email).find('@') != std::string_view::npos);
}

// The value box is drawn at once after its text is set.
void ShowValueBox(PageContext& page, int32_t id, const std::string& text) {
    SetValueBoxText(page.widgets, id, text);
    DrawValueBox(page.widgets, page.ui, id);
}

std::string NumberText(int32_t value) { return std::to_string(value); }

// An empty place clears all three widgets. For a filled place, the start number appears only when
// the team entry's class takes part in the run. The name is always the dog's registered name.
void ShowMembers(PageContext& page, TeamRecord& team) {
    MeetState& meet = Meet(page);
    const int32_t run = Run(page);
    for (int32_t j = 0; j < kTeamMembers; ++j) {
        const MemberRow& m = kMembers[j];
        const EquipageRecord* member = MemberEquipage(meet, team, j);
        if (member == nullptr) {
            ShowValueBox(page, m.startNo, "");
            ShowValueBox(page, m.name, "");
            ClearText(page.widgets, page.ui, m.handler);
            continue;
        }
        const ClassEntry& entry = member->entries[kEntryTeam];
        ShowValueBox(page, m.startNo, TakesPart(meet, entry.classSlot, run) ? NumberText(entry.startNo) : "");
        ShowValueBox(page, m.name, std::string(FieldText(member->dogName)));
        SetText(page.widgets, page.ui, m.handler, FieldText(entry.handler));
    }
}

// The size box of the team's size, when it runs now; a size beyond Large
// is Large.
void ShowSize(PageContext& page, TeamRecord& team) {
    // Writes back into the team. Example: a size of 5 or -1 is stored as 2 and Large is checked. A
    // team not taking part now checks no box and keeps its size.
    int32_t checked = -1;
    if (TakesPartNow(page, team)) {
        if (team.size != 0 && team.size != 1) team.size = 2;
        checked = team.size;
    }
    for (int32_t s = 0; s < 3; ++s) SetButtonChecked(page, kSizeBoxes[s], s == checked);
}

void ClearShown(PageContext& page) {
    for (const FieldBinding<TeamRecord>& f : kFields) ClearText(page.widgets, page.ui, f.fieldId);
    ShowValueBox(page, kStartNo, "");
    for (const MemberRow& m : kMembers) {
        ShowValueBox(page, m.startNo, "");
        ShowValueBox(page, m.name, "");
        ClearText(page.widgets, page.ui, m.handler);
    }
}

// The current team in the fields, then the meet autosaved.
void ShowTeam(PageContext& page, const State& state) {
    // With no team the fields are cleared and the rules applied, and there is no autosave.
    TeamRecord* team = CurrentTeam(page);
    if (team == nullptr) {
        ClearShown(page);
        ApplyEditRules(page, state);
        return;
    }
    MeetState& meet = Meet(page);
    ShowFields(page, kFields, *team);
    ShowValueBox(page, kStartNo, TakesPart(meet, team->classSlot, Run(page)) ? NumberText(team->startNo) : "");
    ShowMembers(page, *team);
    // In empty mode the size boxes keep whatever ShowEmptyMode set.
    if (!state.emptyMode) ShowSize(page, *team);
    ApplyEditRules(page, state);
    // Every refresh of a team saves the meet, so each navigation step autosaves.
    Autosave(page);
}

void ShowNavigation(PageContext& page) {
    MeetState& meet = Meet(page);
    const bool teams = meet.teamCount() > 0;
    // Example: with 3 teams at index 2, First and Previous are enabled and Next and Last are
    // disabled. With no teams, all four are disabled because teams is false.
    const bool atFirst = meet.currentTeam <= 0;
    const bool atLast = meet.currentTeam >= meet.teamCount() - 1;
    SetEnabled(page.bar, page.ui, kFirst, teams && !atFirst);
    SetEnabled(page.bar, page.ui, kPrevious, teams && !atFirst);
    SetEnabled(page.bar, page.ui, kNext, teams && !atLast);
    SetEnabled(page.bar, page.ui, kLast, teams && !atLast);
}

// With no team every field is disabled and the check states are kept
// aside; only a new team can be made.
void SetEmptyMode(PageContext& page, State& state) {
    // The last argument tells ShowEmptyMode whether the meet has no team at all.
    ShowEmptyMode(page, state.emptyMode, Meet(page).teamCount() == 0);
}

// Empty mode is set first because ShowTeam and ApplyEditRules read state.emptyMode.
void Refresh(PageContext& page, State& state) {
    SetEmptyMode(page, state);
    ShowTeam(page, state);
    ShowNavigation(page);
    RequestRepaint(page.ui);
}

// ---------------------------------------------------------------- activation

void Activate(PageContext& page, State& state, bool on) {
    MeetState& meet = Meet(page);
    if (!on) {
        // On leaving, member positions follow their teams again. No autosave happens while the
        // program is closing.
        OrderTeamMembers(meet);
        if (!page.host.Closing()) Autosave(page);
        return;
    }
    // On every entry, a late team or one taken out of run 0 is put back into the first run's start
    // order.
    PutTeamsInFirstRun(meet);
    state.emptyMode = false;
    LoadPage(page, kButtons, kItems);
    if (meet.info.meetForm == 1) SetVisible(page.bar, page.ui, kDeleteTeam, false);

    // Only an answer to this page's own question counts: page 7 opened by
    // another page and left for this one has picked for that page.
    const bool answered = state.chooserOpened && page.host.PreviousPage() == kPageParticipants;
    // Cleared at once, so a later arrival from page 7 opened by another page does not reuse an old
    // answer.
    state.chooserOpened = false;
    if (answered) {
        // memberSlot and findingTeam were set when the question was asked, in ChooseMember or
        // FindTeam.
        if (!state.findingTeam) {
            TakePickedMember(page, state);
        } else {
            const int32_t picked = page.app.pageLinks.chooser.pickedTeam;
            // A team index out of range leaves the current team as it was.
            if (picked >= 0 && picked < meet.teamCount()) meet.currentTeam = picked;
        }
    } else {
        // Any other arrival starts at the first team.
        meet.currentTeam = 0;
    }
    // Covers a pick or deletion that left the index out of range. With no teams this gives 0,
    // which CurrentTeam still treats as no team.
    if (meet.currentTeam < 0 || meet.currentTeam >= meet.teamCount()) meet.currentTeam = 0;
    if (const TeamRecord* team = CurrentTeam(page)) FollowClass(page, *team);
    Refresh(page, state);
}

// ---------------------------------------------------------------- events

void NewLateTeam(PageContext& page, State& state) {
    // A late team starts in the first team class with the next start number. It is not yet in run
    // 0, so it enters a start order when a size is chosen in run 0 or when PutTeamsInFirstRun runs
    // on the next activation.
    MeetState& meet = Meet(page);
    TeamRecord team{};
    NewTeam(team);
    team.classSlot = kFirstTeamClass;
    team.startNo = NextStartNumber(meet, kFirstTeamClass);
    team.inRun[0] = 0;
    team.lateEntry = 1;
    // If the team cannot be appended, the page stays on the team it showed.
    if (!AppendTeam(meet, team)) return;
    meet.currentTeam = meet.teamCount() - 1;
    meet.currentClass = kFirstTeamClass;
    Refresh(page, state);
}

void GoTo(PageContext& page, State& state, int32_t index) {
    MeetState& meet = Meet(page);
    // Out-of-range targets are ignored, so Previous at the first team or Next at the last does
    // nothing.
    if (index < 0 || index >= meet.teamCount()) return;
    meet.currentTeam = index;
    FollowClass(page, meet.teams[static_cast<size_t>(index)]);
    Refresh(page, state);
}

void ChangeSize(PageContext& page, State& state, int32_t size) {
    MeetState& meet = Meet(page);
    TeamRecord* team = CurrentTeam(page);
    if (team == nullptr) return;
    const int32_t run = Run(page);
    const int32_t index = meet.currentTeam;
    const bool inRun = team->inRun[run] != 0;
    // Reads the box as it stands after the click. Clicking the already-checked box unpresses it
    // and takes the team out of the run.
    if (IsPressed(page.bar, kSizeBoxes[size])) {
        const int32_t slot = kFirstTeamClass + size;
        team->size = size;
        // Example: a Small team in the run clicks Medium. It leaves Small's start order, loses its
        // members, takes slot kFirstTeamClass + 1, and is appended to that class's order.
        if (slot != team->classSlot) {
            // A team not in the run is not in a start order, so removal happens only when inRun is
            // set.
            if (inRun && IsTeamClass(team->classSlot)) RemoveTeamFromStartOrder(meet, team->classSlot, index);
            // A team of another size needs other dogs.
            EmptyMembers(page, *team);
        }
        // Only a team already running in this same class keeps its position; every other case is
        // appended last.
        const bool stays = inRun && slot == team->classSlot;
        team->classSlot = slot;
        // A nonzero start number is kept when the class changes.
        if (team->startNo == 0) team->startNo = NextStartNumber(meet, slot);
        if (!stays) AppendTeamToStartOrder(meet, index, run);
        team->inRun[run] = 1;
        FollowClass(page, *team);
    } else if (inRun) {
        if (IsTeamClass(team->classSlot)) RemoveTeamFromStartOrder(meet, team->classSlot, index);
        team->inRun[run] = 0;
    }
    Refresh(page, state);
}

void ChooseMember(PageContext& page, State& state, int32_t slot) {
    const TeamRecord* team = CurrentTeam(page);
    if (team == nullptr) return;
    state.memberSlot = slot;
    state.findingTeam = false;
    ParticipantChoice mode;
    mode.memberMode = true;
    // Page 7 lists members of the team's size, clamped into 0..2. The place is stored for
    // TakePickedMember when page 7 returns.
    mode.memberSize = std::clamp(team->size, 0, 2);
    state.chooserOpened = true;
    OpenParticipantChooser(page, mode);
}

void FindTeam(PageContext& page, State& state) {
    state.findingTeam = true;
    ParticipantChoice mode;
    mode.teamMode = true;
    state.chooserOpened = true;
    OpenParticipantChooser(page, mode);
}

void RemoveMember(PageContext& page, State& state, int32_t slot) {
    TeamRecord* team = CurrentTeam(page);
    if (team == nullptr) return;
    // The slot comes from MemberSlotOf and is always 0..3.
    LeaveTeamClass(page, team->members[slot]);
    team->members[slot] = -1;
    Refresh(page, state);
}

void MoveMemberDown(PageContext& page, State& state, int32_t slot) {
    TeamRecord* team = CurrentTeam(page);
    if (team == nullptr || slot + 1 >= kTeamMembers) return;
    // Only the places swap. Entered flags and start numbers stay with the equipages.
    std::swap(team->members[slot], team->members[slot + 1]);
    Refresh(page, state);
}

void DeleteCurrentTeam(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    if (CurrentTeam(page) == nullptr) return;
    // A "no" answer only redraws the page the question covered.
    if (!PageNotifier(page).Ask(LookupListText(meet, kDeleteQuestion))) return RequestRepaint(page.ui);
    const int32_t index = meet.currentTeam;
    DeleteTeamConsistently(meet, index);
    if (index == 0) {
        // The page anew on the first team; leaving it autosaves.
        page.host.SwitchPage(kPageTeams);
        return;
    }
    // Otherwise the page shows the team before the deleted one.
    GoTo(page, state, index - 1);
}

// ---------------------------------------------------------------- menus and prints

void OpenMenu(PageContext& page, int32_t button, TextId title, std::initializer_list<TextId> entries) {
    MeetState& meet = Meet(page);
    // Holds at most four entries; the callers pass two or three.
    PopupEntry list[4] = {};
    int32_t n = 0;
    for (const TextId id : entries) list[n++] = PopupEntry{id, 0, 0, 1};
    const std::string caption = LookupListText(meet, title);
    OpenPopup(page.bar, page.ui, button, caption, list, n);
}

void OpenTeamClassMenu(PageContext& page, int32_t button) {
    // The chosen class comes back as a popup choice with the same button id and a class code,
    // which ClassOfCode reads.
    OpenClassMenu(page.bar, page.ui, button, false, false, true);
}

void Print(PageContext& page, PrintRequest request) {
    PrintRequest& shared = page.app.printRequest;
    // The request becomes the app's shared print request. The print dialog opens only when
    // BuildPrintItems found something to print.
    shared = std::move(request);
    BuildPrintItems(Meet(page), shared);
    if (shared.count() > 0) page.host.ShowPrintRequest();
}

std::optional<int32_t> ClassOfCode(int32_t code) {
    // Class codes are kClassCodeBase + slot. A code for a class that is not a team class gives no
    // slot.
    const int32_t slot = code - kClassCodeBase;
    if (!IsTeamClass(slot)) return std::nullopt;
    return slot;
}

void PrintStartLists(PageContext& page, int32_t code) {
    // "Velg Klasse" opens the class menu on the same button, and its answer re-enters here with a
    // class code.
    if (code == kChooseClass) return OpenTeamClassMenu(page, kStartLists);
    PrintRequest request;
    request.kind = kPrintStartLists;
    request.teamsOnly = true;
    if (code == kAllClasses) {
        request.all = true;
    } else if (const std::optional<int32_t> slot = ClassOfCode(code)) {
        request.classSlot = *slot;
    } else {
        return;
    }
    Print(page, std::move(request));
}

void PrintScribeForms(PageContext& page, int32_t code) {
    if (code == kChooseClass) return OpenTeamClassMenu(page, kScribeForms);
    PrintRequest request;
    request.kind = kPrintScribeForms;
    request.teamsOnly = true;
    if (code == kThisTeam) {
        if (CurrentTeam(page) == nullptr) return;
        request.team = Meet(page).currentTeam;
    } else if (code == kAllClasses) {
        request.all = true;
    } else if (const std::optional<int32_t> slot = ClassOfCode(code)) {
        request.classSlot = *slot;
    } else {
        return;
    }
    Print(page, std::move(request));
}

void PrintEntryForms(PageContext& page, int32_t code) {
    // A current team is needed even for all teams, because request.team is set in both cases.
    if (CurrentTeam(page) == nullptr) return;
    PrintRequest request;
    request.kind = kPrintTeamEntryForms;
    request.team = Meet(page).currentTeam;
    if (code == kAllTeams) {
        request.all = true;
    } else if (code != kThisTeam) {
        return;
    }
    Print(page, std::move(request));
}

void OnPopupChoice(PageContext& page, const PageEvent& event) {
    switch (event.id) {
    case kStartLists: return PrintStartLists(page, event.param);
    case kScribeForms: return PrintScribeForms(page, event.param);
    case kEntryForms: return PrintEntryForms(page, event.param);
    case kEditStartList:
        // The start list editor opens only for a team class code.
        if (const std::optional<int32_t> slot = ClassOfCode(event.param)) OpenStartListEditor(page, *slot);
        return;
    default: return;
    }
}

// ---------------------------------------------------------------- handler

int32_t MemberSlotOf(int32_t id, int32_t MemberRow::*button) {
    for (int32_t j = 0; j < kTeamMembers; ++j) {
        // The id != 0 test keeps the fourth place's 0 move-down from matching. Example: 4108
        // looked up through moveDown gives place 1.
        if (kMembers[j].*button == id && id != 0) return j;
    }
    return -1;
}

void OnButton(PageContext& page, State& state, int32_t id) {
    MeetState& meet = Meet(page);
    // Member buttons are resolved before the switch because their ids are not among its cases.
    if (const int32_t j = MemberSlotOf(id, &MemberRow::choose); j >= 0) return ChooseMember(page, state, j);
    if (const int32_t j = MemberSlotOf(id, &MemberRow::remove); j >= 0) return RemoveMember(page, state, j);
    if (const int32_t j = MemberSlotOf(id, &MemberRow::moveDown); j >= 0) return MoveMemberDown(page, state, j);
    switch (id) {
    case kNewTeam: return NewLateTeam(page, state);
    case kDeleteTeam: return DeleteCurrentTeam(page, state);
    case kFirst: return GoTo(page, state, 0);
    case kPrevious: return GoTo(page, state, meet.currentTeam - 1);
    case kNext: return GoTo(page, state, meet.currentTeam + 1);
    case kLast: return GoTo(page, state, meet.teamCount() - 1);
    case kFindTeam: return FindTeam(page, state);
    case kSmall: return ChangeSize(page, state, 0);
    case kMedium: return ChangeSize(page, state, 1);
    case kLarge: return ChangeSize(page, state, 2);
    case kLists: return OpenMiscellaneousLists(page);
    case kEditStartList: OpenTeamClassMenu(page, kEditStartList); return;
    case kStartLists:
        // Members are ordered before the menu opens, so the printed lists see the current order.
        // The same is done for scribe forms below.
        OrderTeamMembers(meet);
        return OpenMenu(page, kStartLists, kWhichLists, {kAllClasses, kChooseClass});
    case kScribeForms:
        OrderTeamMembers(meet);
        return OpenMenu(page, kScribeForms, kWhichForm, {kThisTeam, kAllClasses, kChooseClass});
    case kEntryForms: return OpenMenu(page, kEntryForms, kWhichNumbers, {kThisTeam, kAllTeams});
    case kSendMail:
        // The stored address is converted from CP-1252 to UTF-8 for the mail client.
        if (const TeamRecord* team = CurrentTeam(page)) OpenMailClient(PagePlatform(page), Cp1252ToUtf8(FieldText(team->email)));
        return;
    default: return;
    }
}

void CommitField(PageContext& page, State& state, int32_t id) {
    TeamRecord* team = CurrentTeam(page);
    if (team == nullptr) return;
    // A field not bound to TeamRecord may be a member's handler. Its text goes into that member's
    // team entry, and an empty place drops it.
    if (!StoreField(page, kFields, id, *team)) {
        const int32_t j = MemberSlotOf(id, &MemberRow::handler);
        if (j < 0) return;
        EquipageRecord* member = MemberEquipage(Meet(page), *team, j);
        if (member == nullptr) return;
        StoreBoundText(member->entries[kEntryTeam].handler, FieldTextOf(page, id));
    }
    // The rules are reapplied because an edited e-mail address can enable or disable the mail
    // button.
    ApplyEditRules(page, state);
    Autosave(page);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventButton: return OnButton(page, state, event.id);
    case kEventPopupChoice: return OnPopupChoice(page, event);
    case kEventFieldCommitted: return CommitField(page, state, event.id);
    default: return;
    }
}

void Key(PageContext& page, State& state, PageKey key) {
    MeetState& meet = Meet(page);
    // When SteppedRecord returns the same index, the key changes nothing.
    const int32_t next = SteppedRecord(meet.currentTeam, meet.teamCount(), key);
    if (next != meet.currentTeam) GoTo(page, state, next);
}

void Paint(PageContext& page, State&) {
    const MeetState& meet = page.app.meet;
    DrawRecordCounter(page, meet.currentTeam, meet.teamCount(), 17);
}

}  // namespace

PageFunctions TeamsPage() {
    // Unlike the start list editor, this page has a key handler and no list panel.
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint, .key = Key});
}

}  // namespace kavalto
