/*
 * Builds one run's statistics table. With the run made current, it computes the class statistics
 * on the meet and walks the class slots in order. For each class taking part, it builds the
 * results list and copies that class's counts and per-cent shares into a line. The totals line
 * comes from the summed statistics, and its entered share is fixed at 100.
 */
#include "pages/statistics_table.h"

#include "meet/run_scope.h"
#include "rules/class_counts.h"
#include "rules/result_list.h"
#include "rules/scoring.h"
#include "rules/statistics.h"

namespace kavalto {
namespace {

// Truncated per cent with a zero divisor taken as 1: Share(3, 8) is 37 and Share(5, 0) is 500.
int64_t Share(int64_t count, int64_t of) { return count * 100 / (of == 0 ? 1 : of); }

}  // namespace

StatisticsTable BuildStatisticsTable(MeetState& meet, int32_t run) {
    StatisticsTable table;
    // A run outside 0..1 returns before the scope is made, so the meet's current run is left
    // untouched.
    if (!IsRunIndex(run)) return table;
    // Kept alive for the whole function, so the statistics and each results list below are
    // computed for this run.
    const CurrentRunScope scope(meet, run);
    ComputeClassStatistics(meet);
    const ClassStatistics& stats = meet.statistics;
    for (int slot = 0; slot < kClassCount; ++slot) {
        if (!TakesPart(meet, slot, run)) continue;
        BuildResultList(meet, slot, false);
        StatisticsLine line;
        line.slot = slot;
        line.entered = stats.entered[slot];
        line.started = stats.started[slot];
        line.faultFree = stats.faultFree[slot];
        line.eliminated = stats.eliminated[slot];
        line.enteredShare = Share(line.entered, stats.total);
        line.startedShare = Share(line.started, line.entered);
        line.faultFreeShare = Share(line.faultFree, line.started);
        line.eliminatedShare = Share(line.eliminated, line.started);
        line.averageSpeed = AverageSpeed(meet, slot);
        table.classes.push_back(line);
    }
    const StatisticsTotals totals = SumClassStatistics(meet);
    StatisticsLine& total = table.total;
    total.entered = totals.entered;
    total.started = totals.started;
    total.faultFree = totals.faultFree;
    total.eliminated = totals.eliminated;
    total.enteredShare = 100;
    total.startedShare = Share(total.started, total.entered);
    total.faultFreeShare = Share(total.faultFree, total.started);
    total.eliminatedShare = Share(total.eliminated, total.started);
    total.averageSpeed = totals.meanSpeed;
    return table;
}

}  // namespace kavalto
