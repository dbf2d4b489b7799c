// Drop-downs: opening, picking, closing and what they report.
#include <functional>

#include <string>

#include "ui/text_drawing.h"
#include "widget_fixture.h"

namespace kavalto {
namespace {

using test::Ev;
using test::Item;

constexpr int32_t kRun = 257;      // "Velg Løp"
constexpr int32_t kJudge = 272;    // a text field
constexpr int32_t kType = 13;      // a value box under the open list

// Three widgets: the run drop-down at the top, a text field well below it, and a value box placed
// inside the area the open list covers, so tests can check what the list hides and what it takes.
// The drop-down starts with three options whose values are 0, 10 and 20.
struct DropDowns : test::WidgetFixture {
    DropDowns() {
        Load({Item(kRun, kItemDropDown, 20, 10, 8, 2), Item(kJudge, kItemTextField, 20, 30),
              Item(kType, kItemValueBox, 20, 13, 9, 2)});
        // Each option has a value as well as a text. SelectedValue reports the value, not the
        // index, so picking index 2 reads back as 20.
        AddOption(set, kRun, "Kvalifisering", 0);
        AddOption(set, kRun, "Hopp Finale", 10);
        AddOption(set, kRun, "Agility Finale", 20);
    }
    Rect Box() { return RectOf(kRun); }
    // Clicks the box's centre, requires the list to open, then clears what was recorded, so each
    // test sees only the effects of its own later steps. An ASSERT in this void helper returns
    // only from the helper, and the calling test carries on.
    void Open() {
        const Rect b = Box();
        ASSERT_TRUE(Click(b.x + b.width / 2, b.y + b.height / 2));
        ASSERT_TRUE(DropDownOpen(set));
        Clear();
    }
    // The middle of an option's line in the open list.
    std::pair<int32_t, int32_t> OptionPoint(int32_t option) {
        const DropDown& d = *FindDropDown(set, kRun);
        const Rect list = OptionListRect(set, f.ui, d);
        // x is the list's horizontal middle. y adds half an option height to that option's top, so
        // the point falls inside the option's own line.
        return {list.x + list.width / 2, OptionY(set, f.ui, d, option) + static_cast<int32_t>(OptionHeight(f.ui)) / 2};
    }
};

// Opening alone reports no event. The list starts one grid column right of the box's left edge and
// directly under the box. The rectangles shown together equal the whole drop-down area, box and
// list.
TEST_F(DropDowns, APressOnTheBoxOpensTheListOverWhatLiesBelow) {
    const Rect b = Box();
    EXPECT_EQ(MoveTo(b.x + 4, b.y + 4), WidgetCursor::Hand);
    EXPECT_TRUE(Click(b.x + 4, b.y + 4));
    EXPECT_TRUE(DropDownOpen(set));
    EXPECT_TRUE(f.events.empty());
    const Rect list = OptionListRect(set, f.ui, *FindDropDown(set, kRun));
    EXPECT_EQ(list.x, b.x + static_cast<int32_t>(f.ui.grid.columnWidth));
    EXPECT_EQ(list.y, b.y + b.height);
    ASSERT_FALSE(f.presented.empty());
    EXPECT_EQ(test::Covering(f.presented), DropDownArea(set, f.ui, *FindDropDown(set, kRun)));
}

// The hover sets the hovered index before the press. The press reports index 2, selects value 20,
// closes the list and asks for a single repaint.
TEST_F(DropDowns, PickingAnEnabledOptionSelectsItReportsItAndCloses) {
    Open();
    const auto [x, y] = OptionPoint(2);
    EXPECT_EQ(MoveTo(x, y), WidgetCursor::Hand);
    EXPECT_EQ(FindDropDown(set, kRun)->hovered, 2);
    EXPECT_TRUE(PressWidgets(set, f.ui, x, y, false));
    EXPECT_EQ(f.events, std::vector<PageEvent>{Ev(kEventOptionPicked, kRun, 2)});
    EXPECT_EQ(SelectedValue(set, kRun), 20);
    EXPECT_FALSE(DropDownOpen(set));
    EXPECT_EQ(f.repaints, 1);
}

// Option 1 is disabled, so pressing it must behave like pressing empty space.
TEST_F(DropDowns, APressThatPicksNothingClosesWithoutAnEvent) {
    SetOptionEnabled(set, kRun, 1, false);
    const auto disabledOption = [&] { return OptionPoint(1); };
    // A point far from every widget.
    const auto outside = [&] { return std::pair<int32_t, int32_t>{700, 580}; };
    // Level with option 2 but 5 pixels past the list's right edge.
    const auto rightOfTheList = [&] {
        const auto [x, y] = OptionPoint(2);
        const Rect list = OptionListRect(set, f.ui, *FindDropDown(set, kRun));
        return std::pair<int32_t, int32_t>{list.x + list.width + 5, y};
    };
    // Inside the text field, which lies below the open list.
    const auto onTheField = [&] {
        const Rect r = FieldRectOf(kJudge);
        return std::pair<int32_t, int32_t>{r.x + 5, r.y + 5};
    };
    using Where = std::function<std::pair<int32_t, int32_t>()>;
    // The points are lambdas, so each one is computed after that pass's Open, from the list as it
    // is then placed.
    for (const Where& where : {Where(disabledOption), Where(outside), Where(rightOfTheList), Where(onTheField)}) {
        Open();
        const auto [x, y] = where();
        // The open list takes the press even though nothing is picked.
        EXPECT_TRUE(Click(x, y)) << x << ", " << y;
        EXPECT_TRUE(f.events.empty()) << x << ", " << y;
        EXPECT_FALSE(DropDownOpen(set));
        // 0 is the value of option 0, the selection the drop-down starts with.
        EXPECT_EQ(SelectedValue(set, kRun), 0);
        // The press on the text field did not begin an edit.
        EXPECT_EQ(EditingField(set), -1) << "the press only closed the list";
    }
}

// An open list claims the mouse: the field gets neither a cursor nor hover state.
TEST_F(DropDowns, WhileOpenTextFieldsDoNotHover) {
    Open();
    const Rect r = FieldRectOf(kJudge);
    EXPECT_EQ(MoveTo(r.x + 5, r.y + 5), WidgetCursor::NotClaimed);
    EXPECT_EQ(Field(kJudge).hover, 0);
}

// Opening keeps the typed text and leaves no field in editing.
TEST_F(DropDowns, OpeningEndsTheEditInProgress) {
    ClickField(kJudge);
    Type("Hansen");
    Clear();
    Open();
    EXPECT_EQ(GetText(set, kJudge), "Hansen");
    EXPECT_EQ(EditingField(set), -1);
    EXPECT_EQ(VisibleBoxes(), 0);
}

// Even with nothing typed, opening commits the edited field, and that commit is the only event the
// press produces.
TEST_F(DropDowns, OpeningEndsTheEditInProgressWithItsCommit) {
    ClickField(kJudge);
    Clear();
    const Rect b = Box();
    Click(b.x + 4, b.y + 4);
    EXPECT_EQ(f.events, std::vector<PageEvent>{Ev(kEventFieldCommitted, kJudge)});
}

// The disabled case runs first. The empty case re-enables the drop-down and removes its options.
// An enabled but empty drop-down still shows the hand cursor yet does not take the press; a
// disabled one claims neither.
TEST_F(DropDowns, ADisabledOrEmptyDropDownDoesNotOpen) {
    for (const bool empty : {false, true}) {
        if (empty) {
            SetEnabled(set, f.ui, kRun, true);
            ClearOptions(set, kRun);
        } else {
            SetEnabled(set, f.ui, kRun, false);
        }
        const Rect b = Box();
        EXPECT_EQ(MoveTo(b.x + 4, b.y + 4), empty ? WidgetCursor::Hand : WidgetCursor::NotClaimed);
        EXPECT_FALSE(PressWidgets(set, f.ui, b.x + 4, b.y + 4, false));
        EXPECT_FALSE(DropDownOpen(set));
    }
}

// Each pass opens the list again and ends by restoring enabled and visible state, so the next pass
// can open it. Closing through either setter asks for exactly one repaint.
TEST_F(DropDowns, DisablingOrHidingAnOpenDropDownClosesIt) {
    for (const bool hide : {false, true}) {
        Open();
        if (hide) {
            SetVisible(set, f.ui, kRun, false);
        } else {
            SetEnabled(set, f.ui, kRun, false);
        }
        EXPECT_FALSE(DropDownOpen(set));
        EXPECT_EQ(f.repaints, 1);
        SetEnabled(set, f.ui, kRun, true);
        SetVisible(set, f.ui, kRun, true);
    }
}

// After clearing, the selected value reads 0. Of 35 added options only the first 30 are kept.
// Selecting a value that no option holds falls back to the first option, value 100. The selection
// change shows the drop-down's area last.
TEST_F(DropDowns, OptionsAreKeptUpToThirtyAndSelectedByValue) {
    ClearOptions(set, kRun);
    EXPECT_EQ(SelectedValue(set, kRun), 0);
    for (int32_t k = 0; k < 35; ++k) AddOption(set, kRun, "x", 100 + k);
    EXPECT_EQ(FindDropDown(set, kRun)->count, 30);
    SelectValue(set, f.ui, kRun, 105);
    EXPECT_EQ(SelectedValue(set, kRun), 105);
    SelectValue(set, f.ui, kRun, 7);
    EXPECT_EQ(SelectedValue(set, kRun), 100) << "no option has the value: the first";
    ASSERT_FALSE(f.presented.empty());
    EXPECT_EQ(f.presented.back(), DropDownArea(set, f.ui, *FindDropDown(set, kRun)));
}

// The sampled pixel, 40 right of option 0's middle and 2 below it, lies in the list over the value
// box. Redrawing the value box must leave that pixel unchanged and show one rectangle overlapping
// the list.
TEST_F(DropDowns, AWidgetRedrawnUnderTheOpenListLeavesTheListOnTop) {
    Open();
    const auto [x, y] = OptionPoint(0);
    const Colour before = PixelAt(f.ui.screen, x + 40, y + 2);
    SetValueBoxText(set, kType, "VHX stevne");
    DrawValueBox(set, f.ui, kType);
    EXPECT_EQ(PixelAt(f.ui.screen, x + 40, y + 2), before);
    ASSERT_EQ(f.presented.size(), 1u);
    EXPECT_TRUE(Overlap(f.presented[0], OptionListRect(set, f.ui, *FindDropDown(set, kRun))));
}

TEST_F(DropDowns, AnOpenListOfAnotherDropDownTakesThePressFirst) {
    // The second drop-down opens; a press on the first one's box only closes it.
    Load({Item(5005, kItemDropDown, 20, 5, 8, 2), Item(kRun, kItemDropDown, 20, 10, 8, 2)});
    // 5005 is the first drop-down; Open() opens kRun, the second.
    AddOption(set, 5005, "Tispe", 0);
    AddOption(set, kRun, "Kvalifisering", 0);
    Open();
    const Rect first = RectOf(5005);
    // The open list of kRun takes this press, so it only closes kRun and 5005 stays shut.
    EXPECT_TRUE(Click(first.x + 4, first.y + 4));
    EXPECT_FALSE(DropDownOpen(set));
    EXPECT_EQ(FindDropDown(set, 5005)->open, 0);
}

// The open list is as wide as its widest option, never narrower than the
// box: a long class name is not cut at the list's edge.
TEST_F(DropDowns, TheOpenListIsAsWideAsItsWidestOption) {
    const Rect box = Box();
    const DropDown& d = *FindDropDown(set, kRun);
    // Before the long option is added, the list is as wide as the box.
    EXPECT_EQ(OptionListRect(set, f.ui, d).width, box.width) << "short options: the box's width";
    const std::string longest = "Agility Medium \xC5pen";
    AddOption(set, kRun, longest, 30);
    const int32_t size = f.ui.grid.normalFontSize;
    // The 15 is the 5-pixel inset plus the 10-pixel cut, so the list has to grow beyond the box.
    ASSERT_GT(TextWidth(true, size, longest) + 15, box.width) << "the name must be wider than the box";
    const Rect list = OptionListRect(set, f.ui, d);
    // Options are drawn 5 pixels in and cut 10 pixels before the list's edge.
    EXPECT_GE(list.width, 5 + TextWidth(true, size, longest) + 10);
    // The widened list still ends inside the client area.
    EXPECT_LE(list.x + list.width, f.ui.grid.clientWidth);
}

}  // namespace
}  // namespace kavalto
