// Page 2: which classes of the catalogue take part, and per class its
// judge, the maximum-time rule and the final. The page always works on the
// first run; the run and class of the arrival come back when it is left.
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/run_scope.h"
#include "meet/text_field.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "pages/typed_number.h"
#include "rules/scoring.h"
#include "ui/button_bar.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

enum : int32_t {
    kJudgeLabel = 272,        // "Dommer"
    kJudge = 51,
    kMaxTimeFactor = 258,     // "Maks tid skal sette til" ... "ganger standard tid"
    kFinalShare = 277,        // "Prosentvis antall deltakere i finalen"
    kNotTakingPart = 5100,
    kTakingPart = 5102,
    kMaxTimeRule = 4175,      // "Anvendt tid over en maks tid skal føre til disk. "
    kFinalBox = 4181,         // "Denne klassen skal gå et finaleløp"
};

constexpr TextId kFactorSuffix = 259;         // "ganger standard tid"
constexpr TextId kNotTakingPartTitle = 549;   // "Klasser som ikke deltar"
constexpr TextId kTakingPartTitle = 548;      // "Klasser som deltar"
constexpr TextId kClickToChoose = 555;        // "Klikk for å velge"
constexpr TextId kDoubleClickToChoose = 556;  // "Dobbeltklikk for å velge"
constexpr TextId kDoubleClickToRemove = 557;  // "Dobbeltklikk for å fjerne"
constexpr TextId kClassWord = 296;            // "Klasse"

constexpr int32_t kTeamFinalShare = 100;

constexpr ButtonTemplate kButtons[] = {
    PageCheckBox(kMaxTimeRule, 27, 12),
    PageCheckBox(kFinalBox, 27, 17),
};

constexpr LayoutItem kItems[] = {
    Title(271, 1, 0),
    ListBoxItem(kNotTakingPart, 1, 5, 10, 0),
    ListBoxItem(kTakingPart, 13, 5, 10, 0),
    Label3(kJudgeLabel, 27, 9),
    TextFieldItem(kJudge, 31, 9, 12).Unlit(),
    TimeFieldItem(kMaxTimeFactor, 36, 14).WithSuffix(kFactorSuffix).Unlit(),
    NumberFieldItem(kFinalShare, 39, 19, 2).Unlit(),
};

constexpr FieldBinding<ClassRecord> kFields[] = {Bind<&ClassRecord::judge>(kJudge)};

struct State {
    // What was current when the page was entered.
    int32_t arrivalRun = 0;
    int32_t arrivalClass = 0;
};

MeetState& Meet(PageContext& page) { return page.app.meet; }

// The current class, or nothing when the meet holds a slot outside the
// catalogue.
ClassRecord* Current(PageContext& page) {
    MeetState& meet = Meet(page);
    if (!IsClassSlot(meet.currentClass)) return nullptr;
    return &meet.classes[static_cast<size_t>(meet.currentClass)];
}

bool TakesPartInFirstRun(const MeetState& meet, int32_t slot) {
    return IsClassSlot(slot) && meet.classes[static_cast<size_t>(slot)].inRun[0] != 0;
}

int32_t FirstTakingPart(const MeetState& meet) {
    for (int32_t slot = 0; slot < kClassCount; ++slot) {
        if (TakesPartInFirstRun(meet, slot)) return slot;
    }
    return 0;
}

bool AnyTakingPart(const MeetState& meet) {
    for (const ClassRecord& c : meet.classes) {
        if (c.inRun[0] != 0) return true;
    }
    return false;
}

// A final needs both classes of the pair in the meet; a team class has no
// pair and may always have one.
bool FinalPossible(const MeetState& meet, int32_t slot) {
    return IsTeamClass(slot) || TakesPartInFirstRun(meet, TwinOfClass(slot));
}

