// Page 3: the equipages, one at a time: the dog, its handler, its classes
// with start numbers and handlers, late entries, and the way to the start
// lists and printouts.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "pages/equipage_page.h"
#include "pages/page_counter.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "pages/record_stepping.h"
#include "rules/equipage_changes.h"
#include "rules/scoring.h"
#include "rules/start_order.h"
#include "ui/button_bar.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

// The four numbered class check boxes sit on rows 32, 35, 38 and 41, the same rows as the
// start-number boxes and handler fields in kItems. The stepping buttons share row 45, just under
// the separator line at row 44.
constexpr ButtonTemplate kButtons[] = {
    SideButton(kNewEquipage, kPictureAdd, kStyleSideTwoLines),
    SideButton(kDeleteEquipage, kPictureDelete),
    Separator(),
    SideButton(kDrawStartOrder, kPictureDraw, kStyleSideTwoLines),
    MenuButton(kEditStartList, kPictureList, kStyleSideTwoLines),
    Separator(),
    MenuButton(kStartNumbers, kPictureStartNumber),
    MenuButton(kStartLists, kPicturePrint),
    MenuButton(kScribeForms, kPicturePrint),
    Separator(),
    SideButton(kMiscLists, kPictureList),
    Separator(),
    SideButton(kSendMail, kPictureMail),
    PageCheckBox(kInSeason, 1, 23),
    PageCheckBox(4050, 1, 32),
    PageCheckBox(4052, 1, 35),
    PageCheckBox(4051, 1, 38),
    PageCheckBox(4053, 1, 41),
    PageButton(kFirst, kPictureFirst, 1, 45),
    NextPageButton(kPrevious, kPicturePrevious, 0, 45),
    NextPageButton(kNext, kPictureNext, 0, 45),
    NextPageButton(kLast, kPictureLast, 0, 45),
    NextPageButton(kSearch, kPictureSearch, 0, 45),
};

// Positions are (column, row, width). The value boxes and handler fields on the class rows are not
// in kFields. ShowEntries and CommitField reach those controls through kEntryControls instead.
constexpr LayoutItem kItems[] = {
    Title(294, 1, 0),
    Label(305, 1, 4),                  // "Registrering av Hund"
    Label3(306, 1, 7),  TextFieldItem(74, 6, 7, 18),    // "Reg. nr."
    Label3(346, 1, 9),  TextFieldItem(75, 6, 9, 18),    // "Navn"
    Label3(348, 1, 11), TextFieldItem(76, 6, 11, 18),   // "Kallenavn"
    Label3(314, 1, 13), TextFieldItem(77, 6, 13, 18),   // "Rase"
    Label3(307, 1, 15), DropDownItem(kSexChoice, 6, 15, 6),  // "Kjønn"
    Label(317, 26, 4),                 // "Registrering av Fører"
    Label3(345, 26, 7),  TextFieldItem(kHandlerNameField, 30, 7, 18),  // "Navn"
    Label3(318, 26, 9),  TextFieldItem(83, 30, 9, 18),  // "Adresse"
    Label3(319, 26, 11), TextFieldItem(84, 30, 11, 18), // "Sted"
    Label3(321, 26, 13), TextFieldItem(85, 30, 13, 18), // "Klubb"
    Label3(322, 26, 15), TextFieldItem(kEmailField, 30, 15, 18),  // "E-Post"
    DropDownItem(kSizeChoice, 6, 19, 5),
    DropDownItem(kAgilityLevelChoice, 17, 19, 5),
    DropDownItem(kHoppLevelChoice, 28, 19, 5),
    SeparatorLine(1, 26, 50),
    Label(364, 1, 28),                 // "Skal delta i følgende klasse(r)"
    Label3(296, 1, 30), Label3(333, 8, 30), Label3(323, 12, 30),  // "Klasse", "St.Nr.", "Fører"
    ValueBoxItem(96, 8, 32, 3), TextFieldItem(100, 12, 32, 18),
    ValueBoxItem(94, 8, 35, 3), TextFieldItem(98, 12, 35, 18),
    ValueBoxItem(97, 8, 38, 3), TextFieldItem(101, 12, 38, 18),
    ValueBoxItem(95, 8, 41, 3), TextFieldItem(99, 12, 41, 18),
    SeparatorLine(1, 44, 50),
};

