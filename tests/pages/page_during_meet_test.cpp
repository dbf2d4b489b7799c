// The during-the-meet page with real keys and clicks: results by key, by
// typing and by button, each in "Current.agi" at once; moving from starter
// to starter; the start-number jump; course data and the maximum time; the
// classes offered; awards; the team class's guards; the returns from the
// participant list and the print preview; the print popups; the big screen.
#include <gtest/gtest.h>

#include <climits>

#include "bigscreen/dlg_big_screen.h"
#include "page_during_meet_fixture.h"
#include "printing/print_request.h"
#include "ui/ui_context.h"
#include "rules/result_list.h"
#include "ui/popup_menu.h"

namespace kavalto {
namespace {

using namespace test;

using DuringMeet = DuringMeetTest;

// Right after the fixture opens the page, the first Hopp starter is current. With nobody before
// it, First is off while Last and the next-open button are on. The maximum time of 80.00 is twice
// the 40.00 standard time.
TEST_F(DuringMeet, TheFirstStarterWithoutAResultIsShownWithItsData) {
    EXPECT_EQ(meet().currentClass, kHoppSmall1);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Field(kStartNoField), "8001");
    EXPECT_EQ(Box(144), "Aks");
    EXPECT_EQ(Box(146), "Klubben");
    EXPECT_EQ(Field(kCourseLength), "150");
    EXPECT_EQ(Field(kStandardTime), "40.00");
    EXPECT_EQ(Box(kMaxTimeBox), "80.00");
    EXPECT_FALSE(ItemVisible(349));
    EXPECT_FALSE(ItemVisible(kTeamNameBox));
    EXPECT_FALSE(Visible(kInSeasonMark));
    EXPECT_FALSE(Enabled(kFirst));
    EXPECT_TRUE(Enabled(kLast));
    EXPECT_TRUE(Enabled(kNextOpen));

