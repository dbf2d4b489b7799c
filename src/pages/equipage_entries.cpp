// Page 3: the equipage's classes, its size, levels and sex, the season
// mark, and new and deleted equipages.
#include <string>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/journal.h"
#include "meet/text_field.h"
#include "pages/equipage_page.h"
#include "pages/page_journal.h"
#include "pages/page_kit.h"
#include "platform/platform.h"
#include "rules/equipage_changes.h"
#include "rules/scoring.h"
#include "rules/start_order.h"
#include "ui/button_bar.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

// Each question goes through PageNotifier::Ask, and a negative answer leaves the record as it was.
constexpr const char* kAskGrown = "Sikker på at hunden har vokst?";
constexpr const char* kAskShrunk = "Sikker på at hunden har krympet?";
constexpr const char* kAskDelete = "Slette denne ekvipasjen. Er du sikker?";
constexpr const char* kAskDraw = "Generere ny tilfeldig start rekkefølge. Er du sikker?";

using State = EquipagePageState;

MeetState& Meet(PageContext& page) { return page.app.meet; }

// Sizes and levels share the range 0 to 2. Index 3 in each four-slot block is the open class, not
// a level.
bool IsLevel(int32_t level) { return level >= 0 && level <= 2; }

// After a change of classes: every item back in use, the equipage shown
// again and saved.
void ShowChangedClasses(PageContext& page, State& state) {
    // In empty mode the items are not re-enabled, so only adding and deleting stay usable.
    if (!state.emptyMode) EnableAll(page.widgets, page.ui, true);
    ShowEquipage(page, state);
    Autosave(page);
    RequestRepaint(page.ui);
}

}  // namespace

// Each size owns a block of four slots, levels 0 to 2 followed by the open class, and the agility
// blocks start at kFirstAgilityClass. Size 1 with hopp level 2 gives slot 6, and hopp open at size
// 2 gives slot 11. Open classes need only a valid size.
int ClassOfEntry(const EquipageRecord& e, int kind, int32_t size) {
    if (!IsLevel(size)) return -1;
    switch (kind) {
    case kEntryHopp: return IsLevel(e.hoppLevel) ? 4 * size + e.hoppLevel : -1;
    case kEntryHoppOpen: return 4 * size + 3;
    case kEntryAgility: return IsLevel(e.agilityLevel) ? kFirstAgilityClass + 4 * size + e.agilityLevel : -1;
    case kEntryAgilityOpen: return kFirstAgilityClass + 4 * size + 3;
    default: return -1;
    }
}

void ToggleClass(PageContext& page, State& state, const EntryControls& controls) {
    MeetState& meet = Meet(page);
    EquipageRecord* e = ShownEquipage(page);
    // Outside the first run, or with an entry whose slot is not a class of this kind, the page is
    // simply reshown from the record, which puts the check box back to its stored state.
    if (e == nullptr || meet.info.currentRun != 0) return ShowEquipage(page, state);
    const int32_t index = meet.currentEquipage;
    ClassEntry& entry = e->entries[controls.kind];
    const int slot = entry.classSlot;
    if (!IsClassSlot(slot) || EntryOfClass(slot) != controls.kind) return ShowEquipage(page, state);
    if (IsPressed(page.bar, controls.box)) {
        // A number once given is kept: the dog comes back with it.
        if (entry.startNo == 0) entry.startNo = NextStartNumber(meet, slot);
        // An empty handler is filled from the equipage's handler name.
        if (entry.handler[0] == '\0') CopyText(entry.handler, FieldText(e->handlerName));
        entry.entered[0] = 1;
        AppendToStartOrder(meet, slot, index);
    } else if (entry.entered[0] != 0) {
        RemoveFromStartOrder(meet, slot, index);
        entry.entered[0] = 0;
    }
    ShowEquipage(page, state);
    Autosave(page);
}

void ToggleInSeason(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    EquipageRecord* e = ShownEquipage(page);
    if (e == nullptr) return;
    Platform& platform = PagePlatform(page);
    // Ctrl+Alt on the season button runs the start-order repair instead, and the season mark is
    // left unchanged.
    if (platform.CtrlHeld() && platform.AltHeld()) {
        // The start lists' check: every gap in the first run's orders closed.
        RepairStartOrder(meet);
    } else {
        // A dog whose sex is 1 can never be marked.
        const bool set = IsPressed(page.bar, kInSeason) && e->sex != 1;
        const bool becameSet = set && e->inSeason == 0;
        e->inSeason = set ? 1 : 0;
        // Only a newly set mark moves the dog to the end; clearing the mark does not move it back.
        if (becameSet) MoveToEndForSeason(meet, meet.currentEquipage);
    }
    ShowEquipage(page, state);
    Autosave(page);
}