// Ties each dog and handler text field to a record member. ShowEquipage reads every binding out
// with BoundText, and StoreField writes a committed field back through the same table.
constexpr FieldBinding<EquipageRecord> kFields[] = {
    Bind<&EquipageRecord::regNo>(74),    Bind<&EquipageRecord::dogName>(75),
    Bind<&EquipageRecord::callName>(76), Bind<&EquipageRecord::breed>(77),
    Bind<&EquipageRecord::handlerName>(kHandlerNameField),
    Bind<&EquipageRecord::address>(83),  Bind<&EquipageRecord::place>(84),
    Bind<&EquipageRecord::club>(85),     Bind<&EquipageRecord::email>(kEmailField),
};

// The buttons that work on the equipage shown or the meet's equipages.
constexpr int32_t kNeedEquipage[] = {kEditStartList, kStartNumbers, kStartLists, kScribeForms, kMiscLists, kSearch};

using State = EquipagePageState;

MeetState& Meet(PageContext& page) { return page.app.meet; }

// Run index 0 is the first run. Sizes, levels, class boxes, new equipages and the draw can only be
// changed while it is shown.
bool FirstRunShown(const MeetState& meet) { return meet.info.currentRun == 0; }

// One drop-down entry: the text id looked up in the meet's list texts, and the value that lands in
// the record.
struct Option {
    TextId text;
    int32_t value;
};
// The values are what e->sex holds. Sex 1 is the value for which ShowEquipage clears the in-season
// mark and ApplyButtons disables its box.
constexpr Option kSexes[] = {{382, 0}, {383, 1}};               // "Tispe", "Hannhund"
constexpr Option kSizes[] = {{384, 0}, {385, 1}, {386, 2}};     // "Small", "Medium", "Large"
constexpr TextId kClassWord = 296;                              // "Klasse"

// Rebuilds all four drop-downs each time the page loads, because their texts come from the meet's
// tables. Level options read "Klasse" plus the level counted from one, so a stored level of 0
// shows as "Klasse 1" and level 2 as "Klasse 3".
void FillOptions(PageContext& page) {
    for (const auto& [id, options] : {std::pair{kSexChoice, std::span<const Option>(kSexes)},
                                      std::pair{kSizeChoice, std::span<const Option>(kSizes)}}) {
        ClearOptions(page.widgets, id);
        for (const Option& o : options) AddOption(page.widgets, id, LookupListText(Meet(page), o.text), o.value);
    }
    const std::string klasse = LookupLabelText(Meet(page), kClassWord);
    for (const int32_t id : {kAgilityLevelChoice, kHoppLevelChoice}) {
        ClearOptions(page.widgets, id);
        for (int32_t level = 0; level < 3; ++level) {
            AddOption(page.widgets, id, klasse + " " + std::to_string(level + 1), level);
        }
    }
}

// Only looks for an '@'. An empty or plain address leaves the mail button disabled.
bool HasAtSign(const EquipageRecord& e) { return FieldText(e.email).find('@') != std::string_view::npos; }

// A club meet where no Open class takes part offers no Open boxes.
bool OpenClassesOffered(const MeetState& meet) {
    // Meet form 1 is the club meet. Any other form offers the Open boxes without looking at the
    // classes. Only individual slots below kFirstTeamClass are checked, and only for run 0.
    if (meet.info.meetForm != 1) return true;
    for (int slot = 0; slot < kFirstTeamClass; ++slot) {
        if (IsOpenClass(slot) && TakesPart(meet, slot, 0)) return true;
    }
    return false;
}

// Selects or releases only when the state would change, so an unchanged button is not redrawn.
void SetPressed(PageContext& page, int32_t id, bool on) {
    if (IsPressed(page.bar, id) == on) return;
    if (on) {
        Select(page.bar, page.ui, id);
    } else {
        Release(page.bar, page.ui, id);
    }
}

// Skips the set and the redraw when the found box already carries this id and shows this text.
void ShowValueBox(PageContext& page, int32_t id, std::string_view text) {
    ValueBox* box = FindValueBox(page.widgets, id);
    if (box != nullptr && box->id == id && FieldText(box->text) == text) return;
    SetValueBoxText(page.widgets, id, text);
    DrawValueBox(page.widgets, page.ui, id);
}

// A field that is being edited is always rewritten, even when its text already matches.
void ShowText(PageContext& page, int32_t id, std::string_view text) {
    TextField* field = FindTextField(page.widgets, id);
    if (field != nullptr && field->id == id && !field->editing && FieldText(field->text) == text) return;
    SetText(page.widgets, page.ui, id, text);
}

// The stored enabled flag is compared as nonzero against on, so a field already in the wanted
// state is left alone.
void EnableItem(PageContext& page, int32_t id, bool on) {
    TextField* field = FindTextField(page.widgets, id);
    if (field != nullptr && field->id == id && (field->enabled != 0) == on) return;
    SetEnabled(page.widgets, page.ui, id, on);
}