    // A dog in season carries the mark; the call name stands for the name.
    meet().equipages[2].inSeason = 1;
    // Two Next clicks from starter 0 reach equipage 2. The box that showed the name then shows the
    // call name.
    CopyText(meet().equipages[2].callName, "Cassie");
    ClickButton(kNext);
    ClickButton(kNext);
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(Visible(kInSeasonMark));
    EXPECT_EQ(Box(144), "Cassie");
}

// F three times is three faults; a key only adds or sets, never takes away.
TEST_F(DuringMeet, EachResultKeyChangesTheStarterAndTheAutosaveAtOnce) {
    // Each row holds a key and the totals expected after it, so the counts build up from row to
    // row. Lower-case 'f' adds a fault just as 'F' does (1 to 2). A second 'd' leaves the Disk
    // flag set, because a key only sets it and never toggles it.
    const struct {
        char key;
        int32_t faults, refusals, disqualified, notPresent;
    } steps[] = {
        {'F', 1, 0, 0, 0}, {'f', 2, 0, 0, 0}, {'F', 3, 0, 0, 0}, {'V', 3, 1, 0, 0},
        {'D', 3, 1, 1, 0}, {'d', 3, 1, 1, 0}, {'I', 3, 1, 1, 1},
    };
    for (const auto& s : steps) {
        // The trace reads like "V to 3100": the key, then faults, refusals, Disk and not-present
        // run together.
        SCOPED_TRACE(testing::Message() << s.key << " to " << s.faults << s.refusals << s.disqualified << s.notPresent);
        Letter(s.key);
        // Both the record in memory and the saved copy are checked after every key, so a press
        // that reached only memory fails at once.
        for (const RunResult& r : {Run(0, kHoppSmall1), SavedRun(0, kHoppSmall1)}) {
            EXPECT_EQ(r.faults, s.faults);
            EXPECT_EQ(r.refusals, s.refusals);
            // The two flags are compared only as set or unset, so any nonzero stored value passes.
            EXPECT_EQ(r.disqualified != 0, s.disqualified != 0);
            EXPECT_EQ(r.notPresent != 0, s.notPresent != 0);
        }
    }
    EXPECT_EQ(Field(kFaultsField), "3");
    EXPECT_EQ(Field(kRefusalsField), "1");
    // After 'D' and 'I' the matching bar buttons show pressed, following the record.
    EXPECT_TRUE(IsPressed(bar(), kDisk));
    EXPECT_TRUE(IsPressed(bar(), kAbsent));
    EXPECT_EQ(Current(), 0) << "a key leaves the starter where it is";

    // Only the field takes a count down; the next key adds to what it holds.
    EnterText(kFaultsField, "1", Qt::Key_Escape);
    // Typing 1 into Feil brings the count down from 3 to 1, which no key can do. The following 'F'
    // then gives 2, not 4.
    EXPECT_EQ(SavedRun(0, kHoppSmall1).faults, 1);
    Letter('F');
    EXPECT_EQ(SavedRun(0, kHoppSmall1).faults, 2);
}

// A result redraws only the status line and the list; what the window
// shows then is what a whole new paint shows.
TEST_F(DuringMeet, AResultRedrawsTheWindowAsAWholePaintWould) {
    // Starters 1 to 4 get times 3001 to 3004, so only starter 0 is open. ShowPage is called again
    // so the page picks up the changed data.
    for (int e = 1; e < 5; ++e) SetRun(meet(), e, kHoppSmall1, 0, 3000 + e);
    ShowPage(kPageDuringMeet);
    for (const char key : {'F', 'I'}) {  // 'I' makes the class complete: another status text
        SCOPED_TRACE(key);
        Letter(key);
        // The image left by the partial redraw is compared with one made after a forced whole
        // repaint. Any stale region makes them differ.
        const QImage shown = view()->screenImage();
        RequestRepaint(ui());
        view()->repaint();
        EXPECT_TRUE(view()->screenImage() == shown);
    }
}

// Two clicks add two faults and one click adds a refusal. Disk is a toggle here: the second click
// clears it, unlike the 'D' key.
TEST_F(DuringMeet, TheResultButtonsAddAndToggleAndAreSaved) {
    ClickButton(kAddFault);
    ClickButton(kAddFault);
    ClickButton(kAddRefusal);
    ClickButton(kDisk);
    RunResult saved = SavedRun(0, kHoppSmall1);
    EXPECT_EQ(saved.faults, 2);
    EXPECT_EQ(saved.refusals, 1);
    EXPECT_NE(saved.disqualified, 0);
    ClickButton(kDisk);
    EXPECT_EQ(SavedRun(0, kHoppSmall1).disqualified, 0);
    EXPECT_EQ(Field(kFaultsField), "2");
}

// In a number or time field the letters are results, not text.
TEST_F(DuringMeet, ResultLettersTypedIntoTheTimeFieldCountAndEnterMovesOn) {
    // With no field open, Return opens Tid for the current starter.
    Key(Qt::Key_Return);  // opens the starter's "Tid"
    ASSERT_EQ(EditingField(widgets()), kTimeField);
    // 'f' and 'v' are taken as a fault and a refusal and stored at once. They are kept out of the
    // text, which leaves "32.05".
    TypeText("32.f0v5");
    EXPECT_EQ(Field(kTimeField), "32.05");
    EXPECT_EQ(SavedRun(0, kHoppSmall1).faults, 1);
    EXPECT_EQ(SavedRun(0, kHoppSmall1).refusals, 1);

    // Enter stores 32.05 as 3205 hundredths. It then moves to starter 1 and opens that starter's
    // Tid.
    Key(Qt::Key_Return);
    EXPECT_EQ(SavedRun(0, kHoppSmall1).time, 3205);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(EditingField(widgets()), kTimeField) << "the next starter's time is open";
    EXPECT_EQ(Field(kTimeField), "") << "a starter without a time gets an empty field";
    EXPECT_EQ(Field(kStartNoField), "8002");
}

// On the last starter Enter has nowhere to move, so it only stores the time. The comma works as a
// decimal point: "41,5" is stored as 4150.
TEST_F(DuringMeet, EnterInTidOnTheLastStarterKeepsItAndSavesTheTime) {
    ClickButton(kLast);
    ASSERT_EQ(Current(), 4);
    Key(Qt::Key_Return);
    TypeText("41,5");
    Key(Qt::Key_Return);
    EXPECT_EQ(Current(), 4);
    EXPECT_EQ(SavedRun(4, kHoppSmall1).time, 4150);
    EXPECT_FALSE(Enabled(kNext));
}

// A number or time that the record cannot hold is refused and shown as
// before; nothing is stored.
TEST_F(DuringMeet, TypedResultsThatDoNotFitAreRefused) {
    // A known time and fault count are stored first, so each refused entry can be checked against
    // them.
    EnterText(kTimeField, "33.10", Qt::Key_Escape);
    EnterText(kFaultsField, "2", Qt::Key_Escape);
    // 99999999999 hundredths is far past a 32-bit time, -4 is negative, and 4294967296 is 2^32,
    // one past any unsigned 32-bit count.
    const struct {
        int32_t field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {kTimeField, "99999999999", "33.10"},
        {kTimeField, "-4", "33.10"},
        {kFaultsField, "4294967296", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EnterText(c.field, c.typed, Qt::Key_Escape);
        EXPECT_EQ(Field(c.field), c.shown);
        // Both stored values are checked in every case, so a refusal in one field must leave the
        // other field untouched too.
        EXPECT_EQ(SavedRun(0, kHoppSmall1).time, 3310);
        EXPECT_EQ(SavedRun(0, kHoppSmall1).faults, 2);
    }
}

// Next on starter 4 stays on 4 and Previous on 0 stays on 0. Moving is clamped to the five
// starters, 0 to 4.
TEST_F(DuringMeet, NavigationButtonsAndArrowsMoveWithinTheStartOrder) {
    const struct {
        int32_t button;
        int expected;
    } steps[] = {{kNext, 1}, {kNext, 2}, {kLast, 4}, {kNext, 4}, {kPrevious, 3}, {kFirst, 0}, {kPrevious, 0}};
    for (const auto& s : steps) {
        ClickButton(s.button);
        EXPECT_EQ(Current(), s.expected) << s.button;
    }
    // The arrow keys move like Next and Previous and update St.Nr. along the way.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Field(kStartNoField), "8002");
}

// "Ikke Møtt" counts as done for the search; taken back, the starter is
// searched for again.
TEST_F(DuringMeet, NotPresentReleasedCountsAgainInTheNextStarterSearch) {
    // Starters 2 to 4 get results, so only 0 and 1 are open.
    for (int e = 2; e < 5; ++e) SetRun(meet(), e, kHoppSmall1, 0, 3000 + e);
    ShowPage(kPageDuringMeet);
    ASSERT_EQ(Current(), 0);
    // Once starter 0 is marked not present, the search from 0 finds starter 1 and opens its Tid.
    // Marking 1 as well leaves nobody open.
    Letter('I');
    ClickButton(kNextOpen);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(EditingField(widgets()), kTimeField);
    Letter('I');
    EXPECT_FALSE(Enabled(kNextOpen)) << "every starter is done";

    // The Absent button clears the flag that 'I' set, and the saved copy shows 0. Starting from
    // the last starter, the search still reaches starter 0.
    ClickButton(kFirst);
    ClickButton(kAbsent);
    EXPECT_EQ(SavedRun(0, kHoppSmall1).notPresent, 0);
    EXPECT_TRUE(Enabled(kNextOpen));
    ClickButton(kLast);
    ClickButton(kNextOpen);
    EXPECT_EQ(Current(), 0);
}

TEST_F(DuringMeet, TheStartNumberFindsItsClassAndATeamNumberOnlyInTheTeamClass) {
    // A number nobody has stays in St.Nr. for the operator to put right
    // (the next figures must not become a time of the dog shown).
    const struct {
        // A value of -1 keeps the class left by the case before, so the rows depend on their
        // order.
        int pickClass;  // -1: stay
        const char* typed;
        int slot;
        int equipage;
        const char* shown;
        int32_t editing;
    } cases[] = {
        {-1, "8003", kHoppSmall1, 2, "8003", kTimeField},
        {-1, "8102", kAgilitySmall1, 1, "8102", kTimeField},
        {kHoppSmall1, "9002", kHoppSmall1, 0, "9002", kStartNoField},  // only a team class holds it
        {kTeamSmall, "9002", kTeamSmall, 1, "9002", kTimeField},
        {-1, "777", kTeamSmall, 1, "777", kStartNoField},             // nobody has it
    };
    // In the third row, 9002 is looked for in a Hopp class and not found, so St.Nr. stays open on
    // starter 0. In the last row, 777 leaves the team class on its starter 1 from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.pickClass >= 0) PickClass(c.pickClass);
        EnterText(kStartNoField, c.typed);
        EXPECT_EQ(meet().currentClass, c.slot);
        EXPECT_EQ(Current(), c.equipage);
        EXPECT_EQ(Field(kStartNoField), c.shown);
        EXPECT_EQ(EditingField(widgets()), c.editing) << "Enter in St.Nr. goes on to Tid when it finds the dog";
        EXPECT_EQ(SelectedValue(widgets(), kClassList), c.slot);
        // Esc closes whatever field is open, so each row starts with no field being edited.
        Key(Qt::Key_Escape);
    }
}

// In the final the jump looks only in the classes the drop-down offers.
TEST_F(DuringMeet, InTheFinalAStartNumberOfTheOtherDisciplineIsNotFound) {
    // These settings switch to the second run of a final and enter the two dogs in it.
    meet().info.singleRun = 0;
    meet().info.currentRun = 1;
    meet().info.agilityFinal = 1;
    Enter(meet(), 0, kHoppSmall1, 1);
    Enter(meet(), 0, kAgilitySmall1, 1);
    Enter(meet(), 1, kAgilitySmall1, 1);
    // Equipage 1 is given start order 1 in the Agility second run, so Agility Small 1 has two
    // starters there.
    meet().equipages[1].entries[kEntryAgility].startOrder[1] = 1;
    // Course length and standard time are set so the class takes results and the jump is not
    // locked out.
    meet().classes[kAgilitySmall1].courseLength[1] = 170;
    meet().classes[kAgilitySmall1].standardTime[1] = 4100;
    ShowPage(kPageDuringMeet);
    // Only Agility classes are offered in an Agility final, so the page opens on Agility Small 1.
    ASSERT_EQ(meet().currentClass, kAgilitySmall1);
    ClickButton(kNext);
    ASSERT_EQ(Current(), 1);
    // 8001 is Aks's Hopp number and Hopp is not offered. Esc puts back 8102, the number of the
    // starter shown.
    EnterText(kStartNoField, "8001", Qt::Key_Escape);  // Aks's Hopp number: a class of the qualification's other half
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Field(kStartNoField), "8102");
    // 8101 is equipage 0's Agility number, so the jump lands on starter 0.
    EnterText(kStartNoField, "8101");
    EXPECT_EQ(Current(), 0);
}

