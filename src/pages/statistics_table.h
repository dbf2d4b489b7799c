// The figures of the after-the-meet page's statistics table for one run:
// the counts of the statistics sheet, each with the share the page shows
// beside it, and the totals line.
#pragma once

#include <cstdint>
#include <vector>

#include "meet/meet_state.h"

namespace kavalto {

struct StatisticsLine {
    int32_t slot = -1;  // -1 on the totals line
    int64_t entered = 0;
    int64_t started = 0;
    int64_t faultFree = 0;
    int64_t eliminated = 0;
    // Per cent, truncated: entered of all entries, started of entered,
    // fault-free and eliminated of started (a divisor of 0 taken as 1).
    int64_t enteredShare = 0;
    int64_t startedShare = 0;
    int64_t faultFreeShare = 0;
    int64_t eliminatedShare = 0;
    int32_t averageSpeed = 0;  // hundredths of a metre per second
};

struct StatisticsTable {
    std::vector<StatisticsLine> classes;  // every class taking part in the run, in slot order
    StatisticsLine total;                 // totals: all entries, and the sums over the classes above
};

// Made with the run as the meet's current run, which is put back after.
// Each class's results list is built on the way, as the results page
// builds it. A run outside 0..1 gives an empty table.
StatisticsTable BuildStatisticsTable(MeetState& meet, int32_t run);

}  // namespace kavalto
