// The start list editor with real mouse events: a starter dragged to a new
// position, nothing moved after the release, the buttons of the final, a
// finalist picked on the chooser (and the picks that change nothing), a
// starter taken out, the window closed in the middle of a pick, and the
// team members put in order on leaving; the meet and the autosave read back.
#include <gtest/gtest.h>

#include "list_pages_fixture.h"
#include "meet/class_catalogue.h"
#include "rules/class_counts.h"
#include "rules/start_order.h"

namespace kavalto {
namespace {

// Class slot indices handed to AddStarters, Open and the rules calls; kAgilitySmall2 is a class
// apart from kAgilitySmall1, so its dog can be offered to the final yet refused.
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;
constexpr int kAgilitySmall2 = 13;
constexpr int kTeamSmall = 24;

// Ids of the editor's bar buttons, looked up by ClickButton and Visible.
enum : int32_t { kTakeOut = 4114, kAdd = 4036, kExit = 4067 };

// Every test starts on an opened program with singleRun cleared and run 0 current, so Position and
// Positions read run 0 unless a test changes currentRun.
class StartListEditor : public test::ListPagesHarness {
protected:
    void SetUp() override {
        // The harness must be set up before meet() is touched.
        ListPagesHarness::SetUp();
        OpenProgram();
        meet().info.singleRun = 0;
        meet().info.currentRun = 0;
    }

    // Dogs "Hund0".. in the class, start numbers in their order, positions
    // by start number.
    void AddStarters(int slot, int count, int firstStartNo) {
        for (int i = 0; i < count; ++i) {
            // The name uses the count before adding, so numbering runs on across calls:
            // FinalPick's second AddStarters makes "Hund3", not "Hund0".
            const int e = test::AddEquipage(meet(), "Hund" + std::to_string(meet().equipageCount()));
            CopyText(meet().equipages[static_cast<size_t>(e)].handlerName, "F" + std::to_string(e));
            // Entered in run 0 with start numbers firstStartNo, firstStartNo + 1, and so on; the
            // handler set above reads "F" plus the equipage index.
            test::Enter(meet(), e, slot, 0, firstStartNo + i);
        }
        // Positions are then given by start number, so with 8001..8008 dog i starts at position i.
        OrderByStartNumber(meet(), slot);
    }
    // The editor is opened from a shown page so that kExit has a page to return to; the tests
    // check that it returns to `from`. A failing ASSERT here leaves only Open, not the test.
    void Open(int slot, int32_t from = kPageEquipages) {
        ShowPage(from);
        OpenStartListEditor(context(), slot);
        Settle();
        ASSERT_EQ(view()->page(), kPageStartListEditor);
    }
    int32_t Position(const MeetState& m, int equipage, int slot) const {
        // Reads the position in the current run, so the same helper serves the first run and the
        // final.
        return m.equipages[static_cast<size_t>(equipage)].entries[EntryOfClass(slot)].startOrder[m.info.currentRun];
    }
    std::vector<int32_t> Positions(const MeetState& m, int slot) const {
        std::vector<int32_t> positions;
        // One value per equipage, dogs outside the class included, so a vector index is an
        // equipage index, not a row.
        for (int e = 0; e < m.equipageCount(); ++e) positions.push_back(Position(m, e, slot));
        return positions;
    }
};

// MoveInStartOrder puts Hund2 first, giving rows 8003, 8001, 8002; the call name replaces the
// dog's name where one is set, and only the in-season dog, now row 0, gets the dot.
TEST_F(StartListEditor, ShowsTheStartOrderWithCallNamesAndTheInSeasonDot) {
    AddStarters(kHoppSmall1, 3, 8001);
    CopyText(meet().equipages[1].callName, "Kalle");
    meet().equipages[2].inSeason = 1;
    MoveInStartOrder(meet(), kHoppSmall1, 2, 0);
    Open(kHoppSmall1);
    EXPECT_FALSE(NavigationEnabled());
    ASSERT_EQ(panel().rows, 3);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"8003", "8001", "8002"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"Hund2", "Hund0", "Kalle"}));
    EXPECT_EQ(Column(3), (std::vector<std::string>{"F2", "F0", "F1"}));
    view()->Dispatch(PageEvent{kEventFillRow, 0, 0});
    EXPECT_TRUE(panel().markDot);
    view()->Dispatch(PageEvent{kEventFillRow, 1, 0});
    EXPECT_FALSE(panel().markDot);
}