// The maximum is the standard time times the percent over 100, with the fraction dropped. For
// example, 3405 × 150 / 100 = 5107.5, which becomes 5107.
TEST_F(DuringMeet, TheMaximumTimeIsTheStandardTimeTimesThePercentTruncated) {
    const struct {
        int32_t percent;
        const char* typed;
        int32_t standard;
        int32_t maximum;
        const char* shown;
    } cases[] = {
        {200, "34.05", 3405, 6810, "68.10"},
        {150, "34.05", 3405, 5107, "51.07"},
        {200, "21474835.00", 2147483500, INT_MAX, "21474836.47"},  // capped
        {150, "-34", 2147483500, INT_MAX, "21474836.47"},          // refused: as before
    };
    // The percent is set straight in memory before each entry. The fourth row is refused, so it
    // keeps the standard and maximum left by the third row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        meet().classes[kHoppSmall1].maxTimePercent = c.percent;
        EnterText(kStandardTime, c.typed);
        // The autosaved meet is read back and checked alongside memory, so the capped maximum must
        // also be the value that was saved.
        const MeetState saved = AutosavedMeet();
        for (const MeetState* m : {static_cast<const MeetState*>(&meet()), &saved}) {
            EXPECT_EQ(m->classes[kHoppSmall1].standardTime[0], c.standard);
            EXPECT_EQ(m->classes[kHoppSmall1].maxTime[0], c.maximum);
        }
        EXPECT_EQ(Box(kMaxTimeBox), c.shown);
    }
}