void PickSex(PageContext& page, State& state) {
    EquipageRecord* e = ShownEquipage(page);
    if (e == nullptr) return;
    // Any choice other than 1 is stored as 0.
    e->sex = SelectedValue(page.widgets, kSexChoice) == 1 ? 1 : 0;
    ShowEquipage(page, state);
    Autosave(page);
    RequestRepaint(page.ui);
}

void PickLevel(PageContext& page, State& state, int32_t choice) {
    MeetState& meet = Meet(page);
    EquipageRecord* e = ShownEquipage(page);
    // Ignored outside the first run, and also for an unchanged or out-of-range level.
    if (e == nullptr || meet.info.currentRun != 0) return;
    const bool agility = choice == kAgilityLevelChoice;
    int32_t& level = agility ? e->agilityLevel : e->hoppLevel;
    const int32_t picked = SelectedValue(page.widgets, choice);
    if (picked == level || !IsLevel(picked)) return;
    level = picked;
    const int kind = agility ? kEntryAgility : kEntryHopp;
    // Only a dog entered in its level class moves; the others take the new
    // class when shown.
    if (e->entries[kind].entered[0] != 0) {
        MoveEntryToClass(meet, meet.currentEquipage, kind, ClassOfEntry(*e, kind, e->size));
    }
    ShowChangedClasses(page, state);
}

void PickSize(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    EquipageRecord* e = ShownEquipage(page);
    if (e == nullptr || meet.info.currentRun != 0) return;
    const int32_t picked = SelectedValue(page.widgets, kSizeChoice);
    if (picked == e->size || !IsLevel(picked)) return;
    // A late entry was registered here a moment ago; a dog from the club's
    // file had its size measured.
    if (e->lateEntry == 0 && !PageNotifier(page).Ask(picked > e->size ? kAskGrown : kAskShrunk)) {
        // On a negative answer the drop-down goes back to the stored size.
        SelectValue(page.widgets, page.ui, kSizeChoice, e->size);
        RequestRepaint(page.ui);
        return;
    }
    const int32_t index = meet.currentEquipage;
    // Every entry kind is moved to its class for the new size. A kind whose level is unset gives
    // -1 and is skipped.
    for (int kind = kEntryHopp; kind <= kEntryAgilityOpen; ++kind) {
        const int slot = ClassOfEntry(*e, kind, picked);
        if (slot >= 0) MoveEntryToClass(meet, index, kind, slot);
    }
    // The size is stored only after the moves, each of which gets its slot computed from picked.
    e->size = picked;
    ShowChangedClasses(page, state);
}

void AddLateEntry(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    EquipageRecord record{};
    ClearEquipage(record);
    // A late entry skips the grown or shrunk question in PickSize.
    record.lateEntry = 1;
    // A failed append only repaints; a successful one shows the new equipage, which is the last
    // one.
    if (!AppendEquipage(meet, record)) return RequestRepaint(page.ui);
    meet.currentEquipage = meet.equipageCount() - 1;
    ShowEquipage(page, state);
    Autosave(page);
    RequestRepaint(page.ui);
}

void DeleteShownEquipage(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    if (ShownEquipage(page) == nullptr || meet.info.currentRun != 0) return;
    if (!PageNotifier(page).Ask(kAskDelete)) return RequestRepaint(page.ui);
    const int32_t index = meet.currentEquipage;
    RemoveEquipage(meet, index);
    // After removal the previous equipage is shown, but deleting the first one returns to the
    // equipage list page.
    if (index == 0) {
        Autosave(page);
        page.host.SwitchPage(kPageEquipages);
        return;
    }
    meet.currentEquipage = index - 1;
    ShowEquipage(page, state);
    Autosave(page);
    RequestRepaint(page.ui);
}

void DrawNewStartOrder(PageContext& page, State& state) {
    if (ShownEquipage(page) == nullptr) return;
    if (!PageNotifier(page).Ask(kAskDraw)) return RequestRepaint(page.ui);
    // Redraws start numbers and orders for the whole meet, then logs a journal summary with the
    // equipage count.
    DrawStartNumbers(Meet(page));
    JournalSummary(page, journal_source::kDraw,
                   "nye startnumre og startrekkefølge for " + std::to_string(Meet(page).equipageCount()) + " ekvipasjer");
    ShowEquipage(page, state);
    Autosave(page);
    RequestRepaint(page.ui);
}

}  // namespace kavalto