// The autosave holds the run and class the operator left elsewhere, not
// the first run this page works on.
void SaveMeet(PageContext& page, const State& state) {
    MeetState& meet = Meet(page);
    const CurrentRunScope run(meet, state.arrivalRun);
    const int32_t shownClass = meet.currentClass;
    meet.currentClass = state.arrivalClass;
    Autosave(page);
    meet.currentClass = shownClass;
}

void EnableFields(PageContext& page) {
    MeetState& meet = Meet(page);
    WidgetSet& w = page.widgets;
    const ClassRecord* current = Current(page);
    if (!AnyTakingPart(meet) || current == nullptr) {
        for (const int32_t id : {kJudgeLabel, kJudge, kFinalShare, kMaxTimeFactor}) SetEnabled(w, page.ui, id, false);
        SetEnabled(page.bar, page.ui, kMaxTimeRule, false);
        SetEnabled(page.bar, page.ui, kFinalBox, false);
        return;
    }
    const int32_t slot = meet.currentClass;
    for (const int32_t id : {kJudgeLabel, kJudge}) SetEnabled(w, page.ui, id, true);
    SetEnabled(page.bar, page.ui, kMaxTimeRule, true);
    SetEnabled(w, page.ui, kMaxTimeFactor, current->maxTimeOn != 0);
    const int32_t twin = TwinOfClass(slot);
    const bool pairedFinal = !IsTeamClass(slot) && IsClassSlot(twin) &&
                             meet.classes[static_cast<size_t>(twin)].inRun[1] != 0;
    SetEnabled(w, page.ui, kFinalShare, pairedFinal);
    SetEnabled(page.bar, page.ui, kFinalBox, FinalPossible(meet, slot));
}

void SetChecked(PageContext& page, int32_t id, bool on) {
    if (on) {
        Select(page.bar, page.ui, id);
    } else {
        Release(page.bar, page.ui, id);
    }
}

// The current class's values in the fields. A team class always sends all
// its teams on; a class whose pair left the meet loses its final.
void ShowClassValues(PageContext& page, const State& state) {
    MeetState& meet = Meet(page);
    ClassRecord* current = Current(page);
    if (current == nullptr || !AnyTakingPart(meet)) {
        for (const int32_t id : {kJudge, kMaxTimeFactor, kFinalShare}) ClearText(page.widgets, page.ui, id);
        SetChecked(page, kMaxTimeRule, false);
        SetChecked(page, kFinalBox, false);
        EnableFields(page);
        return;
    }
    const int32_t slot = meet.currentClass;
    bool changed = false;
    if (IsTeamClass(slot) && current->finalPercent != kTeamFinalShare) {
        current->finalPercent = kTeamFinalShare;
        changed = true;
    }
    SetText(page.widgets, page.ui, kFinalShare, current->finalPercent);
    SetText(page.widgets, page.ui, kMaxTimeFactor, current->maxTimePercent);
    ShowFields(page, kFields, *current);
    SetChecked(page, kMaxTimeRule, current->maxTimeOn != 0);
    if (FinalPossible(meet, slot)) {
        SetEnabled(page.bar, page.ui, kFinalBox, true);
        SetChecked(page, kFinalBox, current->inRun[1] != 0);
    } else {
        if (current->inRun[1] != 0) {
            current->inRun[1] = 0;
            changed = true;
        }
        SetChecked(page, kFinalBox, false);
        SetEnabled(page.bar, page.ui, kFinalBox, false);
    }
    EnableFields(page);
    if (changed) SaveMeet(page, state);
}

