// The class page with real mouse and key events: classes into and out of
// the meet, the judge, the maximum-time rule and its factor, the final of a
// pair of classes and of a team class, the run and class of the arrival
// kept, and the header line.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "ui/text_drawing.h"

namespace kavalto {
namespace {

constexpr int32_t kNotTakingPart = 5100;
constexpr int32_t kTakingPart = 5102;
constexpr int32_t kJudge = 51;
constexpr int32_t kFactor = 258;
constexpr int32_t kShare = 277;
constexpr int32_t kMaxTimeRule = 4175;
constexpr int32_t kFinalBox = 4181;

constexpr int kHoppSmall1 = 0;
constexpr int kHoppMedium2 = 5;
constexpr int kAgilitySmall1 = 12;
constexpr int kAgilityMedium2 = 17;
constexpr int kTeamSmall = 24;

class ClassesPage : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
        meet().info.singleRun = 0;
    }

    void TakePart(std::initializer_list<int> classSlots) {
        for (const int slot : classSlots) meet().classes[static_cast<size_t>(slot)].inRun[0] = 1;
    }
    // The row of a list that holds the class.
    int32_t RowOf(int32_t listId, int slot) {
        const ListBox& list = *FindListBox(widgets(), listId);
        for (int32_t row = 0; row < list.count; ++row) {
            if (list.rows[static_cast<size_t>(row)].value == slot) return row;
        }
        ADD_FAILURE() << "class " << slot << " not in list " << listId;
        return 0;
    }
    void AddByDoubleClick(int slot) { DoubleClickRow(kNotTakingPart, RowOf(kNotTakingPart, slot)); }
    void Choose(int slot) { ClickRow(kTakingPart, RowOf(kTakingPart, slot)); }

    bool ItemEnabled(int32_t id) const {
        const int32_t index = ItemIndex(id);
        return index >= 0 && widgets().items[static_cast<size_t>(index)].enabled != 0;
    }
    bool ItemShown(int32_t id) const {
        const int32_t index = ItemIndex(id);
        return index >= 0 && widgets().items[static_cast<size_t>(index)].visible != 0;
    }
    const Button& ButtonOf(int32_t id) const { return bar().buttons[static_cast<size_t>(FindButton(bar(), id))]; }
    std::string TextOf(int32_t id) { return GetText(widgets(), id); }
    const ClassRecord& Class(int slot) const { return meet().classes[static_cast<size_t>(slot)]; }
    const ClassRecord& Saved(int slot) const { return saved.classes[static_cast<size_t>(slot)]; }
    void ReadAutosave() { saved = AutosavedMeet(); }

    // The header strip as the page must have drawn it.
    bool HeaderReads(const std::string& text) const {
        const int32_t x = ui().grid.columnX[26];
        const int32_t y = ui().grid.rowY[6];
        Surface expected = ui().background;
        DrawText(expected, ui().skin.colours.normalText, true, ui().grid.normalFontSize * 4 / 3, x, y, text);
        for (int32_t dy = 0; dy < 20; ++dy) {
            for (int32_t dx = 0; dx < 300; ++dx) {
                if (PixelAt(Screen(), x + dx, y + dy) != PixelAt(expected, x + dx, y + dy)) return false;
            }
        }
        return true;
    }

    MeetState saved;
};

TEST_F(ClassesPage, WithNoClassTakingPartEverythingIsDisabledAndTheHeaderAsksForAClass) {
    ShowPage(2);
    EXPECT_EQ(FindListBox(widgets(), kTakingPart)->count, 0);
    EXPECT_EQ(FindListBox(widgets(), kNotTakingPart)->count, kClassCount);
    for (const int32_t id : {272, kJudge, kFactor, kShare}) EXPECT_FALSE(ItemEnabled(id)) << id;
    for (const int32_t id : {kMaxTimeRule, kFinalBox}) EXPECT_EQ(ButtonOf(id).enabled, 0) << id;
    EXPECT_TRUE(HeaderReads("Klasse: ?"));

    // Delete with nothing in the meet does nothing.
    PressKey(Qt::Key_Delete);
    for (const ClassRecord& c : meet().classes) EXPECT_EQ(c.inRun[0], 0);

    AddByDoubleClick(kAgilityMedium2);
    EXPECT_TRUE(ItemEnabled(kJudge));
    EXPECT_TRUE(HeaderReads(meet().classLongName[kAgilityMedium2]));
}

