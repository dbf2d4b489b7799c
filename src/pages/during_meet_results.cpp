// Page 5: what the operator enters. Results typed, keyed (V, F, D, I) or
// pressed, awards, the start-number jump, the course data, and the moves
// from starter to starter. Every change is in "Current.agi" before the next
// key is taken.
#include <algorithm>
#include <limits>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "pages/during_meet.h"
#include "pages/page_kit.h"
#include "pages/typed_number.h"
#include "rules/class_counts.h"
#include "rules/hundredths.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto::during_meet {
namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// The current starter's score in the run, fresh from its record; false when
// there is no starter to score.
bool ScoreCurrent(PageContext& page) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    if (run < 0 || Starters(meet) == 0 || !IsEquipageIndex(meet, meet.currentEquipage)) return false;
    ScoreRun(meet, run, meet.currentEquipage, EntryOfClass(meet.currentClass), meet.currentClass);
    return true;
}

void StoreScore(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    StoreRunScore(meet, meet.currentEquipage, meet.currentClass);
    SaveMeet(page, state);
    // A result given or taken back changes who is still to run.
    SearchNextStarter(page, state, -1);
    RefreshResults(page, state);
}

// One more fault or refusal, shown in its field; a count stops at the
// largest value the record holds.
void AddOne(PageContext& page, int32_t& count, int32_t field) {
    if (count < std::numeric_limits<int32_t>::max()) ++count;
    SetText(page.widgets, page.ui, field, count);
}

// The field's commit came from Enter or Tab, whose end of the row (event
// 17) waits to be handled right after it.
bool RowEndFollows(const UiContext& ui, int32_t id) {
    for (const QueuedEvent& queued : ui.pending) {
        if (queued.event.type == kEventEntryComplete && queued.event.id == id) return true;
    }
    return false;
}

void ResultTyped(PageContext& page, State& state, int32_t id) {
    if (!ScoreCurrent(page)) return;
    RunScore& score = page.app.meet.runScore;
    const std::string text = GetText(page.widgets, id);
    const std::optional<int32_t> value = id == kTime ? TypedTime(text) : TypedCount(text);
    int32_t& field = id == kTime ? score.time : id == kFaults ? score.faults : score.refusals;
    if (value) field = *value;
    // Shown back as the record holds it (a refused number as before).
    SetText(page.widgets, page.ui, id, field);
    if (!value) return;
    if (RowEndFollows(page.ui, id)) {
        // Enter or Tab ended the row: the next starter is shown at once, and
        // that saves the meet and draws the results.
        StoreRunScore(page.app.meet, page.app.meet.currentEquipage, page.app.meet.currentClass);
        return;
    }
    StoreScore(page, state);
}

// The entry of the start number typed: first in the current class, then in
// the individual classes of the drop-down; -1 when none has it.
struct Found {
    int32_t equipage = -1;
    int32_t slot = -1;
};

Found FindStartNumber(MeetState& meet, int32_t number) {
    const int32_t run = Run(meet);
    Found found;
    for (int32_t i = 0; i < meet.equipageCount() && found.equipage < 0; ++i) {
        for (const ClassEntry& entry : meet.equipages[static_cast<size_t>(i)].entries) {
            if (entry.startNo == number && IsEnteredIn(entry, meet.currentClass, run)) {
                found = {i, meet.currentClass};
                break;
            }
        }
    }
    if (found.equipage >= 0) return found;
    // The last match of the individual classes stays.
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        const EquipageRecord& e = meet.equipages[static_cast<size_t>(i)];
        for (int kind = kEntryHopp; kind <= kEntryAgilityOpen; ++kind) {
            const ClassEntry& entry = e.entries[kind];
            if (entry.startNo != number || !IsClassSlot(entry.classSlot) || !Offered(meet, entry.classSlot)) continue;
            if (entry.entered[run] == 0 || EntryOfClass(entry.classSlot) != kind) continue;
            found = {i, entry.classSlot};
        }
    }
    return found;
}

void StartNumberTyped(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const std::optional<int32_t> number = TypedCount(GetText(page.widgets, kStartNo));
    const Found found = number && *number != 0 ? FindStartNumber(meet, *number) : Found{};
    if (found.equipage < 0) {
        // Back to the current starter's own number.
        const int32_t run = Run(meet);
        const bool starter = run >= 0 && Starters(meet) > 0 && IsEquipageIndex(meet, meet.currentEquipage);
        const int32_t own =
            starter ? meet.equipages[static_cast<size_t>(meet.currentEquipage)].entries[EntryOfClass(meet.currentClass)].startNo : 0;
        if (starter) {
            SetText(page.widgets, page.ui, kStartNo, own);
        } else {
            ClearText(page.widgets, page.ui, kStartNo);
        }
        RequestRepaint(page.ui);
        return;
    }
    const bool otherClass = found.slot != meet.currentClass;
    meet.currentClass = found.slot;
    state.currentPosition = std::max(PositionOf(meet, found.equipage), 0);
    if (otherClass) ChangeClass(page, state);
    ShowStarter(page, state, false);
}