// The entries' classes, boxes, start numbers and handlers. Each entry holds
// the class the dog's size and levels select; an entry entered in another
// one moves with its places in the start orders. Answers whether one moved.
// (The equipage is the one shown.)
bool ShowEntries(PageContext& page, EquipageRecord& e) {
    MeetState& meet = Meet(page);
    const int32_t run = meet.info.currentRun;
    const bool openOffered = OpenClassesOffered(meet);
    bool moved = false;
    for (const EntryControls& c : kEntryControls) {
        ClassEntry& entry = e.entries[c.kind];
        // ClassOfEntry picks the slot from the dog's size and levels. A negative slot leaves the
        // entry untouched and its box disabled.
        const int slot = ClassOfEntry(e, c.kind, e.size);
        if (slot >= 0 && entry.classSlot != slot) {
            // Entered in either run: MoveEntryToClass carries the entry together with its
            // start-order places.
            if (entry.entered[0] != 0 || entry.entered[1] != 0) {
                MoveEntryToClass(meet, meet.currentEquipage, c.kind, slot);
                moved = true;
            } else {
                // Not in any class: nothing else refers to it, and the next
                // commit saves it.
                entry.classSlot = slot;
            }
        }
        // IsRunIndex guards the array index. With a run outside the array, every entry shows as
        // not entered.
        const bool entered = IsRunIndex(run) && entry.entered[run] != 0;
        char number[16] = "";
        // The number shows only when the entry's class takes part in this run. For example,
        // startNo 17 gives "17"; otherwise the box stays empty.
        if (entered && TakesPart(meet, entry.classSlot, run)) std::snprintf(number, sizeof number, "%d", entry.startNo);
        ShowValueBox(page, c.startNoBox, number);
        ShowText(page, c.handlerField, entered ? FieldText(entry.handler) : std::string_view());
        const bool isOpen = c.kind == kEntryHoppOpen || c.kind == kEntryAgilityOpen;
        // A box is enabled only in the first run, and only for a class taking part in run 0. Open
        // kinds also need openOffered.
        const bool offered = slot >= 0 && FirstRunShown(meet) && TakesPart(meet, slot, 0) && (openOffered || !isOpen);
        SetEnabled(page.bar, page.ui, c.box, offered);
        SetPressed(page, c.box, entered);
        EnableItem(page, c.handlerField, entered);
    }
    return moved;
}

// The buttons as the meet, the run and the place of the equipage shown allow.
void ApplyButtons(PageContext& page, const State& state) {
    MeetState& meet = Meet(page);
    // False in empty mode or when the current index is outside the array. Every button that needs
    // an equipage then goes dark.
    const bool any = !state.emptyMode && IsEquipageIndex(meet, meet.currentEquipage);
    const bool firstRun = FirstRunShown(meet);
    ButtonBar& bar = page.bar;
    SetEnabled(bar, page.ui, kNewEquipage, firstRun);
    SetEnabled(bar, page.ui, kDeleteEquipage, firstRun);
    SetEnabled(bar, page.ui, kDrawStartOrder, any && firstRun);
    for (const int32_t id : kNeedEquipage) SetEnabled(bar, page.ui, id, any);
    const int32_t current = meet.currentEquipage;
    // First and Previous need an index above 0; Next and Last need one below the last. With a
    // single equipage (count 1), all four are disabled.
    SetEnabled(bar, page.ui, kFirst, any && current > 0);
    SetEnabled(bar, page.ui, kPrevious, any && current > 0);
    SetEnabled(bar, page.ui, kNext, any && current < meet.equipageCount() - 1);
    SetEnabled(bar, page.ui, kLast, any && current < meet.equipageCount() - 1);
    const EquipageRecord* e = any ? &meet.equipages[static_cast<size_t>(current)] : nullptr;
    SetEnabled(bar, page.ui, kSendMail, e != nullptr && HasAtSign(*e));
    SetEnabled(bar, page.ui, kInSeason, e != nullptr && e->sex != 1);
    // With no equipage the class boxes are disabled here. Otherwise ShowEntries has already set
    // each one.
    if (e == nullptr) {
        for (const EntryControls& c : kEntryControls) SetEnabled(bar, page.ui, c.box, false);
    }
    // The classes are chosen in the first run only.
    for (const int32_t id : {kSizeChoice, kAgilityLevelChoice, kHoppLevelChoice}) {
        SetEnabled(page.widgets, page.ui, id, any && firstRun);
    }
}

