// A two-run meet with teams for the tests of deleting and moving
// equipages, and the checks that its start orders and teams stayed sound.
#pragma once

#include <string>
#include <vector>

#include "meet/meet_state.h"

namespace kavalto::test {

inline constexpr int kHoppLarge1 = 8;
inline constexpr int kAgilityLarge1 = 20;
inline constexpr int kTeamLarge = 26;

// Six Large dogs "A" to "F", current run 0 of a double meet:
// Hopp Large 1, first run: all six, in the order B D A F E C;
// Hopp Large 1, final: A C D F in the order D A F C;
// Agility Large 1, first run: B C E in the order B E C;
// the team class, both runs: "Lag 1" (A, C, E) and "Lag 2" (F, B, D).
void MakeTeamsAndFinalMeet(MeetState& meet);

// The dogs' names of a class in a run, in start order.
std::vector<std::string> StartOrderNames(const MeetState& meet, int classSlot, int run);

// The members' names of a team, "-" for an empty place.
std::vector<std::string> MemberNames(const MeetState& meet, int team);

// What is wrong with the start orders (positions of every class and run not
// 0..n-1; a lone entrant may hold 1) and the teams (member indices outside the array); empty when
// nothing is.
std::string StartOrderFaults(const MeetState& meet);

}  // namespace kavalto::test