TEST_F(DuringMeet, ResultsWaitForTheCourseLengthAndTheStandardTime) {
    meet().classes[kAgilitySmall1].courseLength[0] = 0;
    meet().classes[kAgilitySmall1].standardTime[0] = 0;
    PickClass(kAgilitySmall1);
    // This counts pixels of colour 255,128,0 in grid rows 1–2 and columns 20–49. More than 50 is
    // taken as the orange status line being shown.
    auto orange = [&] {
        const GridMetrics& g = ui().grid;
        int n = 0;
        for (int y = g.rowY[1]; y < g.rowY[3]; ++y) {
            for (int x = g.columnX[20]; x < g.columnX[50]; ++x) n += PixelAt(Screen(), x, y) == Colour{255, 128, 0};
        }
        return n;
    };
    const struct {
        int32_t field;
        const char* typed;
        bool open;
    } steps[] = {{kCourseLength, "", false}, {kCourseLength, "160", false}, {kStandardTime, "38.5", true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        // An empty typed value skips the entry, so only the repaint and the checks run.
        if (s.typed[0] != '\0') EnterText(s.field, s.typed, Qt::Key_Escape);
        view()->repaint();
        for (const int32_t id : {kStartNoField, kTimeField, kFaultsField, kRefusalsField}) EXPECT_EQ(FieldEnabled(id), s.open) << id;
        for (const int32_t id : {kAddFault, kAddRefusal, kDisk, kAbsent}) EXPECT_EQ(Enabled(id), s.open) << id;
        EXPECT_EQ(orange() > 50, !s.open) << "the orange status line";
    }
    // 160 and 38.5 reach the saved file as 160 and 3850 hundredths.
    const MeetState saved = AutosavedMeet();
    EXPECT_EQ(saved.classes[kAgilitySmall1].courseLength[0], 160);
    EXPECT_EQ(saved.classes[kAgilitySmall1].standardTime[0], 3850);
}

// In the course fields, Tab goes from Banelengde to Standard Tid, and Enter there closes the entry
// without touching the starter.
TEST_F(DuringMeet, TabAndEnterFollowTheFieldsRules) {
    ClickItem(kCourseLength);
    Key(Qt::Key_Tab);
    EXPECT_EQ(EditingField(widgets()), kStandardTime) << "Banelengde leads to Standard Tid";
    Key(Qt::Key_Return);
    EXPECT_EQ(EditingField(widgets()), -1) << "Enter in Standard Tid ends the entry";
    EXPECT_EQ(Current(), 0) << "and leaves the starter";

    ClickItem(kTimeField);
    Key(Qt::Key_Tab);
    EXPECT_EQ(EditingField(widgets()), kFaultsField);
    Key(Qt::Key_Tab);
    EXPECT_EQ(EditingField(widgets()), kRefusalsField);
    TypeText("2");
    Key(Qt::Key_Tab);
    EXPECT_EQ(SavedRun(0, kHoppSmall1).refusals, 2);
    // Tab in Vegr. stores the value and moves to the next starter with Tid open, as Enter in Tid
    // does.
    EXPECT_EQ(Current(), 1) << "Tab in Vegr. ends the row";
    EXPECT_EQ(EditingField(widgets()), kTimeField);
}

// In the single first run the four classes in run 0 are offered.
TEST_F(DuringMeet, TheDropDownOffersTheRunsClassesAndInTheFinalOnlyItsDiscipline) {
    EXPECT_EQ(OfferedClasses(), (std::vector<int32_t>{kHoppSmall1, kHoppSmall3, kAgilitySmall1, kTeamSmall}));
    meet().info.singleRun = 0;
    meet().info.currentRun = 1;
    // The second run holds these four classes. Hopp Small 3 is not among them, so it drops out in
    // both cases.
    for (const int slot : {kHoppSmall1, kAgilitySmall1, kAgilitySmall3, kTeamSmall}) meet().classes[static_cast<size_t>(slot)].inRun[1] = 1;
    const struct {
        uint8_t agilityFinal;
        std::vector<int32_t> offered;
    } cases[] = {{1, {kAgilitySmall1, kAgilitySmall3, kTeamSmall}}, {0, {kHoppSmall1, kTeamSmall}}};
    for (const auto& c : cases) {
        meet().info.agilityFinal = c.agilityFinal;
        ShowPage(kPageDuringMeet);
        // The team class is offered in both cases. The Agility and Hopp classes follow the
        // agilityFinal flag.
        EXPECT_EQ(OfferedClasses(), c.offered) << int{c.agilityFinal};
    }
}

// No class in the run, or a run the meet file cannot mean: nothing to show
// and nothing taken.
TEST_F(DuringMeet, NoClassInTheRunLeavesThePageInert) {
    // The first case takes every class out of run 0. The second keeps the classes but sets the
    // current run to 7.
    const struct {
        const char* name;
        int32_t run;
        bool classes;
    } cases[] = {{"no class", 0, false}, {"a run outside 0 and 1", 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.classes) {
            for (ClassRecord& k : meet().classes) k.inRun[0] = 0;
        }
        meet().info.currentRun = c.run;
        ShowPage(kPageDuringMeet);
        // Each listed button is expected off, and Tid cannot be opened.
        for (const int32_t id : {kClock, kShowBig, kResultsButton, kAddFault, kNextOpen, kFind}) EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(FieldEnabled(kTimeField));
        // 'F' and Return take nothing: equipage 0's Hopp fault count stays 0 and no list panel is
        // shown.
        Letter('F');
        Key(Qt::Key_Return);
        EXPECT_EQ(meet().equipages[0].entries[kEntryHopp].run[0].faults, 0);
        EXPECT_FALSE(view()->listPanel().shown);
        // This is called between cases so the second case does not start with the first case's
        // emptied classes.
        MakeMeetDay(meet());
    }
}

// Slot 13 is put in the run with nobody entered, so picking it leaves St.Nr. and the name box
// empty.
TEST_F(DuringMeet, AClassWithoutStartersShowsNoStarterAndTakesNoResult) {
    meet().classes[13].inRun[0] = 1;  // Agility Small 2, nobody entered
    ShowPage(kPageDuringMeet);
    PickClass(13);
    EXPECT_EQ(Field(kStartNoField), "");
    EXPECT_EQ(Box(144), "");
    // Every button that needs a starter is off, and 'F' does not bring up the list.
    for (const int32_t id : {kShowBig, kShowCombinedBig, kCritique, kResultsButton, kFirst, kNext, kNextOpen}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_FALSE(FieldEnabled(kTimeField));
    Letter('F');
    EXPECT_FALSE(view()->listPanel().shown);
}

// In the ordinary meet, Hopp Small 3 shows the judge button, the Cert button and item 334, and the
// list has 10 cells.
TEST_F(DuringMeet, APrivateMeetHasNoJudgesListsAndNoAwards) {
    PickClass(kHoppSmall3);
    EXPECT_NE(FindButton(bar(), kJudgeButton), -1);
    EXPECT_TRUE(Visible(kCert));
    EXPECT_TRUE(ItemVisible(334));
    EXPECT_EQ(view()->listPanel().cellCount, 10);

    // With meetForm 0, the judge button leaves the bar. In every class the award items are hidden
    // and the list has one cell fewer.
    meet().info.meetForm = 0;
    ShowPage(kPageDuringMeet);
    EXPECT_EQ(FindButton(bar(), kJudgeButton), -1);
    for (const int slot : {kHoppSmall1, kHoppSmall3, kAgilitySmall1}) {
        PickClass(slot);
        EXPECT_FALSE(Visible(kCert)) << slot;
        EXPECT_FALSE(ItemVisible(334)) << slot;
        EXPECT_EQ(view()->listPanel().cellCount, 9);
    }
}

// Starter 5 is the first one in Hopp Small 3. Cert toggles the award flag of that dog's Hopp
// entry, and each click is read back from the autosave.
TEST_F(DuringMeet, AnAwardSetsTheFlagOfTheLevelThreeEntryAndIsSaved) {
    PickClass(kHoppSmall3);
    ASSERT_EQ(Current(), 5);
    ClickButton(kCert);
    EXPECT_TRUE(IsPressed(bar(), kCert));
    EXPECT_EQ(AutosavedMeet().equipages[5].entries[kEntryHopp].awards[kAwardCert], 1);
    ClickButton(kCert);
    EXPECT_EQ(AutosavedMeet().equipages[5].entries[kEntryHopp].awards[kAwardCert], 0);
    EXPECT_FALSE(IsPressed(bar(), kCert));
}

// A dog of the team class in no team has no team; a team's own row names
// no starter; "Vis sammenlagt" has nothing to show in the first run.
TEST_F(DuringMeet, TheTeamClassKnowsItsTeamsAndGuardsItsRows) {
    // The team class shows the team name box and keeps the combined big-screen button off, since
    // there is nothing combined in the first run.
    PickClass(kTeamSmall);
    EXPECT_TRUE(ItemVisible(kTeamNameBox));
    EXPECT_FALSE(Enabled(kShowCombinedBig));
    EXPECT_EQ(view()->listPanel().cellCount, 9);
    bool sawLoner = false;
    // Four Next clicks visit the starters. sawLoner makes sure equipage 3, the dog in no team, was
    // actually reached and checked.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step << " equipage " << Current());
        const bool loner = Current() == 3;
        sawLoner = sawLoner || loner;
        EXPECT_EQ(meet().currentTeam, loner ? -1 : 0) << Current();
        EXPECT_EQ(Box(kTeamNameBox), loner ? "" : "Lynet");
        EXPECT_EQ(Box(146), loner ? "" : "Lagklubben");
        ClickButton(kNext);
    }
    EXPECT_TRUE(sawLoner);

    // Rows: the team bold, its members smaller and indented.
    ListPanel& panel = view()->listPanel();
    const ResultList& list = meet().resultList;
    ASSERT_GE(list.rows.size(), 4u);
    // bold and smaller are reset before each row, so a value left over from the row before cannot
    // pass the check. Rows with a negative equipage are team rows; members with a team are smaller
    // and indented by 20.
    for (size_t row = 0; row < list.rows.size(); ++row) {
        panel.bold = panel.smaller = false;
        view()->Dispatch(PageEvent{kEventFillRow, static_cast<int32_t>(row), 0});
        const bool teamRow = list.rows[row].equipage < 0;
        EXPECT_EQ(panel.bold, teamRow) << row;
        EXPECT_EQ(panel.smaller, !teamRow && list.rows[row].team >= 0) << row;
        EXPECT_EQ(panel.cellOffset, teamRow ? 0 : 20) << row;
    }
    const int before = Current();
    // Row 1 is the team's own row. Choosing it names no starter, so the current starter does not
    // change.
    view()->Dispatch(PageEvent{kEventRowChosen, 1, 0});  // the team's own row
    EXPECT_EQ(Current(), before);
}

TEST_F(DuringMeet, ARowChosenInTheListBecomesTheStarterWithItsTimeOpen) {
    view()->repaint();
    const ListPanel& panel = view()->listPanel();
    ASSERT_TRUE(panel.shown);
    ASSERT_EQ(panel.rows, 5);
    // The current starter's row is the selected one.
    ASSERT_GE(panel.selectedRow, 0);
    EXPECT_EQ(meet().resultList.rows[static_cast<size_t>(panel.selectedRow)].equipage, Current());
    const int32_t row = 3;
    const int chosen = meet().resultList.rows[row].equipage;
    // The click falls in the middle of row 3. For example, with a row height of 20 it lands at
    // panel.y + 5 + 60 + 10.
    ClickAt({panel.x + 200, panel.y + 5 + row * panel.rowHeight + panel.rowHeight / 2});
    EXPECT_EQ(Current(), chosen);
    EXPECT_EQ(EditingField(widgets()), kTimeField);
    view()->repaint();
    EXPECT_EQ(panel.selectedRow, row);
}

// The clock is running when the print preview is opened through entry 452 of the results popup.
// The request then holds one item, the current class.
TEST_F(DuringMeet, ThePreviewKeepsTheClassAndTheRunningClock) {
    PickClass(kAgilitySmall1);
    ClickButton(kClock);
    ASSERT_TRUE(view()->ClockRunning());
    ClickButton(kResultsButton);
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{441, 452, 440, 690, 443}));
    ClickPopupEntry(452);
    ASSERT_EQ(view()->page(), kPagePrintList);
    EXPECT_EQ(app->printRequest.kind, kPrintResults);
    ASSERT_EQ(app->printRequest.count(), 1);
    EXPECT_EQ(app->printRequest.items[0].first, kAgilitySmall1);

    // Coming back from the preview keeps the class and the running clock, with its button still
    // pressed.
    view()->SetPage(kPageDuringMeet);
    Settle();
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);
    EXPECT_TRUE(view()->ClockRunning());
    EXPECT_TRUE(IsPressed(bar(), kClock));

    // Another class stops it and sets it back; the button keeps its look.
    PickClass(kHoppSmall1);
    EXPECT_FALSE(view()->ClockRunning());
    view()->repaint();
    EXPECT_STREQ(view()->meetClock().text, "0.00");
    EXPECT_TRUE(IsPressed(bar(), kClock));
    // After the class change the button still looks pressed while the clock is stopped. The first
    // click does not start it; the second does.
    ClickButton(kClock);
    EXPECT_FALSE(view()->ClockRunning());
    ClickButton(kClock);
    EXPECT_TRUE(view()->ClockRunning());
}

