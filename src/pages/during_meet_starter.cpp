// Page 5: the class shown and its current starter, the controls that follow
// them, the next-starter search and the autosave of what is shown.
#include <sys/stat.h>

#include <algorithm>

#include "app/app_state.h"
#include "bigscreen/start_positions.h"
#include "meet/class_catalogue.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "pages/during_meet.h"
#include "pages/page_kit.h"
#include "rules/class_counts.h"
#include "rules/hundredths.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/button_drawing.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"
#include "ui/window_banner.h"

namespace kavalto::during_meet {
namespace {

// Shows one starter of the current class and run on the during-meet page. StartOrder lists the
// class's entrants in start order. ShowStarter picks the one at state.currentPosition and loads
// its course data, names and scored run into the fields and buttons, then refreshes navigation and
// the next-without-result search. The shared State holds the position, the next position, whether
// inputs are enabled and shown, and the last autosave, and showing also writes
// meet.currentEquipage and meet.currentTeam. Every showing, the empty one included, ends in
// SaveMeet, which skips the write when neither the serialized bytes nor the file on disk has
// changed. ChangeClass sets visibility and enabling for a newly chosen class before
// RecomputeInputs and the list panel.
constexpr int32_t kResultFields[] = {kStartNo, kTime, kFaults, kRefusals};
// kResultFields are enabled together with the result buttons, and both arrays are cleared together
// by ShowNoStarter.
constexpr int32_t kStarterBoxes[] = {kDogName, kHandler, kClub, kTeamName};

// The team of the class that has the equipage among its members; -1 when
// none has.
int32_t TeamOf(const MeetState& meet, int32_t slot, int32_t equipage) {
    for (int32_t t = 0; t < meet.teamCount(); ++t) {
        const TeamRecord& team = meet.teams[static_cast<size_t>(t)];
        // Teams of other class slots are skipped even when they list the equipage, and the first
        // match in meet.teams order wins.
        if (team.classSlot != slot) continue;
        for (const int32_t member : team.members) {
            if (member == equipage) return t;
        }
    }
    return -1;
}

// Sets a value box's text and draws it at once rather than waiting for a repaint.
void ShowBox(PageContext& page, int32_t id, std::string_view text) {
    SetValueBoxText(page.widgets, id, text);
    DrawValueBox(page.widgets, page.ui, id);
}

// Expects meet.currentClass to index meet.classes and run to be a valid run index. When the class
// uses a maximum time, this also writes c.maxTime[run] into the class record.
void ShowCourseData(PageContext& page, int32_t run) {
    MeetState& meet = page.app.meet;
    ClassRecord& c = meet.classes[static_cast<size_t>(meet.currentClass)];
    SetText(page.widgets, page.ui, kCourseLength, c.courseLength[run]);
    SetText(page.widgets, page.ui, kStandardTime, c.standardTime[run]);
    if (c.maxTimeOn == 0) return;
    // Recomputed on every showing from the standard time and the class's percentage, so a changed
    // standard time is picked up.
    c.maxTime[run] = MaximumTime(c.standardTime[run], c.maxTimePercent);
    ShowBox(page, kMaxTime, FormatHundredths(c.maxTime[run]));
}

// The result controls answer only with starters and the course data set.
void EnableResultControls(PageContext& page, State& state, bool on) {
    for (const int32_t id : {kAddFault, kAddRefusal, kDisqualified, kNotPresent, kCert, kChamp, kCaciac, kReserveCaciac}) {
        SetButtonEnabled(page, id, on);
    }
    for (const int32_t id : kResultFields) SetEnabled(page.widgets, page.ui, id, on);
    // Records what was last applied, so RecomputeInputs can tell whether anything needs changing.
    state.inputsShown = on;
}

// First and Previous need a position above 0, and Next and Last one below the last. With 5
// starters at position 4, only First and Previous are enabled.
void EnableNavigation(PageContext& page, State& state, int32_t starters) {
    const bool any = starters > 0;
    SetButtonEnabled(page, kFirst, any && state.currentPosition > 0);
    SetButtonEnabled(page, kPrevious, any && state.currentPosition > 0);
    SetButtonEnabled(page, kNext, any && state.currentPosition < starters - 1);
    SetButtonEnabled(page, kLast, any && state.currentPosition < starters - 1);
    if (any) {
        // Searching from -1 starts the scan at position 0, so the next-without-result button
        // covers the whole order, not only the starters after the current one.
        SearchNextStarter(page, state, -1);
    } else {
        SetButtonEnabled(page, kNextWithoutResult, false);
    }
}

// Empties the page when there are no starters or no valid run. Course data is shown only for a
// valid run, names and results are cleared, toggles are released and the time warning is removed;
// the meet is then autosaved and every result and navigation control is disabled.
void ShowNoStarter(PageContext& page, State& state, int32_t run) {
    SetVisible(page.bar, page.ui, kInSeason, false);
    if (run >= 0) ShowCourseData(page, run);
    for (const int32_t id : kStarterBoxes) ShowBox(page, id, "");
    for (const int32_t id : kResultFields) ClearText(page.widgets, page.ui, id);
    SetPressed(page, kDisqualified, false);
    SetPressed(page, kNotPresent, false);
    SetWarned(page.widgets, page.ui, kTime, false);
    SaveMeet(page, state);
    EnableResultControls(page, state, false);
    EnableNavigation(page, state, 0);
    RequestRepaint(page.ui);
}

// The award buttons show the flags of the level entry of the class's
// discipline, when that entry holds a level-3 class.
void ShowAwards(PageContext& page, const EquipageRecord& e) {
    MeetState& meet = page.app.meet;
    const int32_t slot = meet.currentClass;
    // This is the same condition under which ChangeClass makes the award buttons visible, so in
    // any other case they are hidden and left untouched.
    if (!IsClubMeet(meet) || Run(meet) != 0 || LevelOfClass(slot) != 2) return;
    // The entry read is the equipage's ordinary hopp or agility entry matching the class's
    // discipline, and its classSlot is checked separately below.
    const ClassEntry& entry = e.entries[IsHoppClass(slot) ? kEntryHopp : kEntryAgility];
    const bool levelThree = LevelOfClass(entry.classSlot) == 2;
    // A button is pressed only when that entry's class is also of level index 2 and its award flag
    // is nonzero; otherwise it is released.
    for (const AwardButton& b : kAwardButtons) SetPressed(page, b.id, levelThree && entry.awards[b.award] != 0);
}

// True only when the file at path still matches what SaveMeet recorded after its last write: the
// same size, the same inode and the same modification time to the nanosecond. A failed stat counts
// as a difference and so forces a rewrite.
bool SameFile(const SavedMeet& saved, const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    return info.st_size == saved.size && static_cast<int64_t>(info.st_ino) == saved.inode &&
           info.st_mtim.tv_sec == saved.modified.tv_sec && info.st_mtim.tv_nsec == saved.modified.tv_nsec;
}

}  // namespace

// Callers treat the -1 here as there being no run.
int32_t Run(const MeetState& meet) { return IsRunIndex(meet.info.currentRun) ? meet.info.currentRun : -1; }

// Needs a valid slot and run, with inRun set for that run. In later runs only team classes and one
// discipline remain: agility classes when agilityFinal is set, hopp classes otherwise.
bool Offered(const MeetState& meet, int32_t slot) {
    const int32_t run = Run(meet);
    if (!IsClassSlot(slot) || run < 0 || meet.classes[static_cast<size_t>(slot)].inRun[run] == 0) return false;
    if (run == 0 || IsTeamClass(slot)) return true;
    return meet.info.agilityFinal != 0 ? IsAgilityClass(slot) : IsHoppClass(slot);
}

// A class not offered in the current run counts as having zero starters, so every caller treats it
// as empty.
int32_t Starters(MeetState& meet) {
    return Offered(meet, meet.currentClass) ? CountEntrants(meet, meet.currentClass) : 0;
}

// Rebuilt on every call, so ShowStarter keeps one copy for its whole showing.
std::vector<int32_t> StartOrder(MeetState& meet) {
    return EntrantsInStartOrder(meet, meet.currentClass, Starters(meet));
}

// Returns -1 when the equipage is not among the current class's starters.
int32_t PositionOf(MeetState& meet, int32_t equipage) {
    const std::vector<int32_t> order = StartOrder(meet);
    const auto found = std::find(order.begin(), order.end(), equipage);
    return found == order.end() ? -1 : static_cast<int32_t>(found - order.begin());
}

// Does nothing for an id not in the bar or already in the wanted state, so repeated calls cause no
// redraw. Only visible buttons are redrawn.
void SetButtonEnabled(PageContext& page, int32_t id, bool on) {
    const int32_t index = FindButton(page.bar, id);
    if (index < 0) return;
    Button& b = page.bar.buttons[static_cast<size_t>(index)];
    if ((b.enabled != 0) == on) return;
    b.enabled = on ? 1 : 0;
    // A disabled push button is not left held.
    if (!on && b.kind == kKindPush) b.pressed = 0;
    if (b.visible) DrawButton(page.bar, page.ui, index);
}

// Select or Release is called only when the pressed state actually changes; unknown ids are
// ignored.
void SetPressed(PageContext& page, int32_t id, bool on) {
    const int32_t index = FindButton(page.bar, id);
    if (index < 0 || (page.bar.buttons[static_cast<size_t>(index)].pressed != 0) == on) return;
    if (on) {
        Select(page.bar, page.ui, id);
    } else {
        Release(page.bar, page.ui, id);
    }
}

// Ends any open edit and delivers the events it produced, so the typed value is handled before the
// caller changes the fields.
void CommitOpenEditor(PageContext& page) {
    if (EditingField(page.widgets) == -1) return;
    EndAllEdits(page.widgets, page.ui);
    DeliverPendingEvents(page.ui);
}

// The meet is written unless both the bytes equal the last saved copy and the file on disk is
// unchanged, so a file changed from outside is rewritten even when the data is identical.
void SaveMeet(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    std::vector<uint8_t> bytes = SerializeMeet(meet);
    const std::string path = AutosavePath(page.app.dataFolder);
    SavedMeet& saved = state.saved;
    if (bytes == saved.bytes && SameFile(saved, path)) return;
    // The cached copy is dropped before writing, so a failed write or stat leaves nothing to match
    // and the next call tries again.
    saved.bytes.clear();
    if (!ReportBackgroundSave(page.ui, path, SaveAutosaveBytes(page.app.dataFolder, bytes))) return;
    struct stat info {};
    // Size, inode and time are read after the write, so SameFile compares against the file as it
    // was written.
    if (stat(path.c_str(), &info) != 0) return;
    saved.bytes = std::move(bytes);
    saved.size = info.st_size;
    saved.inode = static_cast<int64_t>(info.st_ino);
    saved.modified = info.st_mtim;
}

// inputsEnabled needs a valid run and class whose course length and standard time for that run are
// both nonzero. The controls themselves are switched on only when there are also starters, and are
// touched only when that result differs from inputsShown.
void RecomputeInputs(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    state.inputsEnabled = false;
    if (run >= 0 && IsClassSlot(meet.currentClass)) {
        const ClassRecord& c = meet.classes[static_cast<size_t>(meet.currentClass)];
        state.inputsEnabled = c.courseLength[run] != 0 && c.standardTime[run] != 0;
    }
    const bool on = state.inputsEnabled && Starters(meet) > 0;
    if (on != state.inputsShown) EnableResultControls(page, state, on);
}

// Scans the positions after from for the first equipage with neither a run result nor a
// not-present mark in this run. From 2, with position 3 done and position 4 open, it returns 4. It
// returns -1 when nothing is found or there is no run.
int32_t NextWithoutResult(MeetState& meet, int32_t from) {
    const int32_t run = Run(meet);
    if (run < 0) return -1;
    const std::vector<int32_t> order = StartOrder(meet);
    const int kind = EntryOfClass(meet.currentClass);
    for (int32_t p = std::max(from + 1, 0); p < static_cast<int32_t>(order.size()); ++p) {
        const int32_t e = order[static_cast<size_t>(p)];
        if (HasRunResult(meet, e, kind)) continue;
        if (meet.equipages[static_cast<size_t>(e)].entries[kind].run[run].notPresent != 0) continue;
        return p;
    }
    return -1;
}

// When nothing is found, nextPosition falls back to from (possibly -1) and the button is disabled.
void SearchNextStarter(PageContext& page, State& state, int32_t from) {
    const int32_t found = NextWithoutResult(page.app.meet, from);
    state.nextPosition = found >= 0 ? found : from;
    SetButtonEnabled(page, kNextWithoutResult, found >= 0);
}

void ChangeClass(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const int32_t slot = meet.currentClass;
    const int32_t run = Run(meet);
    // The briefing clock times one class: another class starts it afresh.
    if (slot != state.clockClass) {
        page.host.ResetClock();
        state.clockClass = slot;
    }
    page.host.RepaintBigScreen();
    SelectValue(page.widgets, page.ui, kClassList, slot);
    const bool team = IsTeamClass(slot);
    SetVisible(page.widgets, page.ui, kTeamLabel, team);
    SetVisible(page.widgets, page.ui, kTeamName, team);
    SetVisible(page.widgets, page.ui, kMaxTime, meet.classes[static_cast<size_t>(slot)].maxTimeOn != 0);
    // Award controls appear only in the first run of a club meet for classes of level index 2, the
    // same test ShowAwards applies.
    const bool awards = run == 0 && IsClubMeet(meet) && LevelOfClass(slot) == 2;
    SetVisible(page.widgets, page.ui, kAwardLabel, awards);
    for (const AwardButton& b : kAwardButtons) SetVisible(page.bar, page.ui, b.id, awards);

    bool combined = false;
    // Combined results need any class in the catalogue to have them available, not only the
    // current class.
    for (int32_t s = 0; s < kClassCount && !combined; ++s) combined = CombinedAvailable(meet, s);
    const bool starters = Starters(meet) > 0;
    for (const int32_t id : {kShowBigScreen, kCritique, kResults}) SetButtonEnabled(page, id, starters);
    // Show-combined is withheld for team classes in the first run.
    SetButtonEnabled(page, kShowCombined, starters && !(team && run == 0));
    SetButtonEnabled(page, kCombinedResults, starters && combined);
    // Runs after the buttons because it depends on the new class's course data and starters.
    RecomputeInputs(page, state);
    SetUpListPanel(page, state);
    RequestRepaint(page.ui);
}

// openTime asks for the time field to be opened for typing once the starter is shown.
void ShowStarter(PageContext& page, State& state, bool openTime) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    const std::vector<int32_t> order = StartOrder(meet);
    const int32_t starters = static_cast<int32_t>(order.size());
    if (starters == 0 || run < 0) return ShowNoStarter(page, state, run);