TEST_F(ClassesPage, DoubleClicksAndTheDeleteKeyMoveClassesInAndOutOfTheMeet) {
    ShowPage(2);
    AddByDoubleClick(kAgilitySmall1);
    AddByDoubleClick(kHoppMedium2);
    AddByDoubleClick(kTeamSmall);
    ReadAutosave();
    for (const int slot : {kAgilitySmall1, kHoppMedium2, kTeamSmall}) {
        EXPECT_EQ(Class(slot).inRun[0], 1) << slot;
        EXPECT_EQ(Saved(slot).inRun[0], 1) << slot;
    }
    EXPECT_EQ(meet().currentClass, kTeamSmall) << "the class added last is shown";
    EXPECT_EQ(FindListBox(widgets(), kTakingPart)->count, 3);
    EXPECT_EQ(FindListBox(widgets(), kNotTakingPart)->count, kClassCount - 3);

    // A class with a final leaves both runs.
    meet().classes[kHoppMedium2].inRun[1] = 1;
    DoubleClickRow(kTakingPart, RowOf(kTakingPart, kHoppMedium2));
    ReadAutosave();
    EXPECT_EQ(Class(kHoppMedium2).inRun[0], 0);
    EXPECT_EQ(Class(kHoppMedium2).inRun[1], 0);
    EXPECT_EQ(Saved(kHoppMedium2).inRun[0], 0);
    EXPECT_EQ(meet().currentClass, kAgilitySmall1) << "the first class still taking part";

    // Delete takes the row last chosen; with none chosen since, row 0.
    Choose(kTeamSmall);
    EXPECT_EQ(meet().currentClass, kTeamSmall);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(Class(kTeamSmall).inRun[0], 0);
    EXPECT_EQ(Class(kAgilitySmall1).inRun[0], 1);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(Class(kAgilitySmall1).inRun[0], 0);
    EXPECT_EQ(AutosavedMeet().classes[kAgilitySmall1].inRun[0], 0);
    EXPECT_EQ(meet().currentClass, 0);
    EXPECT_FALSE(ItemEnabled(kJudge));
}

TEST_F(ClassesPage, ThePageWorksOnTheFirstRunAndGivesBackTheRunAndClassOfTheArrival) {
    TakePart({kAgilitySmall1, kHoppSmall1});
    meet().info.currentRun = 1;
    meet().info.agilityFinal = 1;
    meet().currentClass = kAgilitySmall1;
    ShowPage(2);
    EXPECT_EQ(meet().info.currentRun, 0);
    EXPECT_EQ(meet().currentClass, kHoppSmall1) << "the first class taking part";
    EnterText(kJudge, "Kari Nordmann");
    EXPECT_STREQ(Class(kHoppSmall1).judge, "Kari Nordmann");
    ReadAutosave();
    EXPECT_STREQ(Saved(kHoppSmall1).judge, "Kari Nordmann");
    EXPECT_EQ(saved.info.currentRun, 1) << "the autosave keeps the run held elsewhere";

    ShowPage(1);
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);
    EXPECT_EQ(AutosavedMeet().info.currentRun, 1);
}