// Each row fills the chooser's answer before the page is shown again. A pick that is not a starter
// of an offered class leaves the class and starter as they were.
TEST_F(DuringMeet, TheParticipantListHandsBackAStarterOfTheRunOnly) {
    PickClass(kHoppSmall1);
    ClickButton(kNext);
    const struct {
        const char* name;
        int equipage, slot;
        int expectClass, expectEquipage;
    } cases[] = {
        {"a starter of another class", 1, kAgilitySmall1, kAgilitySmall1, 1},
        {"a class outside the run", 2, 13, kAgilitySmall1, 1},
        {"an entry not entered in the class", 4, kAgilitySmall1, kAgilitySmall1, 1},
        {"nothing chosen", -1, -1, kAgilitySmall1, 1},
        {"back to the first class", 3, kHoppSmall1, kHoppSmall1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(kFind);
        ASSERT_EQ(view()->page(), kPageParticipants);
        ParticipantChoice& answer = app->pageLinks.chooser;
        answer.pickedEquipage = c.equipage;
        answer.pickedClass = c.slot;
        // The entry kind is derived from the class slot, and it is -1 when nothing was chosen.
        answer.pickedKind = c.slot >= 0 ? EntryOfClass(c.slot) : -1;
        view()->SetPage(kPageDuringMeet);
        Settle();
        EXPECT_EQ(meet().currentClass, c.expectClass);
        EXPECT_EQ(Current(), c.expectEquipage);
        EXPECT_EQ(SelectedValue(widgets(), kClassList), c.expectClass);
    }
}

TEST_F(DuringMeet, ThePrintPopupsFillTheRequest) {
    // "Sammenlagte Resultater": this class only when it has a combined list.
    for (const auto& [slot, enabled] : {std::pair{kHoppSmall1, 1}, std::pair{kHoppSmall3, 0}}) {
        PickClass(slot);
        ClickButton(kCombinedButton);
        ASSERT_TRUE(bar().popup.open);
        EXPECT_EQ(bar().popup.entries[1].code, 452);
        EXPECT_EQ(bar().popup.entries[1].enabled, enabled) << slot;
        ClickPopupEntry(443);
    }

    // "Velg Klasse" lists only the classes with combined results.
    ClickButton(kCombinedButton);
    ClickPopupEntry(440);
    // Class entries are coded 412 plus the slot, so the slot chosen can be read back from the
    // code. Only the two classes with combined lists are offered.
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{412 + kHoppSmall1, 412 + kAgilitySmall1, 443}));
    ClickPopupEntry(412 + kAgilitySmall1);
    ASSERT_EQ(view()->page(), kPagePrintList);
    EXPECT_EQ(app->printRequest.kind, kPrintCombined);
    EXPECT_EQ(app->printRequest.classSlot, kAgilitySmall1);
    view()->SetPage(kPageDuringMeet);
    Settle();
    // Printing another class's combined list does not change the page's own class.
    EXPECT_EQ(meet().currentClass, kHoppSmall3);

    // "Dommerlister": each judge of the run once.
    ClickButton(kJudgeButton);
    // The run has two judges, 401 and 402. Choosing 402 puts judge index 1 into the request.
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{401, 402, 443}));
    ClickPopupEntry(402);
    EXPECT_EQ(app->printRequest.kind, kPrintJudgeLists);
    EXPECT_EQ(app->printRequest.judge, 1);
    view()->SetPage(kPageDuringMeet);
    Settle();

    // "Kritikkskjema" of a team class offers the team's form.
    PickClass(kTeamSmall);
    ClickButton(kCritique);
    // The team class's Kritikkskjema popup starts with 451, while Hopp Small 1's starts with 448.
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{451, 441, 452, 440, 443}));
    ClickPopupEntry(443);
    PickClass(kHoppSmall1);
    ClickButton(kCritique);
    EXPECT_EQ(PopupCodes(), (std::vector<int32_t>{448, 441, 452, 440, 443}));
    // Nothing run yet: an empty list leaves the page as it is.
    ClickPopupEntry(448);
    EXPECT_EQ(view()->page(), kPageDuringMeet);
    // Once run, the starter's own form.
    Letter('F');
    ClickButton(kCritique);
    ClickPopupEntry(448);
    ASSERT_EQ(view()->page(), kPagePrintList);
    EXPECT_EQ(app->printRequest.kind, kPrintJudgeSheets);
    EXPECT_EQ(app->printRequest.equipage, 0);
    EXPECT_FALSE(app->printRequest.all || app->printRequest.byClass);
    EXPECT_EQ(app->printRequest.count(), 1);
}

