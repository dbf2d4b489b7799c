/*
 * Checks that deleting a team takes it out of the team array and out of both runs' start orders,
 * closing the gap only within its own class. Its dogs lose their team entries, and the current
 * team index stays inside the array. FourTeams rebuilds the same four-team meet for every case, so
 * no case sees another's deletion.
 */
#include <gtest/gtest.h>

#include "rules/team_removal.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

constexpr int kTeamSmall = 24;
constexpr int kTeamMedium = 25;

// Three Small teams of one dog each at positions 0, 1, 2 of the first run
// and 2, 1, 0 of the final, and a Medium team.
struct FourTeams {
    MeetState meet;
    FourTeams() {
        test::MakeFreshMeet(meet);
        // Each pass adds one dog and one Small team holding it. Team t starts at t in run 0 and at
        // 2 - t in run 1. Its dog's entry 4 is marked for run 1 by hand, since AddTeam enters
        // members in run 0 only.
        for (int t = 0; t < 3; ++t) {
            const int dog = test::AddEquipage(meet, "Hund");
            test::AddTeam(meet, "Lag", kTeamSmall, dog);
            TeamRecord& team = meet.teams[static_cast<size_t>(t)];
            team.startOrder[0] = t;
            team.inRun[1] = 1;
            team.startOrder[1] = 2 - t;
            meet.equipages[static_cast<size_t>(dog)].entries[4].entered[1] = 1;
        }
        test::AddTeam(meet, "Mellom", kTeamMedium, test::AddEquipage(meet, "Mellom", 1));
        meet.classes[kTeamSmall].inRun[1] = 1;
    }
};

TEST(DeleteTeamConsistently, TheTeamLeavesBothRunsAndItsMembersTheirTeamEntries) {
    FourTeams f;
    // The Medium team shares position 1 with the Small team deleted below; it moves to index 2 and
    // must still hold 1.
    f.meet.teams[3].startOrder[0] = 1;  // another class: never moved
    DeleteTeamConsistently(f.meet, 1);
    ASSERT_EQ(f.meet.teamCount(), 3);
    // Team 1 held position 1 in both runs. After it goes, old team 2 becomes index 1 and drops
    // from 2 to 1 in run 0. Team 0 drops from 2 to 1 in run 1.
    EXPECT_EQ(f.meet.teams[0].startOrder[0], 0);
    EXPECT_EQ(f.meet.teams[1].startOrder[0], 1);
    EXPECT_EQ(f.meet.teams[0].startOrder[1], 1);
    EXPECT_EQ(f.meet.teams[1].startOrder[1], 0);
    EXPECT_EQ(f.meet.teams[2].startOrder[0], 1);
    const ClassEntry& left = f.meet.equipages[1].entries[4];
    EXPECT_EQ(left.entered[0], 0);
    EXPECT_EQ(left.entered[1], 0);
    EXPECT_EQ(f.meet.equipages[0].entries[4].entered[0], 1);
    // The dogs of the first run's team class numbered again, team by team.
    EXPECT_EQ(f.meet.equipages[0].entries[4].startOrder[0], 0);
    EXPECT_EQ(f.meet.equipages[2].entries[4].startOrder[0], 1);
}

TEST(DeleteTeamConsistently, TheCurrentTeamStaysInsideTheArray) {
    const struct {
        int32_t current;
        int32_t deleted;
        int32_t after;
    } cases[] = {{3, 0, 2}, {0, 0, 0}, {3, 3, 2}, {1, 2, 1}, {2, 2, 2}, {9, 1, 2}, {-4, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.deleted);
        FourTeams f;
        f.meet.currentTeam = c.current;
        DeleteTeamConsistently(f.meet, c.deleted);
        EXPECT_EQ(f.meet.currentTeam, c.after);
    }
    FourTeams one;
    while (one.meet.teamCount() > 0) DeleteTeamConsistently(one.meet, 0);
    // Deleting index 0 until no team remains must leave currentTeam at 0.
    EXPECT_EQ(one.meet.currentTeam, 0);
}

TEST(DeleteTeamConsistently, AnIndexOutsideTheArrayOrAMemberOutsideItChangesNothingElse) {
    FourTeams f;
    for (const int32_t index : {-1, 4, 100}) DeleteTeamConsistently(f.meet, index);
    EXPECT_EQ(f.meet.teamCount(), 4);
    // Member indices 77 and -5 lie outside the equipage array; the deletion must still remove the
    // team.
    f.meet.teams[0].members[1] = 77;
    f.meet.teams[0].members[2] = -5;
    DeleteTeamConsistently(f.meet, 0);
    EXPECT_EQ(f.meet.teamCount(), 3);
}

}  // namespace
}  // namespace kavalto
