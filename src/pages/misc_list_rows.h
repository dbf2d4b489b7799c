// The rows of the miscellaneous lists (page 9): every start of the current
// run, every participant, every team, every dog, in the order the page
// shows and prints them. Plain functions over the meet, without the window.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "meet/meet_state.h"
#include "printing/participant_list_form.h"

namespace kavalto {

// The rows of a list kind (kListAllStarts .. kListAllDogs), sorted: by the
// entry's handler (starts), entry 0's handler (participants), the team's
// name, the dog's name; bytes compared as unsigned code page 1252 values,
// case-sensitive, the earlier row first on equal texts. Throws
// std::bad_alloc when the rows cannot be had.
std::vector<ParticipantListRow> BuildMiscListRows(const MeetState& meet, int kind);

// The text a row of the kind is sorted by.
std::string_view MiscListKey(const MeetState& meet, int kind, const ParticipantListRow& row);

}  // namespace kavalto
