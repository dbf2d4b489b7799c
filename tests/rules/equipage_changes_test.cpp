#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meet/text_field.h"
#include "rules/equipage_changes.h"
#include "rules/start_order.h"
#include "support/meet_builder.h"
#include "support/registration_meet.h"

namespace kavalto {
namespace {

using Names = std::vector<std::string>;
using test::kAgilityLarge1;
using test::kHoppLarge1;
using test::kTeamLarge;

Names Without(Names names, const std::string& gone) {
    std::erase(names, gone);
    return names;
}

// Every class of both runs keeps its order without the deleted dog, with no
// gap; the teams lose the dog and keep naming the same dogs.
TEST(RemoveEquipage, KeepsEveryStartOrderAndTeamConsistent) {
    const struct {
        int index;
        const char* name;
        int current;          // before
        int currentAfter;
    } cases[] = {
        {0, "A", 0, 0},       // the first, shown
        {2, "C", 4, 3},       // a middle one; the one shown moves down with its index
        {5, "F", 5, 4},       // the last, shown: the one before it
        {3, "D", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeetState meet;
        test::MakeTeamsAndFinalMeet(meet);
        const Names hopp0 = test::StartOrderNames(meet, kHoppLarge1, 0);
        const Names hopp1 = test::StartOrderNames(meet, kHoppLarge1, 1);
        const Names agility = test::StartOrderNames(meet, kAgilityLarge1, 0);
        const Names team0 = test::StartOrderNames(meet, kTeamLarge, 0);
        const Names team1 = test::StartOrderNames(meet, kTeamLarge, 1);
        const Names lag1 = test::MemberNames(meet, 0);
        const Names lag2 = test::MemberNames(meet, 1);
        meet.currentEquipage = c.current;

        RemoveEquipage(meet, c.index);

        ASSERT_EQ(meet.equipageCount(), 5);
        EXPECT_EQ(test::StartOrderFaults(meet), "");
        EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 0), Without(hopp0, c.name));
        EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 1), Without(hopp1, c.name));
        EXPECT_EQ(test::StartOrderNames(meet, kAgilityLarge1, 0), Without(agility, c.name));
        EXPECT_EQ(test::StartOrderNames(meet, kTeamLarge, 0), Without(team0, c.name));
        EXPECT_EQ(test::StartOrderNames(meet, kTeamLarge, 1), Without(team1, c.name));
        Names lag1After = lag1, lag2After = lag2;
        for (Names* names : {&lag1After, &lag2After}) {
            for (std::string& n : *names) {
                if (n == c.name) n = "-";
            }
        }
        EXPECT_EQ(test::MemberNames(meet, 0), lag1After);
        EXPECT_EQ(test::MemberNames(meet, 1), lag2After);
        EXPECT_EQ(meet.currentEquipage, c.currentAfter);
    }
}

TEST(RemoveEquipage, TheLastOneLeavesAnEmptyMeetWithCurrentZero) {
    MeetState meet;
    test::MakeFreshMeet(meet);
    test::AddEquipage(meet, "Eneste");
    RemoveEquipage(meet, 0);
    EXPECT_EQ(meet.equipageCount(), 0);
    EXPECT_EQ(meet.currentEquipage, 0);
    RemoveEquipage(meet, 0);  // nothing left to delete
    RemoveEquipage(meet, -1);
    EXPECT_EQ(meet.equipageCount(), 0);
}

// A member place that already pointed outside the array is an empty place;
// moved down by one it would name a real dog.
TEST(RemoveEquipage, AMemberIndexOutsideTheArrayIsNotMovedOntoADog) {
    MeetState meet;
    test::MakeFreshMeet(meet);
    for (const char* name : {"A", "B", "C"}) test::AddEquipage(meet, name, 1);
    const int team = test::AddTeam(meet, "Lag", 25, 0, 2);
    meet.teams[static_cast<size_t>(team)].members[2] = 3;  // one past the end
    RemoveEquipage(meet, 1);
    EXPECT_EQ(test::MemberNames(meet, team), (Names{"A", "C", "-", "-"}));
    EXPECT_EQ(meet.teams[static_cast<size_t>(team)].members[2], 3);
}

TEST(MoveEntryToClass, LeavesTheOldOrdersJoinsTheNewLastAndKeepsTheEntry) {
    MeetState meet;
    test::MakeTeamsAndFinalMeet(meet);
    const int d = 3;  // "D": in Hopp Large 1 in both runs
    ClassEntry& entry = meet.equipages[d].entries[kEntryHopp];
    CopyText(entry.handler, "Ola");
    const int32_t startNo = entry.startNo;
    constexpr int kHoppLarge2 = kHoppLarge1 + 1;
    const int g = test::AddEquipage(meet, "G", 2);
    test::Enter(meet, g, kHoppLarge2, 0).startOrder[0] = 0;

    MoveEntryToClass(meet, d, kEntryHopp, kHoppLarge2);

    EXPECT_EQ(test::StartOrderFaults(meet), "");
    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 0), (Names{"B", "A", "F", "E", "C"}));
    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 1), (Names{"A", "F", "C"}));
    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge2, 0), (Names{"G", "D"}));
    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge2, 1), (Names{"D"}));
    EXPECT_EQ(entry.entered[0], 1);
    EXPECT_EQ(entry.entered[1], 1);
    EXPECT_STREQ(entry.handler, "Ola");
    EXPECT_EQ(entry.startNo, startNo);
}

TEST(MoveEntryToClass, AClassOfAnotherKindIsRefused) {
    MeetState meet;
    test::MakeTeamsAndFinalMeet(meet);
    MoveEntryToClass(meet, 0, kEntryHopp, kAgilityLarge1);
    MoveEntryToClass(meet, 0, kEntryHopp, 27);
    MoveEntryToClass(meet, 9, kEntryHopp, kHoppLarge1 + 1);
    EXPECT_EQ(meet.equipages[0].entries[kEntryHopp].classSlot, kHoppLarge1);
    EXPECT_EQ(test::StartOrderFaults(meet), "");
}

// In the final only the final's order changes; a dog not in the final keeps
// the qualification places of the others as they were.
TEST(MoveToEndForSeason, InTheSecondRunMovesTheDogOnlyInThatRunsOrders) {
    MeetState meet;
    test::MakeTeamsAndFinalMeet(meet);
    meet.info.currentRun = 1;
    const Names hopp0 = test::StartOrderNames(meet, kHoppLarge1, 0);
    const Names agility = test::StartOrderNames(meet, kAgilityLarge1, 0);

    MoveToEndForSeason(meet, 3);  // "D", first in the final
    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 1), (Names{"A", "F", "C", "D"}));
    MoveToEndForSeason(meet, 1);  // "B": not in the final
    MoveToEndForSeason(meet, 4);  // "E": in Agility's first run only

    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 1), (Names{"A", "F", "C", "D"}));
    EXPECT_EQ(test::StartOrderNames(meet, kHoppLarge1, 0), hopp0);
    EXPECT_EQ(test::StartOrderNames(meet, kAgilityLarge1, 0), agility);
    EXPECT_EQ(test::StartOrderFaults(meet), "");
}

}  // namespace
}  // namespace kavalto
