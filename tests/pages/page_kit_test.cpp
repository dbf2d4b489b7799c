// The page kit through the real window: a page written with it, used with
// real mouse and key events; handlers that replace the layout from inside
// an event; the field bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "page_harness.h"
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

constexpr int32_t kNameField = 12;
constexpr int32_t kOrganiserField = 16;  // its commit loads the layout again
constexpr int32_t kDateField = 17;       // after the organiser in the tab order
constexpr int32_t kChoice = 5009;        // a pick loads the layout again
constexpr int32_t kList = 5102;          // a double click loads the layout again
constexpr int32_t kOpenButton = 4020;
constexpr int32_t kCheckBox = 4175;

constexpr ButtonTemplate kButtons[] = {
    SideButton(kOpenButton, kPictureOpenFile, kStyleSideTwoLines),
    Separator(),
    PageCheckBox(kCheckBox, 27, 20),
};
constexpr LayoutItem kItems[] = {
    Title(239, 1, 0),
    Label3(241, 1, 4), TextFieldItem(kNameField, 6, 4, 18),
    Label3(242, 1, 7), TextFieldItem(kOrganiserField, 6, 7, 18),
    Label3(243, 1, 10), TextFieldItem(kDateField, 6, 10, 9),
    DropDownItem(kChoice, 6, 13, 6),
    ListBoxItem(kList, 30, 4, 15, 10),
};
constexpr FieldBinding<MeetInfo> kFields[] = {
    Bind<&MeetInfo::meetName>(kNameField),
    Bind<&MeetInfo::organiser>(kOrganiserField),
    Bind<&MeetInfo::meetDate>(kDateField),
};

struct State {
    std::vector<PageEvent> events;
    int32_t loads = 0;
};
State* g_state = nullptr;

void Fill(PageContext& page, State& state) {
    LoadPage(page, kButtons, kItems);
    ++state.loads;
    AddOption(page.widgets, kChoice, "Enkel", 0);
    AddOption(page.widgets, kChoice, "Dobbel", 1);
    for (int32_t row = 0; row < 4; ++row) AddRow(page.widgets, kList, "Klasse " + std::to_string(row), row);
    ShowFields(page, kFields, page.app.meet.info);
}

void Activate(PageContext& page, State& state, bool on) {
    g_state = &state;
    if (on) Fill(page, state);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    if (event.type == kEventEditBegun) return;
    state.events.push_back(event);
    const bool reload = (event.type == kEventFieldCommitted && event.id == kOrganiserField) ||
                        (event.type == kEventOptionPicked && event.id == kChoice) ||
                        (event.type == kEventListDoubleClick && event.id == kList);
    if (event.type == kEventFieldCommitted && StoreField(page, kFields, event.id, page.app.meet.info)) Autosave(page);
    if (reload) Fill(page, state);
}

PageFunctions KitPage() { return MakePage<State>({.activate = Activate, .handle = Handle}); }

class PageKit : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        const PageFunctions page = KitPage();
        OpenProgram(kPageClasses, &page);
        ShowPage(kPageClasses);
        state().events.clear();
    }
    void TearDown() override {
        PageHarness::TearDown();
        g_state = nullptr;
    }
    static State& state() { return *g_state; }

public:
    void PickDouble() { PickOption(kChoice, 1); }
    // Tab would begin the next field on the old layout.
    void TabFromOrganiser() { EnterText(kOrganiserField, "Klubben", Qt::Key_Tab); }
    void DoubleClickSecondRow() { DoubleClickRow(kList, 1); }
    int32_t Count(PageEventType type, int32_t id) const {
        int32_t n = 0;
        for (const PageEvent& e : g_state->events) n += e.type == type && e.id == id ? 1 : 0;
        return n;
    }
};