// "Sammenlagte Resultater" answers only when some class of the run has a
// combined list.
TEST_F(DuringMeet, SammenlagteResultaterNeedsAPairInTheRun) {
    // Agility Small 1 in the run pairs with Hopp Small 1. Without it the combined button goes off,
    // while the results button stays on.
    const struct {
        const char* name;
        bool agilityInRun;
        bool enabled;
    } cases[] = {{"Hopp and Agility Small 1", true, true}, {"no pair", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        meet().classes[kAgilitySmall1].inRun[0] = c.agilityInRun ? 1 : 0;
        ShowPage(kPageDuringMeet);
        EXPECT_EQ(Enabled(kCombinedButton), c.enabled);
        EXPECT_TRUE(Enabled(kResultsButton));
    }
}

// The judges list holds ten names; more judges than that give ten entries.
TEST_F(DuringMeet, DommerlisterOffersTheFirstTenJudgesOfTheRun) {
    // Slots 3 to 11 get nine more judges in run 0. The popup still stops at 401 to 410 and then
    // 443.
    for (int slot = 3; slot < 12; ++slot) {
        ClassRecord& c = meet().classes[static_cast<size_t>(slot)];
        c.inRun[0] = 1;
        CopyText(c.judge, "Dommer " + std::to_string(slot));
    }
    ShowPage(kPageDuringMeet);
    ClickButton(kJudgeButton);
    std::vector<int32_t> expected;
    for (int32_t code = 401; code <= 410; ++code) expected.push_back(code);
    expected.push_back(443);
    EXPECT_EQ(PopupCodes(), expected);
    // texts.judges holds the names in the order they are offered: index 0 is the first judge and
    // index 9 is the tenth and last.
    EXPECT_EQ(FieldText(meet().texts.judges[0]), "Per Dommer");
    EXPECT_EQ(FieldText(meet().texts.judges[9]), "Dommer 11");
}

TEST_F(DuringMeet, TheBigScreenNeedsAnExtraMonitorAndShowsTheClass) {
    // With no extra monitor, showing the big screen gives one warning and no window.
    ClickButton(kShowBig);
    EXPECT_EQ(platform.warnings, (std::vector<std::string>{"Ingen ekstra monitor funnet"}));
    EXPECT_FALSE(view()->bigScreen().isVisible());

    // Two monitors are set up: the main one at 1920×1080 and a second one of 1280×1024 to its
    // right, inside a 3200-wide desktop.
    platform.monitors = {{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, {0, 0, 3200, 1080}};
    PickClass(kAgilitySmall1);
    ClickButton(kShowCombinedBig);
    ASSERT_TRUE(view()->bigScreen().isVisible());
    EXPECT_EQ(view()->bigScreen().state().shownClass, kAgilitySmall1);
    EXPECT_TRUE(view()->bigScreen().state().showCombined);
    ClickButton(kHideBig);
    EXPECT_FALSE(view()->bigScreen().isVisible());
    // Showing and hiding with two monitors adds no warning, so the list still holds only the first
    // one.
    EXPECT_EQ(platform.warnings.size(), 1u);
}

// The big screen builds the shared results list for its own class while it
// paints; the page's class and its list on the screen stay as they were.
TEST_F(DuringMeet, ABigScreenPaintOfAnotherClassLeavesThePagesList) {
    // The big screen is left on Agility Small 1 while the page moves to Hopp Small 1 and records a
    // fault there.
    platform.monitors = {{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, {0, 0, 3200, 1080}};
    SetRun(meet(), 0, kAgilitySmall1, 0, 3500);
    PickClass(kAgilitySmall1);
    ClickButton(kShowBig);
    PickClass(kHoppSmall1);
    Letter('F');
    view()->repaint();
    const QImage before = view()->screenImage();
    std::vector<DrawnText> drawn;
    // A frame is composed at the second monitor's size. It must show Agility text, and the shared
    // list must still be the page's Hopp list, not a combined one.
    ASSERT_TRUE(view()->bigScreen().ComposeFrame(1280, 1024, &drawn));
    bool agility = false;
    for (const DrawnText& t : drawn) agility = agility || t.text.find("Agility") != std::string::npos;
    EXPECT_TRUE(agility) << "the big screen shows its own class";
    EXPECT_EQ(meet().resultList.classSlot, kHoppSmall1);
    EXPECT_FALSE(meet().resultList.combined);
    RequestRepaint(ui());
    view()->repaint();
    // A whole repaint after the big screen's frame must match the image taken before that frame.
    EXPECT_TRUE(view()->screenImage() == before);
}

// The clock's text reaches the big screen only while page 5 shows it.
TEST_F(DuringMeet, TheClockTicksOnOtherPagesWithoutTouchingTheBigScreen) {
    // One tick with the page shown sends "0.01" to the big screen. On the after-meet page the
    // clock still counts to 2 seconds, but the big screen's text stays as it was.
    ClickButton(kClock);
    view()->ClockTimerTick();
    EXPECT_EQ(view()->bigScreen().state().clockText, "0.01");
    ShowPage(kPageAfterMeet);
    view()->ClockTimerTick();
    EXPECT_EQ(view()->meetClock().seconds, 2);
    EXPECT_EQ(view()->bigScreen().state().clockText, "0.01");
}

}  // namespace
}  // namespace kavalto