// Without equipages every item is disabled and the boxes' marks are kept
// aside until there is one again.
void ApplyEmptyMode(PageContext& page, State& state) {
    // The flag goes by reference together with whether the meet has no equipages. ShowEmptyMode
    // decides from both.
    ShowEmptyMode(page, state.emptyMode, Meet(page).equipageCount() == 0);
}

// Empties the texts and start numbers only. Check boxes and drop-downs keep what they showed.
void ClearShown(PageContext& page) {
    for (const FieldBinding<EquipageRecord>& f : kFields) ShowText(page, f.fieldId, {});
    for (const EntryControls& c : kEntryControls) {
        ShowValueBox(page, c.startNoBox, {});
        ShowText(page, c.handlerField, {});
    }
}

// Where the page starts: the equipage picked on page 7 or 9 (a team picked
// in page 9's team list is not an equipage), else the one shown last, kept
// inside the array.
void ChooseArrival(PageContext& page) {
    // A pick from page 9 counts only when it is not a team. An invalid pick keeps the current
    // index, and an index outside the array falls back to 0. With no equipages, index 0 is still
    // outside, and ShownEquipage returns null.
    MeetState& meet = Meet(page);
    const PageLinks& links = page.app.pageLinks;
    int32_t picked = -1;
    const int32_t previous = page.host.PreviousPage();
    if (previous == kPageParticipants) picked = links.chooser.pickedEquipage;
    if (previous == kPageLists && !links.listsPickedTeam) picked = links.listsPicked;
    if (IsEquipageIndex(meet, picked)) meet.currentEquipage = picked;
    if (!IsEquipageIndex(meet, meet.currentEquipage)) meet.currentEquipage = 0;
}

// Leaving orders the team members' starts. Entering clears emptyMode, because LoadPage builds the
// widgets anew; ShowEquipage then passes the flag to ShowEmptyMode.
void Activate(PageContext& page, State& state, bool on) {
    if (!on) {
        OrderTeamStarts(page);
        return;
    }
    state.emptyMode = false;
    LoadPage(page, kButtons, kItems);
    if (Meet(page).info.meetForm == 1) {
        // A club meet's equipages and start numbers come from the club.
        SetVisible(page.bar, page.ui, kDrawStartOrder, false);
        SetVisible(page.bar, page.ui, kDeleteEquipage, false);
    }
    // Must run before ShowEquipage, since its SelectValue calls choose among these options.
    FillOptions(page);
    ChooseArrival(page);
    ShowEquipage(page, state);
    RequestRepaint(page.ui);
}

// A target outside the array, or the one already shown, is ignored. So Previous at index 0 asks
// for -1 and nothing happens.
void Step(PageContext& page, State& state, int32_t to) {
    MeetState& meet = Meet(page);
    if (!IsEquipageIndex(meet, to) || to == meet.currentEquipage) return;
    meet.currentEquipage = to;
    ShowEquipage(page, state);
    RequestRepaint(page.ui);
}

// Bound dog and handler fields are stored first. Any other id is looked up among the class rows'
// handler fields. An id found in neither returns without refreshing the buttons or saving.
void CommitField(PageContext& page, State& state, int32_t id) {
    EquipageRecord* e = ShownEquipage(page);
    if (e == nullptr) return;
    if (!StoreField(page, kFields, id, *e)) {
        const auto c = std::find_if(std::begin(kEntryControls), std::end(kEntryControls),
                                    [id](const EntryControls& x) { return x.handlerField == id; });
        if (c == std::end(kEntryControls)) return;
        StoreBoundText(e->entries[c->kind].handler, FieldTextOf(page, id));
    } else if (id == kHandlerNameField) {
        // The team class shows the handler of the dog's team entry.
        StoreBoundText(e->entries[kEntryTeam].handler, BoundText(e->handlerName));
    }
    // The buttons are refreshed because an edited e-mail address changes whether mail can be sent.
    ApplyButtons(page, state);
    Autosave(page);
}