// Traced: Hund5 is dragged from row 5 to row 2 and Hund2..Hund4 each move down one, so the vector
// indexed by equipage reads 0,1,3,4,5,2,6,7. In the second drag Hund5 goes from row 2 to row 4,
// Hund2 and Hund3 move up one and Hund4 stays at 5.
TEST_F(StartListEditor, DraggingPositionFiveToRowTwoMovesTheStartersBetweenDownAndNothingAfterTheRelease) {
    AddStarters(kHoppSmall1, 8, 8001);
    Open(kHoppSmall1);
    Press(RowPoint(5));
    for (int32_t row = 4; row >= 2; --row) MoveTo(RowPoint(row));
    Release(RowPoint(2));
    const std::vector<int32_t> moved{0, 1, 3, 4, 5, 2, 6, 7};
    EXPECT_EQ(Positions(meet(), kHoppSmall1), moved);
    EXPECT_EQ(Positions(AutosavedMeet(), kHoppSmall1), moved);
    EXPECT_EQ(Cell(2, 2), "Hund5");
    EXPECT_EQ(panel().selectedRow, 2);

    // The button is up: the mouse over the rows moves nothing.
    for (const int32_t row : {6, 0, 3, 7}) MoveTo(RowPoint(row));
    EXPECT_EQ(Positions(meet(), kHoppSmall1), moved);

    // Down again and back: the starter follows, the others close up.
    Press(RowPoint(2));
    MoveTo(RowPoint(3));
    MoveTo(RowPoint(4));
    Release(RowPoint(4));
    EXPECT_EQ(Positions(AutosavedMeet(), kHoppSmall1), (std::vector<int32_t>{0, 1, 2, 3, 5, 4, 6, 7}));
}

// Adding and taking out appear only in run 1 of the individual class. The team class offers
// neither in either run, and each pass leaves by kExit, so the next Open starts from the equipage
// page.
TEST_F(StartListEditor, OnlyTheFinalOfAnIndividualClassOffersAddingAndTakingOut) {
    AddStarters(kHoppSmall1, 2, 8001);
    test::AddTeam(meet(), "Lynet", kTeamSmall, 0, 1);
    const struct {
        int run;
        int slot;
        bool offered;
    } cases[] = {{0, kHoppSmall1, false}, {1, kHoppSmall1, true}, {1, kTeamSmall, false}, {0, kTeamSmall, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.run << " " << c.slot);
        meet().info.currentRun = c.run;
        Open(c.slot);
        EXPECT_EQ(Visible(kAdd), c.offered);
        EXPECT_EQ(Visible(kTakeOut), c.offered);
        ClickButton(kExit);
        EXPECT_EQ(view()->page(), kPageEquipages);
    }
}

// The Agility final of Agility Small 1: Hund0 and Hund1 are in it, Hund2
// ran the class but is not; Hund3 ran Agility Small 2.
class FinalPick : public StartListEditor {
protected:
    // Hund0 and Hund1 get run-1 agility entries at positions 0 and 1; Hund2 ran only run 0, and
    // Hund3 (start number 8101) is in the other class.
    void SetUp() override {
        StartListEditor::SetUp();
        AddStarters(kAgilitySmall1, 3, 8001);
        AddStarters(kAgilitySmall2, 1, 8101);
        MeetState& m = meet();
        for (int e = 0; e < 2; ++e) {
            ClassEntry& entry = m.equipages[static_cast<size_t>(e)].entries[kEntryAgility];
            entry.entered[1] = 1;
            entry.startOrder[1] = e;
        }
        m.classes[kAgilitySmall1].inRun[1] = 1;
        m.info.currentRun = 1;
        m.info.agilityFinal = 1;
        Open(kAgilitySmall1);
    }
    void Pick(const std::string& dog) {
        ClickButton(kAdd);
        ASSERT_EQ(view()->page(), kPageParticipants);
        // The chooser is shown in the first run; the editor must set run 1 back afterwards.
        EXPECT_EQ(meet().info.currentRun, 0) << "the chooser lists the first run";
        // The dog is looked up by name in column 3 of the chooser; -1 means it was not listed.
        const int32_t row = RowWith(3, dog);
        ASSERT_GE(row, 0) << dog << " is not offered";
        ClickRow(row);
        ASSERT_EQ(view()->page(), kPageStartListEditor);
    }
};

TEST_F(FinalPick, APickedEquipageEntersTheAgilityFinalLast) {
    // Hund2 goes in after the two finalists, at position 2, and run 1 is current again both in
    // memory and in the autosave.
    Pick("Hund2");
    EXPECT_EQ(meet().info.currentRun, 1);
    const ClassEntry& entry = meet().equipages[2].entries[kEntryAgility];
    EXPECT_EQ(entry.entered[1], 1);
    EXPECT_EQ(entry.startOrder[1], 2);
    EXPECT_EQ(panel().rows, 3);
    EXPECT_EQ(Cell(2, 2), "Hund2");
    const MeetState saved = AutosavedMeet();
    EXPECT_EQ(saved.info.currentRun, 1);
    EXPECT_EQ(saved.equipages[2].entries[kEntryAgility].entered[1], 1);
    EXPECT_EQ(saved.equipages[2].entries[kEntryAgility].startOrder[1], 2);
    // Back to the page that opened the editor.
    ClickButton(kExit);
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_TRUE(NavigationEnabled());
}

