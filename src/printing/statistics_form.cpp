// The statistics sheet of the item's run: per class entered, started, fault-free,
// eliminated and the average speed, with a total line.
#include <algorithm>
#include <string>

#include "meet/run_scope.h"
#include "printing/form_texts.h"
#include "printing/forms.h"
#include "printing/page_frame.h"
#include "rules/class_counts.h"
#include "rules/hundredths.h"
#include "rules/result_list.h"
#include "rules/scoring.h"
#include "rules/statistics.h"

namespace kavalto {
namespace {

// A zero base is treated as 1, so a class with no entries shows "0%" instead of dividing by zero.
// Integer division truncates: 2 of 3 gives "66%".
std::string Percent(int64_t count, int64_t of) {
    if (of == 0) of = 1;
    return Number(count * 100 / of) + "%";
}

}  // namespace

bool RenderStatistics(MeetState& meet, PrintEngine& engine, const PrintItem& item) {
    // The item's own run: the sheet asked for one run may be printed while another is current.
    const CurrentRunScope scope(meet, IsRunIndex(item.second) ? item.second : meet.info.currentRun);
    std::string title = ButtonWord(meet, words::kStatisticsButton);
    // singleRun 0 means the meet has two runs, so the title names the run: Final for run 1 and
    // Qualification otherwise.
    if (meet.info.singleRun == 0) {
        title += " - " + ListWord(meet, meet.info.currentRun == 1 ? words::kFinal : words::kQualification);
    }
    BeginPageFrame(meet, engine, title);
    const PrintMetrics& m = engine.metrics;
    const int run = meet.info.currentRun;
    engine.y += m.l[3];

    ComputeClassStatistics(meet);
    // w is the width of a three-digit count. Each percentage stands one w right of its count, and
    // the speed column starts two widths right of x[14].
    const int w = MeasureText(engine, kStyleSmallBold, " 888");
    const int speedX = m.x[14] + 2 * w;
    DrawText(engine, kStyleSmallBold, m.x[0], LabelWord(meet, words::kClass));
    DrawText(engine, kStyleSmallBold, m.x[5], ListWord(meet, words::kCount));
    DrawText(engine, kStyleSmallBold, m.x[8], ListWord(meet, words::kStarted));
    DrawText(engine, kStyleSmallBold, m.x[10], ListWord(meet, words::kFaultFree));
    DrawText(engine, kStyleSmallBold, m.x[12], ListWord(meet, words::kEliminated));
    DrawText(engine, kStyleSmallBold, speedX, ListWord(meet, words::kMeanSpeed));
    // With nothing entered only the header is drawn. The sheet is still a single page, so it
    // answers done.
    if (meet.statistics.total == 0) return true;

    engine.y += 2 * m.l[4];
    // Two lines apart as a rule; closer when all classes and the total line
    // would not fit above the bottom of the one page (many classes under a banner).
    int lines = 0;
    for (int slot = 0; slot < kClassCount; ++slot) lines += TakesPart(meet, slot, run) ? 1 : 0;
    int step = 2 * m.l[3];
    if (lines > 0 && engine.y + lines * step + m.l[3] > m.bottom) {
        // Example: bottom 2800, y 400, l[3] 40 and 30 classes give 400 + 30·80 + 40 = 2840 > 2800,
        // so step = max(40, 2360/30) = 78. The step never goes below one line, so a very long list
        // can still pass the bottom.
        step = std::max(m.l[3], (m.bottom - engine.y - m.l[3]) / lines);
    }
    for (int slot = 0; slot < kClassCount; ++slot) {
        if (!TakesPart(meet, slot, run)) continue;
        // Built for each slot before that slot's figures are read from meet.statistics.
        BuildResultList(meet, slot, false);
        const ClassStatistics& s = meet.statistics;
        DrawText(engine, kStyleSmallBold, m.x[0], ClassName(meet, slot));
        DrawText(engine, kStyleSmallBold, m.x[5], Number(s.entered[slot]));
        // The bases differ: entered is a share of all entries, started a share of entered, and
        // fault-free and eliminated are shares of those started.
        DrawText(engine, kStyleSmallBold, m.x[5] + w, Percent(s.entered[slot], s.total));
        DrawText(engine, kStyleSmallBold, m.x[8], Number(s.started[slot]));
        DrawText(engine, kStyleSmallBold, m.x[8] + w, Percent(s.started[slot], s.entered[slot]));
        DrawText(engine, kStyleSmallBold, m.x[10], Number(s.faultFree[slot]));
        DrawText(engine, kStyleSmallBold, m.x[10] + w, Percent(s.faultFree[slot], s.started[slot]));
        DrawText(engine, kStyleSmallBold, m.x[12], Number(s.eliminated[slot]));
        DrawText(engine, kStyleSmallBold, m.x[12] + w, Percent(s.eliminated[slot], s.started[slot]));
        DrawText(engine, kStyleSmallBold, speedX, FormatHundredths(AverageSpeed(meet, slot)));
        engine.y += step;
    }

    const StatisticsTotals totals = SumClassStatistics(meet);
    engine.y += m.l[3];
    DrawText(engine, kStyleSmallBold, m.x[0], ListWord(meet, words::kTotal) + ":");
    DrawText(engine, kStyleSmallBold, m.x[5], Number(totals.entered));
    // The total of entered is by definition all entries, so 100% is written without dividing.
    DrawText(engine, kStyleSmallBold, m.x[5] + w, "100%");
    DrawText(engine, kStyleSmallBold, m.x[8], Number(totals.started));
    DrawText(engine, kStyleSmallBold, m.x[8] + w, Percent(totals.started, totals.entered));
    DrawText(engine, kStyleSmallBold, m.x[10], Number(totals.faultFree));
    DrawText(engine, kStyleSmallBold, m.x[10] + w, Percent(totals.faultFree, totals.started));
    DrawText(engine, kStyleSmallBold, m.x[12], Number(totals.eliminated));
    DrawText(engine, kStyleSmallBold, m.x[12] + w, Percent(totals.eliminated, totals.started));
    DrawText(engine, kStyleSmallBold, speedX, FormatHundredths(totals.meanSpeed));
    // Always done: the statistics never take a second page.
    return true;
}

}  // namespace kavalto