// The fixed buttons come first, then the class boxes through kEntryControls. Any other id goes to
// PressMenuButton.
void OnButton(PageContext& page, State& state, int32_t id) {
    MeetState& meet = Meet(page);
    switch (id) {
    case kNewEquipage: return AddLateEntry(page, state);
    case kDeleteEquipage: return DeleteShownEquipage(page, state);
    case kDrawStartOrder: return DrawNewStartOrder(page, state);
    case kInSeason: return ToggleInSeason(page, state);
    case kFirst: return Step(page, state, 0);
    case kPrevious: return Step(page, state, meet.currentEquipage - 1);
    case kNext: return Step(page, state, meet.currentEquipage + 1);
    // With no equipages this asks for -1, which Step ignores.
    case kLast: return Step(page, state, meet.equipageCount() - 1);
    default: break;
    }
    for (const EntryControls& c : kEntryControls) {
        if (c.box == id) return ToggleClass(page, state, c);
    }
    PressMenuButton(page, id);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventButton:
        return OnButton(page, state, event.id);
    case kEventPopupChoice:
        // The choice from a menu opened by one of the menu buttons goes to ChooseFromMenu.
        ChooseFromMenu(page, event.id, event.param);
        return;
    case kEventOptionPicked:
        if (event.id == kSexChoice) return PickSex(page, state);
        if (event.id == kSizeChoice) return PickSize(page, state);
        if (event.id == kAgilityLevelChoice || event.id == kHoppLevelChoice) return PickLevel(page, state, event.id);
        return;
    case kEventFieldCommitted:
        return CommitField(page, state, event.id);
    default:
        return;
    }
}

void Paint(PageContext& page, State&) {
    const MeetState& meet = page.app.meet;
    // The counter stands at row 23 and is drawn from the current index and the count.
    DrawRecordCounter(page, meet.currentEquipage, meet.equipageCount(), 23);
}

void Key(PageContext& page, State& state, PageKey key) {
    MeetState& meet = page.app.meet;
    // SteppedRecord turns the key into a target index. Step ignores a target that is unchanged or
    // outside the array.
    Step(page, state, SteppedRecord(meet.currentEquipage, meet.equipageCount(), key));
}

}  // namespace

EquipageRecord* ShownEquipage(PageContext& page) {
    MeetState& meet = Meet(page);
    // Null when the current index is outside the array, for instance in a meet without equipages.
    return IsEquipageIndex(meet, meet.currentEquipage) ? &meet.equipages[static_cast<size_t>(meet.currentEquipage)]
                                                      : nullptr;
}

// Order matters here. Empty mode is settled first; then texts and entries are shown, and
// ShowEntries may move entries. The drop-downs and the in-season mark follow, and the buttons come
// last because they read the corrected record. It saves only when something was corrected.
void ShowEquipage(PageContext& page, State& state) {
    ApplyEmptyMode(page, state);
    EquipageRecord* e = ShownEquipage(page);
    if (e == nullptr) {
        ClearShown(page);
        ApplyButtons(page, state);
        return;
    }
    for (const FieldBinding<EquipageRecord>& f : kFields) ShowText(page, f.fieldId, BoundText(f.text(*e)));
    bool corrected = ShowEntries(page, *e);
    SelectValue(page.widgets, page.ui, kSexChoice, e->sex);
    SelectValue(page.widgets, page.ui, kSizeChoice, e->size);
    SelectValue(page.widgets, page.ui, kAgilityLevelChoice, e->agilityLevel);
    SelectValue(page.widgets, page.ui, kHoppLevelChoice, e->hoppLevel);
    // Only a bitch can be in season.
    if (e->sex == 1 && e->inSeason != 0) {
        e->inSeason = 0;
        corrected = true;
    }
    SetPressed(page, kInSeason, e->inSeason != 0);
    ApplyButtons(page, state);
    if (corrected) Autosave(page);
}

// Takes a snapshot of both runs' team start orders, lets OrderTeamMembers reorder them, and saves
// only when a value differs. The comparison walks the same equipages in the same order, two values
// each, so it matches the snapshot one to one.
void OrderTeamStarts(PageContext& page) {
    MeetState& meet = Meet(page);
    std::vector<int32_t> before;
    before.reserve(meet.equipages.size() * 2);
    for (const EquipageRecord& e : meet.equipages) {
        before.push_back(e.entries[kEntryTeam].startOrder[0]);
        before.push_back(e.entries[kEntryTeam].startOrder[1]);
    }
    OrderTeamMembers(meet);
    size_t i = 0;
    bool changed = false;
    for (const EquipageRecord& e : meet.equipages) {
        changed = changed || before[i++] != e.entries[kEntryTeam].startOrder[0];
        changed = changed || before[i++] != e.entries[kEntryTeam].startOrder[1];
    }
    // At the window's close the main window saves (or, with Ctrl held,
    // leaves the autosave as it was).
    if (changed && !page.host.Closing()) Autosave(page);
}

PageFunctions EquipagesPage() {
    // The page keeps EquipagePageState between visits, and with it the emptyMode flag.
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint, .key = Key});
}

}  // namespace kavalto