// Hund0 is already at position 0 and Hund3 belongs to the other class, so both picks leave two
// entrants and their entries unchanged.
TEST_F(FinalPick, APickAlreadyInTheFinalOrOfAnotherClassChangesNothing) {
    for (const char* dog : {"Hund0", "Hund3"}) {
        SCOPED_TRACE(dog);
        Pick(dog);
        EXPECT_EQ(meet().info.currentRun, 1);
        EXPECT_EQ(CountEntrants(meet(), kAgilitySmall1), 2);
        EXPECT_EQ(meet().equipages[0].entries[kEntryAgility].startOrder[1], 0);
        EXPECT_EQ(meet().equipages[3].entries[kEntryAgility].entered[1], 0);
        EXPECT_EQ(panel().rows, 2);
    }
    // Nothing picked at all.
    ClickButton(kAdd);
    ClickButton(kExit);
    ASSERT_EQ(view()->page(), kPageStartListEditor);
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(panel().rows, 2);
}

// A first kTakeOut with no row chosen does nothing; after row 0 is chosen, Hund0 leaves run 1 and
// Hund1 moves up from position 1 to 0.
TEST_F(FinalPick, TakingOutNeedsAChosenStarterAndClosesTheGap) {
    ClickButton(kTakeOut);
    EXPECT_EQ(CountEntrants(meet(), kAgilitySmall1), 2) << "no row chosen: nothing happens";
    ClickRow(0);
    ClickButton(kTakeOut);
    EXPECT_EQ(meet().equipages[0].entries[kEntryAgility].entered[1], 0);
    EXPECT_EQ(meet().equipages[1].entries[kEntryAgility].startOrder[1], 0);
    EXPECT_EQ(panel().rows, 1);
    EXPECT_EQ(Cell(0, 2), "Hund1");
    EXPECT_EQ(AutosavedMeet().equipages[0].entries[kEntryAgility].entered[1], 0);
}

// With agilityFinal cleared, taking out row 1 clears both run-1 entries of Hund1, while Hund0's
// hopp entry stays.
TEST_F(FinalPick, TheHoppFinalTakesOutTheHoppEntryToo) {
    MeetState& m = meet();
    m.info.agilityFinal = 0;
    for (int e = 0; e < 2; ++e) m.equipages[static_cast<size_t>(e)].entries[kEntryHopp].entered[1] = 1;
    ClickRow(1);
    ClickButton(kTakeOut);
    EXPECT_EQ(m.equipages[1].entries[kEntryHopp].entered[1], 0);
    EXPECT_EQ(m.equipages[1].entries[kEntryAgility].entered[1], 0);
    EXPECT_EQ(m.equipages[0].entries[kEntryHopp].entered[1], 1);
}

// The window is closed while the chooser is in run 0; run 1 must still be the current run
// afterwards, in memory and in the autosave.
TEST_F(FinalPick, ClosingTheWindowWhileAFinalistIsPickedKeepsTheFinalsRun) {
    ClickButton(kAdd);
    ASSERT_EQ(view()->page(), kPageParticipants);
    ASSERT_EQ(meet().info.currentRun, 0);
    ASSERT_TRUE(Close());
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(AutosavedMeet().info.currentRun, 1);
}

// Først holds dogs 0 and 1, Sist dogs 2 and 3, and OrderTeamMembers numbers them 0..3 in team
// order. Sist is dragged to row 0 and leaving reorders the members: dogs 2 and 3 get 0 and 1, dogs
// 0 and 1 get 2 and 3.
TEST_F(StartListEditor, LeavingPutsTheTeamMembersInTheOrderOfTheirTeams) {
    AddStarters(kHoppSmall1, 4, 8001);
    const int first = test::AddTeam(meet(), "Først", kTeamSmall, 0, 1);
    const int second = test::AddTeam(meet(), "Sist", kTeamSmall, 2, 3);
    meet().teams[static_cast<size_t>(first)].startOrder[0] = 0;
    meet().teams[static_cast<size_t>(second)].startOrder[0] = 1;
    OrderTeamMembers(meet());
    ASSERT_EQ(Positions(meet(), kTeamSmall), (std::vector<int32_t>{0, 1, 2, 3}));

    // Opened from the team page, so kExit returns there.
    Open(kTeamSmall, kPageTeams);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"Først", "Sist"}));
    Press(RowPoint(1));
    MoveTo(RowPoint(0));
    Release(RowPoint(0));
    EXPECT_EQ(meet().teams[static_cast<size_t>(second)].startOrder[0], 0);
    ClickButton(kExit);
    EXPECT_EQ(view()->page(), kPageTeams);
    const std::vector<int32_t> members{2, 3, 0, 1};
    EXPECT_EQ(Positions(meet(), kTeamSmall), members);
    EXPECT_EQ(Positions(AutosavedMeet(), kTeamSmall), members);
}

}  // namespace
}  // namespace kavalto