    // An out-of-range position, such as 7 with 5 starters, falls back to the first starter.
    if (state.currentPosition < 0 || state.currentPosition >= starters) state.currentPosition = 0;
    const int32_t slot = meet.currentClass;
    const int32_t equipage = order[static_cast<size_t>(state.currentPosition)];
    meet.currentEquipage = equipage;
    const bool team = IsTeamClass(slot);
    // In team classes the team is looked up and may come out as -1; other classes leave
    // currentTeam as it was.
    meet.currentTeam = team ? TeamOf(meet, slot, equipage) : meet.currentTeam;
    ShowCourseData(page, run);

    const EquipageRecord& e = meet.equipages[static_cast<size_t>(equipage)];
    const int kind = EntryOfClass(slot);
    const ClassEntry& entry = e.entries[kind];
    const TeamRecord* teamRecord = team && meet.currentTeam >= 0 ? &meet.teams[static_cast<size_t>(meet.currentTeam)] : nullptr;
    SetText(page.widgets, page.ui, kStartNo, entry.startNo);
    // The call name is shown when set, otherwise the registered dog name.
    ShowBox(page, kDogName, e.callName[0] != '\0' ? FieldText(e.callName) : FieldText(e.dogName));
    ShowBox(page, kHandler, FieldText(entry.handler));
    // In team classes the club comes from the team record and is blank when the equipage has no
    // team.
    ShowBox(page, kClub, team ? (teamRecord != nullptr ? FieldText(teamRecord->club) : "") : FieldText(e.club));
    ShowBox(page, kTeamName, teamRecord != nullptr ? FieldText(teamRecord->teamName) : "");