void FillLists(PageContext& page, const State& state) {
    MeetState& meet = Meet(page);
    WidgetSet& w = page.widgets;
    ClearRows(w, kNotTakingPart);
    ClearRows(w, kTakingPart);
    for (int32_t slot = 0; slot < kClassCount; ++slot) {
        const std::string_view name = FieldText(meet.classLongName[slot]);
        if (TakesPartInFirstRun(meet, slot)) {
            AddRow(w, kTakingPart, name, slot);
        } else if (!name.empty()) {
            AddRow(w, kNotTakingPart, name, slot);
        }
    }
    SetAlternate(w, kTakingPart, true);
    const std::string notTakingPart = LookupListText(meet, kNotTakingPartTitle);
    const std::string doubleClickToChoose = LookupListText(meet, kDoubleClickToChoose);
    SetListTexts(w, kNotTakingPart, notTakingPart, doubleClickToChoose, "");
    const std::string takingPart = LookupListText(meet, kTakingPartTitle);
    const std::string clickToChoose = LookupListText(meet, kClickToChoose);
    const std::string doubleClickToRemove = LookupListText(meet, kDoubleClickToRemove);
    SetListTexts(w, kTakingPart, takingPart, clickToChoose, doubleClickToRemove);
    EnableFields(page);
    ShowClassValues(page, state);
    RequestRepaint(page.ui);
}

void Activate(PageContext& page, State& state, bool on) {
    MeetState& meet = Meet(page);
    if (!on) {
        meet.info.currentRun = state.arrivalRun;
        meet.currentClass = state.arrivalClass;
        return;
    }
    state.arrivalRun = meet.info.currentRun;
    state.arrivalClass = meet.currentClass;
    meet.info.currentRun = 0;
    LoadPage(page, kButtons, kItems);
    if (meet.info.singleRun != 0) {
        SetVisible(page.widgets, page.ui, kFinalShare, false);
        SetVisible(page.bar, page.ui, kFinalBox, false);
    }
    meet.currentClass = FirstTakingPart(meet);
    EnableFields(page);
    FillLists(page, state);
}

// The class of the row chosen in a list, or nothing.
std::optional<int32_t> ChosenClass(PageContext& page, int32_t listId, bool firstWhenNone) {
    const ListBox* list = FindListBox(page.widgets, listId);
    if (list == nullptr || list->id != listId) return std::nullopt;
    int32_t row = ChosenRow(page.widgets, listId);
    if (row < 0 && firstWhenNone) row = 0;
    if (row < 0 || row >= list->count) return std::nullopt;
    const int32_t slot = RowValue(page.widgets, listId, row);
    if (!IsClassSlot(slot)) return std::nullopt;
    return slot;
}

void AddClass(PageContext& page, State& state) {
    const std::optional<int32_t> slot = ChosenClass(page, kNotTakingPart, false);
    if (!slot) return;
    MeetState& meet = Meet(page);
    meet.classes[static_cast<size_t>(*slot)].inRun[0] = 1;
    meet.currentClass = *slot;
    SaveMeet(page, state);
    EnableFields(page);
    FillLists(page, state);
}

// Out of the meet at once, without a question; with no class left in the
// meet there is nothing to take out.
void RemoveClass(PageContext& page, State& state) {
    const std::optional<int32_t> slot = ChosenClass(page, kTakingPart, true);
    if (!slot) return;
    MeetState& meet = Meet(page);
    ClassRecord& c = meet.classes[static_cast<size_t>(*slot)];
    c.inRun[0] = 0;
    c.inRun[1] = 0;
    meet.currentClass = FirstTakingPart(meet);
    SaveMeet(page, state);
    FillLists(page, state);
}

void ChooseClass(PageContext& page, State& state) {
    const std::optional<int32_t> slot = ChosenClass(page, kTakingPart, false);
    if (!slot) return;
    Meet(page).currentClass = *slot;
    EnableFields(page);
    ShowClassValues(page, state);
    RequestRepaint(page.ui);
}

// Every class entry of the class and of its pair runs in the final as it
// runs in the first run; the other classes' finals stay as they are.
void CopyFinalEntries(MeetState& meet, int32_t slot) {
    const int32_t twin = TwinOfClass(slot);
    for (EquipageRecord& e : meet.equipages) {
        for (ClassEntry& entry : e.entries) {
            if (entry.classSlot == slot || (twin >= 0 && entry.classSlot == twin)) entry.entered[1] = entry.entered[0];
        }
    }
}

