// The results list of a class as readable rows (UTF-8): what kavalto-cli
// results prints and what the live results pages show, built once here so
// both always agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meet/meet_state.h"

namespace kavalto {

struct ResultTableRow {
    const char* group = "none";  // "placed", "eliminated" or "none"
    char kind = 'E';             // 'E' individual row, 'T' a team's own row, 'M' a member's row
    int32_t team = -1;
    int32_t equipage = -1;
    std::string place, startNo, name, name2, time, timeFaults, faults, refusals, result, award;
    bool noResult = false;
    bool eliminated = false;
    bool notPresent = false;
};

// Builds the class's results list in the current run (combined when asked,
// whether or not the program would offer it) and formats every row, in list
// order. Uses the meet's scratch values, as BuildResultList does.
std::vector<ResultTableRow> BuildResultTable(MeetState& meet, int classSlot, bool combined);

}  // namespace kavalto