void CourseLengthTyped(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    if (run < 0 || !IsClassSlot(meet.currentClass)) return;
    ClassRecord& c = meet.classes[static_cast<size_t>(meet.currentClass)];
    if (const std::optional<int32_t> value = TypedCount(GetText(page.widgets, kCourseLength))) {
        c.courseLength[run] = *value;
        SaveMeet(page, state);
    }
    SetText(page.widgets, page.ui, kCourseLength, c.courseLength[run]);
    SetText(page.widgets, page.ui, kStandardTime, c.standardTime[run]);
    RecomputeInputs(page, state);
    RequestRepaint(page.ui);
}

void StandardTimeTyped(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    if (run < 0 || !IsClassSlot(meet.currentClass)) return;
    ClassRecord& c = meet.classes[static_cast<size_t>(meet.currentClass)];
    const std::optional<int32_t> value = TypedTime(GetText(page.widgets, kStandardTime));
    if (value) {
        c.standardTime[run] = *value;
        c.maxTime[run] = MaximumTime(c.standardTime[run], c.maxTimePercent);
    }
    SetText(page.widgets, page.ui, kStandardTime, c.standardTime[run]);
    if (c.maxTimeOn != 0) {
        SetValueBoxText(page.widgets, kMaxTime, FormatHundredths(c.maxTime[run]));
        DrawValueBox(page.widgets, page.ui, kMaxTime);
    }
    if (value) SaveMeet(page, state);
    RecomputeInputs(page, state);
    RequestRepaint(page.ui);
}

}  // namespace

int32_t MaximumTime(int32_t standardTime, int32_t percent) {
    const int64_t product = int64_t{standardTime} * percent / 100;
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(), kInt32Max));
}

void ResultKey(PageContext& page, State& state, PageEventType key) {
    if (state.noClasses || !ScoreCurrent(page)) return;
    RunScore& score = page.app.meet.runScore;
    switch (key) {
    case kEventRefusal:
        AddOne(page, score.refusals, kRefusals);
        break;
    case kEventFault:
        AddOne(page, score.faults, kFaults);
        break;
    case kEventDisqualify:
        score.disqualified = 1;
        SetPressed(page, kDisqualified, true);
        break;
    case kEventNotPresent:
        score.notPresent = 1;
        SetPressed(page, kNotPresent, true);
        break;
    default:
        return;
    }
    StoreScore(page, state);
}

void ResultButton(PageContext& page, State& state, int32_t id) {
    if (!ScoreCurrent(page)) return;
    RunScore& score = page.app.meet.runScore;
    switch (id) {
    case kAddFault:
        AddOne(page, score.faults, kFaults);
        break;
    case kAddRefusal:
        AddOne(page, score.refusals, kRefusals);
        break;
    case kDisqualified:
        score.disqualified = IsPressed(page.bar, kDisqualified) ? 1 : 0;
        break;
    case kNotPresent:
        score.notPresent = IsPressed(page.bar, kNotPresent) ? 1 : 0;
        break;
    default:
        return;
    }
    StoreScore(page, state);
}

void AwardPressed(PageContext& page, State& state, int32_t id) {
    MeetState& meet = page.app.meet;
    if (Starters(meet) == 0 || !IsEquipageIndex(meet, meet.currentEquipage)) return;
    const AwardButton* button = nullptr;
    for (const AwardButton& b : kAwardButtons) {
        if (b.id == id) button = &b;
    }
    if (button == nullptr) return;
    ClassEntry& entry = meet.equipages[static_cast<size_t>(meet.currentEquipage)].entries[EntryOfClass(meet.currentClass)];
    entry.awards[button->award] = IsPressed(page.bar, id) ? 1 : 0;
    const bool shown = IsClubMeet(meet) && LevelOfClass(entry.classSlot) == 2 && entry.awards[button->award] != 0;
    SetPressed(page, id, shown);
    SaveMeet(page, state);
    RequestRepaint(page.ui);
}

void FieldCommitted(PageContext& page, State& state, int32_t id) {
    if (state.noClasses) return;
    switch (id) {
    case kStartNo:
        return StartNumberTyped(page, state);
    case kTime:
    case kFaults:
    case kRefusals:
        return ResultTyped(page, state, id);
    case kCourseLength:
        return CourseLengthTyped(page, state);
    case kStandardTime:
        return StandardTimeTyped(page, state);
    default:
        return;
    }
}

void Navigate(PageContext& page, State& state, int32_t id) {
    if (state.noClasses) return;
    CommitOpenEditor(page);
    const int32_t starters = Starters(page.app.meet);
    int32_t& position = state.currentPosition;
    switch (id) {
    case kFirst:
        position = 0;
        break;
    case kPrevious:
        if (position > 0) --position;
        break;
    case kNext:
        if (position < starters - 1) ++position;
        break;
    case kLast:
        position = std::max(starters - 1, 0);
        break;
    case kNextWithoutResult:
        if (starters == 0) return;
        if (position == state.nextPosition) SearchNextStarter(page, state, state.nextPosition);
        if (state.nextPosition < 0) return;
        position = state.nextPosition;
        ShowStarter(page, state, true);
        return;
    default:
        return;
    }
    ShowStarter(page, state, false);
}

void Advance(PageContext& page, State& state) {
    if (state.noClasses) return;
    const int32_t starters = Starters(page.app.meet);
    if (state.currentPosition < starters - 1) ++state.currentPosition;
    ShowStarter(page, state, true);
}

}  // namespace kavalto::during_meet
