// Page 5: what the operator enters. Results typed, keyed (V, F, D, I) or
// pressed, awards, the start-number jump, the course data, and the moves
// from starter to starter. Every change is in "Current.agi" before the next
// key is taken.
#include <algorithm>
#include <limits>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "meet/text_field.h"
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

// The score into the record, its journal lines, then the autosave.
void StoreScore(PageContext& page, State& state, const ResultEdit& edit, const char* source) {
    MeetState& meet = page.app.meet;
    StoreRunScore(meet, meet.currentEquipage, meet.currentClass);
    FinishResultEdit(page, state, edit, source);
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

// The row does not end: the operator stays with the value typed.
void DropRowEnd(UiContext& ui, int32_t id) {
    std::erase_if(ui.pending, [id](const QueuedEvent& queued) {
        return queued.event.type == kEventEntryComplete && queued.event.id == id;
    });
}

std::string Unreadable(int32_t id, const std::string& text) {
    const char* what = id == kTime ? "Ugyldig tid" : id == kFaults ? "Ugyldig antall feil"
                     : id == kRefusals ? "Ugyldig antall vegringer" : "Ugyldig startnummer";
    return std::string(what) + ": " + (text.empty() ? "feltet er tomt" : Cp1252ToUtf8(text));
}

// The field opened again with what was typed, marked, so a new value
// replaces it.
void KeepTyped(PageContext& page, int32_t id, const std::string& text) {
    SetText(page.widgets, page.ui, id, std::string_view(text));
    BeginEditSelected(page.widgets, page.ui, id);
}

// A value typed that cannot be read is never taken, nor dropped without a
// word: Enter or Tab keep it open to be put right, Esc shows the recorded
// value again, any other way out shows the recorded value and says the
// value was not stored.
void TypedUnreadable(PageContext& page, State& state, int32_t id, const std::string& text, int32_t recorded,
                     int32_t param) {
    const std::string told = Unreadable(id, text);
    if (RowEndFollows(page.ui, id)) {
        DropRowEnd(page.ui, id);
        state.badField = id;
        SetNote(page, state, told, true);
        return KeepTyped(page, id, text);
    }
    SetText(page.widgets, page.ui, id, recorded);
    const bool escaped = param == kCommittedByEscape;
    if (escaped && state.badField == id) {
        // The operator gave up on it: the recorded value is what counts.
        state.badField = -1;
        return SetNote(page, state, "", false);
    }
    state.badField = -1;
    SetNote(page, state, told + " – ikke lagret", true);
    // Told whichever starter is shown next.
    state.noteEquipage = -1;
}

void ResultTyped(PageContext& page, State& state, int32_t id, int32_t param) {
    if (!ScoreCurrent(page)) return;
    const ResultEdit edit = BeginResultEdit(page);
    RunScore& score = page.app.meet.runScore;
    const std::string text = GetText(page.widgets, id);
    const std::optional<int32_t> value = id == kTime ? WholeTypedTime(text) : WholeTypedCount(text);
    int32_t& field = id == kTime ? score.time : id == kFaults ? score.faults : score.refusals;
    if (!value) return TypedUnreadable(page, state, id, text, field, param);
    if (state.badField == id) {
        state.badField = -1;
        SetNote(page, state, "", false);
    }
    field = *value;
    // Shown back as the record holds it (38.521 as 38.52).
    SetText(page.widgets, page.ui, id, field);
    if (RowEndFollows(page.ui, id)) {
        // Enter or Tab ended the row: the next starter is shown at once, and
        // that saves the meet and draws the results.
        StoreRunScore(page.app.meet, page.app.meet.currentEquipage, page.app.meet.currentClass);
        FinishResultEdit(page, state, edit, journal_source::kKey);
        return;
    }
    StoreScore(page, state, edit, journal_source::kKey);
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

// The current starter's own start number back in the field.
void ShowOwnStartNumber(PageContext& page) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    if (run >= 0 && Starters(meet) > 0 && IsEquipageIndex(meet, meet.currentEquipage)) {
        const ClassEntry& entry =
            meet.equipages[static_cast<size_t>(meet.currentEquipage)].entries[EntryOfClass(meet.currentClass)];
        SetText(page.widgets, page.ui, kStartNo, entry.startNo);
    } else {
        ClearText(page.widgets, page.ui, kStartNo);
    }
}

// A start number typed: the jump to its starter, told in the status line
// when it goes into another class or finds nobody. After Enter ("Tid"
// already open for the starter shown) a number that leads nowhere stays in
// "St.Nr.", marked, so the next figures typed are not taken as a time for
// the wrong dog.
void StartNumberTyped(PageContext& page, State& state, int32_t param) {
    MeetState& meet = page.app.meet;
    const std::string text = GetText(page.widgets, kStartNo);
    const bool entered = EditingField(page.widgets) == kTime;
    const std::optional<int32_t> number = WholeTypedCount(text);
    const bool blank = text.find_first_not_of(" \t") == std::string::npos;
    const Found found = number && *number != 0 ? FindStartNumber(meet, *number) : Found{};
    if (found.equipage < 0) {
        if (blank) {
            ShowOwnStartNumber(page);
            return RequestRepaint(page.ui);
        }
        const std::string told = number ? "Startnummer " + std::to_string(*number) + " finnes ikke i dette løpet"
                                        : Unreadable(kStartNo, text);
        if (entered && param != kCommittedByEscape) {
            KeepTyped(page, kStartNo, text);
        } else {
            ShowOwnStartNumber(page);
        }
        SetNote(page, state, told, true);
        return RequestRepaint(page.ui);
    }
    const bool otherClass = found.slot != meet.currentClass;
    meet.currentClass = found.slot;
    state.currentPosition = std::max(PositionOf(meet, found.equipage), 0);
    if (otherClass) ChangeClass(page, state);
    ShowStarter(page, state, false);
    if (otherClass) {
        SetNote(page, state,
                "Startnummer " + std::to_string(*number) + " er i " + Cp1252ToUtf8(FieldText(meet.classLongName[found.slot])) +
                    ": byttet til den klassen",
                true);
    }
}

void CourseLengthTyped(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    if (run < 0 || !IsClassSlot(meet.currentClass)) return;
    ClassRecord& c = meet.classes[static_cast<size_t>(meet.currentClass)];
    if (const std::optional<int32_t> value = TypedCount(GetText(page.widgets, kCourseLength))) {
        JournalCourseData(page, state, journal_field::kCourseLength, std::to_string(c.courseLength[run]),
                          std::to_string(*value));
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
        JournalCourseData(page, state, journal_field::kStandardTime, FormatHundredths(c.standardTime[run]),
                          FormatHundredths(*value));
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
    const ResultEdit edit = BeginResultEdit(page);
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
    StoreScore(page, state, edit, journal_source::kKey);
}

void ResultButton(PageContext& page, State& state, int32_t id) {
    if (!ScoreCurrent(page)) return;
    const ResultEdit edit = BeginResultEdit(page);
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
    StoreScore(page, state, edit, journal_source::kButton);
}

void AwardPressed(PageContext& page, State& state, int32_t id) {
    MeetState& meet = page.app.meet;
    if (Starters(meet) == 0 || !IsEquipageIndex(meet, meet.currentEquipage)) return;
    const AwardButton* button = nullptr;
    for (const AwardButton& b : kAwardButtons) {
        if (b.id == id) button = &b;
    }
    if (button == nullptr) return;
    const ResultEdit edit = BeginResultEdit(page);
    ClassEntry& entry = meet.equipages[static_cast<size_t>(meet.currentEquipage)].entries[EntryOfClass(meet.currentClass)];
    entry.awards[button->award] = IsPressed(page.bar, id) ? 1 : 0;
    const bool shown = IsClubMeet(meet) && LevelOfClass(entry.classSlot) == 2 && entry.awards[button->award] != 0;
    SetPressed(page, id, shown);
    FinishResultEdit(page, state, edit, journal_source::kButton);
    SaveMeet(page, state);
    RequestRepaint(page.ui);
}

void FieldCommitted(PageContext& page, State& state, int32_t id, int32_t param) {
    if (state.noClasses) return;
    switch (id) {
    case kStartNo:
        return StartNumberTyped(page, state, param);
    case kTime:
    case kFaults:
    case kRefusals:
        return ResultTyped(page, state, id, param);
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