TEST_F(PageKit, ATypedFieldReachesItsRecordAndTheAutosaveAtOnce) {
    EnterText(kNameField, "Rex");
    EXPECT_STREQ(meet().info.meetName, "Rex");
    EXPECT_STREQ(AutosavedMeet().info.meetName, "Rex");

    // Typed text is kept in the records' code page.
    EnterText(kNameField, "Åsa Ødegård");
    EXPECT_STREQ(meet().info.meetName, "\xC5sa \xD8" "deg\xE5rd");
    EXPECT_STREQ(AutosavedMeet().info.meetName, "\xC5sa \xD8" "deg\xE5rd");
}

// A handler may load the layout again from inside any event: the widget
// that reported has finished with its records by then, and what it would
// have done next on the old layout is dropped.
TEST_F(PageKit, AHandlerThatLoadsTheLayoutAgainLeavesNoWidgetOnStaleRecords) {
    const struct {
        const char* name;
        void (PageKit::*act)();
        PageEventType type;
        int32_t id;
    } cases[] = {
        {"drop-down pick", &PageKit::PickDouble, kEventOptionPicked, kChoice},
        {"text field commit with Tab", &PageKit::TabFromOrganiser, kEventFieldCommitted, kOrganiserField},
        {"list box double click", &PageKit::DoubleClickSecondRow, kEventListDoubleClick, kList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state().events.clear();
        const int32_t loads = state().loads;
        (this->*c.act)();
        EXPECT_EQ(state().loads, loads + 1);
        EXPECT_EQ(Count(c.type, c.id), 1);
        // The new layout stands as loaded: nothing open, nothing being edited.
        EXPECT_EQ(EditingField(widgets()), -1);
        EXPECT_FALSE(DropDownOpen(widgets()));
        EXPECT_EQ(SelectedValue(widgets(), kChoice), 0);
        EXPECT_EQ(ChosenRow(widgets(), kList), -1);
        // And the page goes on working.
        EnterText(kNameField, std::string("etter ") + c.name);
        EXPECT_EQ(std::string(meet().info.meetName), std::string("etter ") + c.name);
    }
    EXPECT_STREQ(meet().info.organiser, "Klubben");
}

TEST_F(PageKit, SideButtonsAndPageButtonsAnswerTheMouse) {
    ClickButton(kOpenButton);
    EXPECT_EQ(Count(kEventButton, kOpenButton), 1);
    EXPECT_FALSE(IsPressed(bar(), kOpenButton));

    ClickButton(kCheckBox);
    EXPECT_TRUE(IsPressed(bar(), kCheckBox));
    ClickButton(kCheckBox);
    EXPECT_FALSE(IsPressed(bar(), kCheckBox));
    EXPECT_EQ(Count(kEventButton, kCheckBox), 2);
}

TEST_F(PageKit, AListBoxRowAndADropDownOptionArePickedWithTheMouse) {
    ClickRow(kList, 2);
    EXPECT_EQ(ChosenRow(widgets(), kList), 2);
    EXPECT_EQ(Count(kEventListPress, kList), 1);
    // Picking reloads the layout, so the pick itself is what the page heard.
    PickOption(kChoice, 1);
    ASSERT_FALSE(state().events.empty());
    EXPECT_EQ(state().events.back(), (PageEvent{kEventOptionPicked, kChoice, 1}));
}

// The bindings copy within the record's field and read it to its end even
// when a file left it unterminated.
TEST(FieldBindings, CopiesAreBoundedAndReadsStopAtTheFieldsEnd) {
    const struct {
        const char* name;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"fits", "Rex", "Rex"},
        {"empty", "", ""},
        {"exactly the room", std::string(99, 'a'), std::string(99, 'a')},
        {"too long", std::string(150, 'b'), std::string(99, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeetInfo info{};
        StoreBoundText(kFields[0].text(info), c.typed);
        EXPECT_EQ(BoundText(kFields[0].text(info)), c.stored);
        EXPECT_EQ(info.meetName[99], '\0');
    }
    MeetInfo unterminated{};
    std::fill(std::begin(unterminated.organiser), std::end(unterminated.organiser), 'x');
    EXPECT_EQ(BoundText(kFields[1].text(unterminated)), std::string(100, 'x'));
}

}  // namespace
}  // namespace kavalto
