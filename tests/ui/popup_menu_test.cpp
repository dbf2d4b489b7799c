/*
 * Tests the popup menu shown beside a side button. OpenPopup builds the menu in f.bar.popup: its
 * title, its entries plus an appended cancel entry, and its position and size. While the menu is
 * open, TrackHover and Press pass the pointer to it, and DrawPopup paints it. OpenClassMenu fills
 * the same menu from the classes of the meet. The fixture loads the navigation buttons, then the
 * page buttons, then stacks the side buttons, so ButtonRect gives the anchor positions the layout
 * checks are derived from.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/text_tables.h"
#include "pixel_helpers.h"
#include "ui/button_geometry.h"
#include "ui/class_menu.h"
#include "ui/navigation_buttons.h"
#include "ui/popup_menu.h"
#include "ui/text_drawing.h"
#include "ui_fixture.h"

namespace kavalto {
namespace {

// Id of the stacked side button the menu opens beside; choice events carry it as their source.
constexpr int32_t kMenuButton = 4010;

struct PopupFixture : ::testing::Test {
    test::UiFixture f{1024, 700};

    // Loading must come before StackSideButtons, because stacking places the buttons already
    // present in the bar.
    void SetUp() override {
        LoadNavigationButtons(f.bar);
        const Button page[] = {
            Button{kPlaceStackedMenu, kStyleSideTwoLines, 0, 1, kKindPush, 2, 0, 1, 0, 0, 1, kMenuButton},
            Button{kPlaceFixed, kStyleSide, 0, 1, kKindPush, 2, 640, 1, 0, 0, 1, 4067},
        };
        // The count passed must match the length of the page array.
        LoadPageButtons(f.bar, page, 2);
        StackSideButtons(f.bar, f.ui);
    }
    int32_t Small() const { return f.ui.grid.smallFontSize; }
    // The menu top is derived from this y of the anchor button's rectangle.
    int32_t AnchorY(int32_t id) { return ButtonRect(f.bar, f.ui, FindButton(f.bar, id)).y; }
    // The middle of an entry's line.
    int32_t EntryY(int32_t i) { return f.bar.popup.entries[static_cast<size_t>(i)].y + (Small() + 5) / 2; }
};

// OpenPopup appends the cancel entry after these two, so a menu opened from them has count 3 and
// the cancel entry at index 2.
const PopupEntry kTwoEntries[] = {{478, 0, 0, 1}, {477, 0, 0, 1}};

// Worked example, taking Small() as 12 and the anchor y as A: top is A-10, the entries sit at
// top+27, top+45 and top+63, and the height is 63+12+20 = 95.
TEST_F(PopupFixture, OpensBesideItsButtonWithAvbrytLast) {
    // Reset so that exactly one repaint is attributed to opening the menu.
    f.repaints = 0;
    ASSERT_TRUE(OpenPopup(f.bar, f.ui, kMenuButton, "Velg stevne form", kTwoEntries, 2));
    const PopupMenu& menu = f.bar.popup;
    EXPECT_TRUE(menu.open);
    EXPECT_STREQ(menu.title, "Velg stevne form");
    ASSERT_EQ(menu.count, 3);
    EXPECT_EQ(menu.entries[2].code, kCancelText);
    EXPECT_EQ(menu.top, AnchorY(kMenuButton) - 10);
    EXPECT_EQ(menu.entries[0].y, menu.top + Small() + 15);
    EXPECT_EQ(menu.entries[1].y, menu.entries[0].y + Small() + 6);
    EXPECT_EQ(menu.height, menu.entries[2].y + Small() - menu.top + 20);
    EXPECT_EQ(menu.left, 0);
    EXPECT_EQ(menu.width, 150);
    // Opening the menu clears the bar's hovered button.
    EXPECT_EQ(f.bar.hovered, kNoButton);
    EXPECT_EQ(f.repaints, 1);
}

// No loaded button has id 4999, so OpenPopup returns false and the menu stays closed.
TEST_F(PopupFixture, NoButtonWithTheIdNoMenu) {
    EXPECT_FALSE(OpenPopup(f.bar, f.ui, 4999, "x", kTwoEntries, 2));
    EXPECT_FALSE(f.bar.popup.open);
}

// The first open expects the top held at 48+6. The second opens beside button 4067, and its menu
// must end 10 pixels above the 700-pixel bottom. In that moved menu the spacing tightens to
// Small()+10 for the first entry and Small()+5 per step.
TEST_F(PopupFixture, NeverAboveTheBodyTopAndLowMenusMoveUp) {
    f.bar.buttons[static_cast<size_t>(FindButton(f.bar, kMenuButton))].row = 20;
    f.bar.buttons[static_cast<size_t>(FindButton(f.bar, kMenuButton))].placement = kPlaceFixed;
    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    EXPECT_EQ(f.bar.popup.top, 48 + 6);

    OpenPopup(f.bar, f.ui, 4067, "t", kTwoEntries, 2);
    const PopupMenu& menu = f.bar.popup;
    EXPECT_EQ(menu.top + menu.height, 700 - 10);
    EXPECT_EQ(menu.entries[0].y, menu.top + Small() + 10);
    EXPECT_EQ(menu.entries[1].y, menu.entries[0].y + Small() + 5);
}

// Hovering the second line sets popup.hovered to 1. The press sends one kEventPopupChoice with the
// anchor id and the entry code 477, then closes the menu.
TEST_F(PopupFixture, ClickOnAnEntrySendsItsCodeAndCloses) {
    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    EXPECT_TRUE(TrackHover(f.bar, f.ui, 50, EntryY(1)));
    EXPECT_EQ(f.bar.popup.hovered, 1);
    EXPECT_TRUE(Press(f.bar, f.ui, 50, EntryY(1)));
    EXPECT_FALSE(f.bar.popup.open);
    EXPECT_EQ(f.events, (std::vector<PageEvent>{{kEventPopupChoice, kMenuButton, 477}}));
}

// The menu closes without an event in three cases. Pressing the cancel entry returns true. A
// disabled entry and a press outside both return false.
TEST_F(PopupFixture, AvbrytDisabledEntriesAndOutsideCloseWithoutAnEvent) {
    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    EXPECT_TRUE(Press(f.bar, f.ui, 50, EntryY(2)));  // "Avbryt"
    EXPECT_FALSE(f.bar.popup.open);

    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    f.bar.popup.entries[0].enabled = 0;  // a page may disable an entry after opening
    EXPECT_FALSE(Press(f.bar, f.ui, 50, EntryY(0)));
    EXPECT_FALSE(f.bar.popup.open);

    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    f.repaints = 0;
    // The point (600, 300) lies right of the menu, which spans x 0 to 150, so the press only
    // closes it, with one repaint.
    EXPECT_FALSE(Press(f.bar, f.ui, 600, 300));
    EXPECT_FALSE(f.bar.popup.open);
    EXPECT_EQ(f.repaints, 1);
    EXPECT_TRUE(f.events.empty());
}

// While the menu is open, a hover over a navigation tab is not claimed and no bar button becomes
// hovered.
TEST_F(PopupFixture, WhileOpenTheButtonsAreNotHovered) {
    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    const Rect r = ButtonRect(f.bar, f.ui, 0);  // a navigation tab, outside the menu
    EXPECT_FALSE(TrackHover(f.bar, f.ui, r.x + 5, r.y + 5));
    EXPECT_EQ(f.bar.hovered, kNoButton);
}

// Forty entries are cut so the count is kMaxPopupEntries with the cancel entry at index 29,
// keeping 29 of the given entries. The title is cut to 50 characters.
TEST_F(PopupFixture, AtMostTwentyNineEntriesAndAvbryt) {
    std::vector<PopupEntry> many(40, PopupEntry{478, 0, 0, 1});
    OpenPopup(f.bar, f.ui, kMenuButton, "a title longer than fifty characters is cut to fifty", many.data(), 40);
    EXPECT_EQ(f.bar.popup.count, kMaxPopupEntries);
    EXPECT_EQ(f.bar.popup.entries[29].code, kCancelText);
    EXPECT_EQ(std::strlen(f.bar.popup.title), 50u);
}

// The frame has a black top row and a white row under it. Near the bottom-right corner, inside the
// frame, the fill is the skin's work colour.
TEST_F(PopupFixture, DrawnInTheWorkColourWithAFrame) {
    OpenPopup(f.bar, f.ui, kMenuButton, "t", kTwoEntries, 2);
    DrawPopup(f.bar, f.ui);
    const PopupMenu& menu = f.bar.popup;
    EXPECT_EQ(PixelAt(f.ui.screen, 75, menu.top), (Colour{0, 0, 0}));
    EXPECT_EQ(PixelAt(f.ui.screen, 75, menu.top + 1), (Colour{255, 255, 255}));
    EXPECT_EQ(PixelAt(f.ui.screen, 147, menu.top + menu.height - 3), f.ui.skin.colours.work);
}

// Which classes "Hvilken Klasse?" offers.
struct ClassMenuCase {
    const char* name;
    int32_t run;
    uint8_t agilityFinal;
    bool pairsOnly, individualOnly, teamOnly;
    std::vector<int32_t> slots;
};

// Which classes are offered depends on the run, on the agility-final flag and on the filters. For
// example, the second run drops slot 12 for a hopp final and drops 0 and 5 for an agility final.
TEST_F(PopupFixture, ClassMenuOffersTheClassesOfTheRun) {
    // In the first run: Hopp 0 with its pair 12, Hopp 5 alone, team 24;
    // in the second: 12 and 5 and 24 (in both runs) and 25 (second only).
    MeetState& meet = f.meet;
    for (int32_t slot : {0, 12, 5, 24}) meet.classes[static_cast<size_t>(slot)].inRun[0] = 1;
    // These are marked out of order, yet every expected list is ascending, so menu order follows
    // the slot index and not the marking order.
    for (int32_t slot : {12, 0, 5, 24, 25}) meet.classes[static_cast<size_t>(slot)].inRun[1] = 1;
    const ClassMenuCase cases[] = {
        {"first run, all", 0, 0, false, false, false, {0, 5, 12, 24}},
        {"individual only", 0, 0, false, true, false, {0, 5, 12}},
        {"team only", 0, 0, false, false, true, {24}},
        {"pairs in the first run", 0, 0, true, false, false, {0, 12}},
        {"second run, hopp final", 1, 0, false, false, false, {0, 5, 24, 25}},
        {"second run, agility final", 1, 1, false, false, false, {12, 24, 25}},
        {"pairs in the second run", 1, 0, true, false, false, {0, 24}},
    };
    for (const ClassMenuCase& c : cases) {
        meet.info.currentRun = c.run;
        meet.info.agilityFinal = c.agilityFinal;
        // Resets the open flag so each case starts from a closed menu.
        f.bar.popup.open = false;
        ASSERT_TRUE(OpenClassMenu(f.bar, f.ui, kMenuButton, c.pairsOnly, c.individualOnly, c.teamOnly)) << c.name;
        std::vector<int32_t> slots;
        // Stopping at count-1 skips the appended cancel entry, and subtracting kClassCodeBase
        // turns each code back into a slot.
        for (int32_t i = 0; i + 1 < f.bar.popup.count; ++i) {
            slots.push_back(f.bar.popup.entries[static_cast<size_t>(i)].code - kClassCodeBase);
        }
        EXPECT_EQ(slots, c.slots) << c.name;
        EXPECT_STREQ(f.bar.popup.title, "Hvilken Klasse?");
    }
}

// Only slot 3 is in the run and the team filter is on; no class passes, so the menu does not open.
TEST_F(PopupFixture, ClassMenuWithNoClassDoesNotOpen) {
    f.meet.classes[3].inRun[0] = 1;
    f.meet.info.currentRun = 0;
    EXPECT_FALSE(OpenClassMenu(f.bar, f.ui, kMenuButton, false, false, true));
    EXPECT_FALSE(f.bar.popup.open);
}

// A class entry's code is kClassCodeBase plus its slot, and pressing that entry sends the code
// unchanged.
TEST_F(PopupFixture, ChoosingAClassSendsItsCode) {
    f.meet.classes[20].inRun[0] = 1;
    f.meet.info.currentRun = 0;
    ASSERT_TRUE(OpenClassMenu(f.bar, f.ui, kMenuButton, false, false, false));
    Press(f.bar, f.ui, 50, EntryY(0));
    EXPECT_EQ(f.events, (std::vector<PageEvent>{{kEventPopupChoice, kMenuButton, kClassCodeBase + 20}}));
}

// The class menu is as wide as its longest class name: every entry and the
// title end inside the frame, at the window sizes the program runs at.
TEST(PopupWidth, EveryEntryOfTheClassMenuFitsInside) {
    // Each window width gets its own fixture, because the menu width and the fonts follow the
    // window size.
    for (const int32_t width : {960, 1024, 1280}) {
        SCOPED_TRACE(width);
        test::UiFixture f{width, 700};
        LoadNavigationButtons(f.bar);
        const Button page[] = {
            Button{kPlaceStackedMenu, kStyleSideTwoLines, 0, 1, kKindPush, 2, 0, 1, 0, 0, 1, kMenuButton},
        };
        LoadPageButtons(f.bar, page, 1);
        StackSideButtons(f.bar, f.ui);
        // Marking every class in run 0 fills the menu up to its entry limit, so the widest names
        // are present.
        for (ClassRecord& c : f.meet.classes) c.inRun[0] = 1;
        ASSERT_TRUE(OpenClassMenu(f.bar, f.ui, kMenuButton, false, false, false));
        const PopupMenu& menu = f.bar.popup;
        // The entries are measured at the small font plus 2.
        const int32_t font = f.ui.grid.smallFontSize + 2;
        bool longest = false;
        for (int32_t i = 0; i < menu.count; ++i) {
            const std::string text = LookupListText(f.meet, menu.entries[static_cast<size_t>(i)].code);
            // Checks that the longest class name is actually among the entries, so the width check
            // covers the worst case.
            longest = longest || text == "Agility Medium \xC5pen";
            // Entries are drawn from x 10 and cut 3 pixels before the edge.
            EXPECT_LE(10 + TextWidth(true, font, text), menu.width - 3) << text;
        }
        EXPECT_TRUE(longest);
        // The title is drawn from x 5 and must end 2 pixels before the frame edge.
        EXPECT_LE(5 + TextWidth(true, font, menu.title), menu.width - 2);
    }
}

}  // namespace
}  // namespace kavalto