void ToggleFinal(PageContext& page, State& state) {
    MeetState& meet = Meet(page);
    ClassRecord* current = Current(page);
    if (current == nullptr) return;
    const int32_t slot = meet.currentClass;
    const uint8_t on = IsPressed(page.bar, kFinalBox) ? 1 : 0;
    current->inRun[1] = on;
    const int32_t twin = TwinOfClass(slot);
    if (IsClassSlot(twin)) meet.classes[static_cast<size_t>(twin)].inRun[1] = on;
    CopyFinalEntries(meet, slot);
    SaveMeet(page, state);
    ShowClassValues(page, state);
    RequestRepaint(page.ui);
}

void ToggleMaxTimeRule(PageContext& page, State& state) {
    ClassRecord* current = Current(page);
    if (current == nullptr) return;
    current->maxTimeOn = IsPressed(page.bar, kMaxTimeRule) ? 1 : 0;
    SaveMeet(page, state);
    ShowClassValues(page, state);
}

void CommitField(PageContext& page, State& state, int32_t id) {
    MeetState& meet = Meet(page);
    ClassRecord* current = Current(page);
    if (current == nullptr) return;
    const std::string text = GetText(page.widgets, id);
    switch (id) {
    case kJudge:
        StoreField(page, kFields, id, *current);
        break;
    case kMaxTimeFactor:
        if (const std::optional<int32_t> value = TypedTime(text)) current->maxTimePercent = *value;
        SetText(page.widgets, page.ui, id, current->maxTimePercent);
        break;
    case kFinalShare: {
        const std::optional<int32_t> value = TypedCount(text);
        // A team class sends all its teams on.
        if (value && !IsTeamClass(meet.currentClass)) {
            current->finalPercent = *value;
            const int32_t twin = TwinOfClass(meet.currentClass);
            if (IsClassSlot(twin)) meet.classes[static_cast<size_t>(twin)].finalPercent = *value;
        }
        SetText(page.widgets, page.ui, id, current->finalPercent);
        break;
    }
    default:
        return;
    }
    SaveMeet(page, state);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    switch (event.type) {
    case kEventListDoubleClick:
        if (event.id == kNotTakingPart) AddClass(page, state);
        break;
    case kEventListDoubleClickAlternate:
        if (event.id == kTakingPart) RemoveClass(page, state);
        break;
    case kEventListPress:
        if (event.id == kTakingPart) ChooseClass(page, state);
        break;
    case kEventButton:
        if (event.id == kMaxTimeRule) ToggleMaxTimeRule(page, state);
        if (event.id == kFinalBox) ToggleFinal(page, state);
        break;
    case kEventFieldCommitted:
        CommitField(page, state, event.id);
        break;
    default:
        break;
    }
}

void Key(PageContext& page, State& state, PageKey key) {
    if (key == PageKey::kDelete) RemoveClass(page, state);
}

// The current class's name over the fields; "Klasse: ?" while the meet has
// no class.
void Paint(PageContext& page, State&) {
    MeetState& meet = Meet(page);
    UiContext& ui = page.ui;
    const int32_t x = ui.grid.columnX[26];
    const int32_t y = ui.grid.rowY[6];
    RestoreBackground(ui, Rect{x, y, 300, 20});
    std::string text;
    if (AnyTakingPart(meet) && IsClassSlot(meet.currentClass)) {
        text = FieldText(meet.classLongName[meet.currentClass]);
    } else {
        text = std::string(LookupLabelText(meet, kClassWord)) + ": ?";
    }
    DrawText(ui.screen, ui.skin.colours.normalText, true, ui.grid.normalFontSize * 4 / 3, x, y, text);
}

}  // namespace

PageFunctions ClassesPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint, .key = Key});
}

}  // namespace kavalto