    // ScoreRun leaves its result in meet.runScore, which is copied here at once.
    ScoreRun(meet, run, equipage, kind, slot);
    const RunScore score = meet.runScore;
    // A starter without a time gets an empty "Tid" to type into.
    const bool editingTime = EditingField(page.widgets) == kTime;
    const bool typing = openTime || editingTime;
    if (score.time == 0 && typing) {
        SetText(page.widgets, page.ui, kTime, std::string_view());
    } else {
        SetText(page.widgets, page.ui, kTime, score.time);
    }
    // "Tid" already open (Enter in "St.Nr." moved on to it before the jump)
    // now holds this starter's time: marked, so typing replaces it.
    if (editingTime && score.time != 0) BeginEditSelected(page.widgets, page.ui, kTime);
    state.badField = -1;
    SetText(page.widgets, page.ui, kFaults, score.faults);
    SetText(page.widgets, page.ui, kRefusals, score.refusals);
    SetPressed(page, kDisqualified, score.disqualified != 0);
    SetPressed(page, kNotPresent, score.notPresent != 0);
    // Showing may have written currentEquipage, currentTeam and maxTime into the meet, so the meet
    // is autosaved afterwards.
    SaveMeet(page, state);

    SetVisible(page.bar, page.ui, kInSeason, e.inSeason != 0);
    ShowAwards(page, e);
    // Uses inputsEnabled directly because starters are known to exist at this point.
    EnableResultControls(page, state, state.inputsEnabled);
    EnableNavigation(page, state, starters);
    if (openTime) {
        // An edit still open belongs to the starter now shown and holds its
        // values: committing it changes nothing.
        if (EditingField(page.widgets) != kTime) {
            CommitOpenEditor(page);
            // A time already recorded is marked, so that a time typed
            // over it replaces it rather than trailing it.
            if (score.time == 0) {
                BeginEdit(page.widgets, page.ui, kTime, "");
            } else {
                BeginEditSelected(page.widgets, page.ui, kTime);
            }
        }
    }
    // Fields, boxes and buttons drew themselves; the status line and the
    // list follow.
    RefreshResults(page, state);
}

}  // namespace kavalto::during_meet
