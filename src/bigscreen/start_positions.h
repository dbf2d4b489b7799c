// The entrants of a class by start position in the current run, as the
// rules' EquipageAtPosition gives them, found in one pass over the
// equipages when the positions have no gaps.
#pragma once

#include <cstdint>
#include <vector>

#include "meet/meet_state.h"

namespace kavalto {

// The equipage at each position 0 .. count - 1; the list ends early where
// no entrant holds that position or a later one. A start order with gaps is
// closed through EquipageAtPosition, as everywhere else.
std::vector<int32_t> EntrantsInStartOrder(MeetState& meet, int classSlot, int32_t count);

}  // namespace kavalto
