// A team taken out of the meet with everything that points at it.
#pragma once

#include <cstdint>

#include "meet/meet_state.h"

namespace kavalto {

// Deletes the team and keeps the meet consistent: its members' team
// entries are cleared (no longer entered, no position, in either run), it
// leaves the start order of both runs (the teams behind it move up one,
// the order otherwise kept), the team members of the current run are
// numbered again, and currentTeam stays inside the array (0 when it is
// empty). An index outside the array does nothing.
void DeleteTeamConsistently(MeetState& meet, int32_t team);

}  // namespace kavalto