TEST_F(ClassesPage, TheMaximumTimeFactorIsATimeOfTheStandardTime) {
    TakePart({kAgilityMedium2});
    ShowPage(2);
    EXPECT_FALSE(ItemEnabled(kFactor)) << "no maximum-time rule yet";
    EXPECT_EQ(TextOf(kFactor), "2.00");
    ClickButton(kMaxTimeRule);
    EXPECT_EQ(Class(kAgilityMedium2).maxTimeOn, 1);
    EXPECT_EQ(AutosavedMeet().classes[kAgilityMedium2].maxTimeOn, 1);
    EXPECT_TRUE(ItemEnabled(kFactor));

    const struct {
        const char* typed;
        int32_t stored;
        const char* shown;
    } cases[] = {
        {"2,5", 250, "2.50"},
        {"2.5", 250, "2.50"},
        {"3", 300, "3.00"},
        {"1,75", 175, "1.75"},
        {"-2", 175, "1.75"},            // negative: refused, the stored value shown again
        {"99999999999", 175, "1.75"},   // beyond 32 bits: refused
        {"21474836,47", 2147483647, "21474836.47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EnterText(kFactor, c.typed);
        EXPECT_EQ(Class(kAgilityMedium2).maxTimePercent, c.stored);
        EXPECT_EQ(AutosavedMeet().classes[kAgilityMedium2].maxTimePercent, c.stored);
        EXPECT_EQ(TextOf(kFactor), c.shown);
    }

    ClickButton(kMaxTimeRule);
    EXPECT_EQ(Class(kAgilityMedium2).maxTimeOn, 0);
    EXPECT_FALSE(ItemEnabled(kFactor));
}

// A final runs in both classes of a pair (same size and level) or in a team
// class; the share is the pair's.
TEST_F(ClassesPage, TheFinalIsForBothClassesOfAPairThatTakePart) {
    TakePart({kAgilitySmall1, kHoppSmall1, kAgilityMedium2, kHoppMedium2});
    const int a = test::AddEquipage(meet(), "Tass");
    test::Enter(meet(), a, kAgilitySmall1);
    test::Enter(meet(), a, kHoppSmall1);
    const int b = test::AddEquipage(meet(), "Bamse", 1);
    test::Enter(meet(), b, kAgilityMedium2);
    // An edited final elsewhere: entered in the first run, left out of the final.
    meet().classes[kAgilityMedium2].inRun[1] = 1;
    meet().classes[kHoppMedium2].inRun[1] = 1;
    ShowPage(2);
    ASSERT_EQ(meet().currentClass, kHoppSmall1);
    EXPECT_EQ(ButtonOf(kFinalBox).enabled, 1);
    EXPECT_FALSE(ItemEnabled(kShare)) << "no final for the pair yet";

    ClickButton(kFinalBox);
    ReadAutosave();
    for (const int slot : {kHoppSmall1, kAgilitySmall1}) {
        EXPECT_EQ(Class(slot).inRun[1], 1) << slot;
        EXPECT_EQ(Saved(slot).inRun[1], 1) << slot;
    }
    const EquipageRecord& tass = meet().equipages[static_cast<size_t>(a)];
    EXPECT_EQ(tass.entries[kEntryHopp].entered[1], 1);
    EXPECT_EQ(tass.entries[kEntryAgility].entered[1], 1);
    EXPECT_EQ(saved.equipages[static_cast<size_t>(a)].entries[kEntryAgility].entered[1], 1);
    EXPECT_EQ(meet().equipages[static_cast<size_t>(b)].entries[kEntryAgility].entered[1], 0)
        << "another class's final is left as edited";
    EXPECT_TRUE(ItemEnabled(kShare));

    EnterText(kShare, "30");
    EXPECT_EQ(Class(kHoppSmall1).finalPercent, 30);
    EXPECT_EQ(Class(kAgilitySmall1).finalPercent, 30);
    EXPECT_EQ(AutosavedMeet().classes[kAgilitySmall1].finalPercent, 30);
    EnterText(kShare, "99999999999");  // beyond 32 bits: refused
    EXPECT_EQ(Class(kHoppSmall1).finalPercent, 30);
    EXPECT_EQ(TextOf(kShare), "30");

    ClickButton(kFinalBox);
    EXPECT_EQ(Class(kHoppSmall1).inRun[1], 0);
    EXPECT_EQ(Class(kAgilitySmall1).inRun[1], 0);

    // The pair leaves: the class left behind cannot have a final, and the
    // one it had is cleared when it is shown.
    meet().classes[kAgilityMedium2].inRun[1] = 1;
    DoubleClickRow(kTakingPart, RowOf(kTakingPart, kHoppMedium2));
    Choose(kAgilityMedium2);
    EXPECT_EQ(Class(kAgilityMedium2).inRun[1], 0);
    EXPECT_EQ(AutosavedMeet().classes[kAgilityMedium2].inRun[1], 0);
    EXPECT_EQ(ButtonOf(kFinalBox).enabled, 0);
    EXPECT_EQ(ButtonOf(kFinalBox).pressed, 0);
}

TEST_F(ClassesPage, ATeamClassSendsAllItsTeamsToTheFinal) {
    TakePart({kTeamSmall});
    meet().classes[kTeamSmall].finalPercent = 40;
    ShowPage(2);
    EXPECT_EQ(Class(kTeamSmall).finalPercent, 100);
    EXPECT_EQ(AutosavedMeet().classes[kTeamSmall].finalPercent, 100);
    EXPECT_EQ(TextOf(kShare), "100");
    EXPECT_FALSE(ItemEnabled(kShare));
    EXPECT_EQ(ButtonOf(kFinalBox).enabled, 1) << "a team class has no pair to wait for";
    ClickButton(kFinalBox);
    EXPECT_EQ(Class(kTeamSmall).inRun[1], 1);
    EXPECT_EQ(Class(kTeamSmall).finalPercent, 100);
}

TEST_F(ClassesPage, AMeetOfOneRunHasNoFinal) {
    meet().info.singleRun = 1;
    TakePart({kAgilitySmall1, kHoppSmall1});
    ShowPage(2);
    EXPECT_FALSE(ItemShown(kShare));
    EXPECT_EQ(ButtonOf(kFinalBox).visible, 0);
    EXPECT_TRUE(ItemShown(kJudge));
    EXPECT_EQ(ButtonOf(kMaxTimeRule).visible, 1);
}

// With every class in the meet the list ends below its last class, whose
// letters (the "g" of "Lag Large" too) stay inside the frame; the chosen
// class stands in the selected-row colours, white on dark.
TEST_F(ClassesPage, TheListShowsItsLastRowWholeAndTheChosenRowReadably) {
    frame->resize(1280, 800);
    Settle();
    for (ClassRecord& c : meet().classes) c.inRun[0] = 1;
    ShowPage(2);
    const ListBox& list = *FindListBox(widgets(), kTakingPart);
    ASSERT_EQ(list.count, kClassCount);
    const int32_t bottom = list.y + list.totalHeight - 1;   // the frame's lower line
    ASSERT_LT(bottom + 4, Screen().height);
    // Between the frame's lower line and the footer text below it, no pixel
    // of white text: nothing of the last row hangs out of the frame.
    int32_t hanging = 0;
    for (int32_t y = bottom + 1; y < bottom + 4; ++y) {
        for (int32_t x = list.x; x < list.x + list.width; ++x) {
            const Colour p = PixelAt(Screen(), x, y);
            hanging += p.red > 150 && p.green > 150 && p.blue > 150 ? 1 : 0;
        }
    }
    EXPECT_EQ(hanging, 0) << "pixels of the last row below the frame";
    EXPECT_LE(RowY(list, list.count - 1) + 2 + TextHeight(false, ui().grid.normalFontSize), bottom);

    Choose(kHoppMedium2);
    const int32_t row = RowOf(kTakingPart, kHoppMedium2);
    const int32_t top = RowY(list, row);
    EXPECT_EQ(PixelAt(Screen(), list.x + 2, top + 1), ui().skin.colours.selection);
    // Its text is white on that colour.
    bool white = false;
    for (int32_t y = top; y < top + list.rowHeight; ++y) {
        for (int32_t x = list.x + 5; x < list.x + list.width / 2; ++x) white = white || PixelAt(Screen(), x, y) == Colour{255, 255, 255};
    }
    EXPECT_TRUE(white);
}

}  // namespace
}  // namespace kavalto
