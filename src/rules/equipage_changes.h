// Changes to one equipage that must keep the rest of the meet consistent:
// its entries moved to other classes, or the equipage deleted, with the
// start orders and the teams that refer to it kept in step.
#pragma once

#include <cstdint>

#include "meet/meet_state.h"

namespace kavalto {

// The entry of the kind goes to another class: for each run it is entered
// in, it leaves the old class's start order (the later ones move up) and is
// put last in the new class's. Its entered flags, handler and start number
// stay. An entry kind or class that does not fit, or an equipage outside
// the array, changes nothing.
void MoveEntryToClass(MeetState& meet, int32_t equipage, int kind, int classSlot);

// Deletes the equipage: its entries leave the start orders of both runs
// (the later ones move up one, the order otherwise kept), it leaves every
// team it was in, member indices above it move down by one, and
// currentEquipage keeps pointing at the same equipage, or stays inside the
// array (0 when it is empty). An index outside the array changes nothing.
void RemoveEquipage(MeetState& meet, int32_t index);

}  // namespace kavalto
