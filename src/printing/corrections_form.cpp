// "Rettelser": every change of the class's results that were already
// recorded, in time order, as the journal has them, with a line for the
// judge's signature; "Ingen rettelser" when there are none.
#include <string>

#include "app/cp1252.h"
#include "meet/journal.h"
#include "printing/form_texts.h"
#include "printing/forms.h"
#include "printing/page_frame.h"
#include "rules/corrections.h"

namespace kavalto {

bool RenderCorrections(MeetState& meet, PrintEngine& engine, const PrintItem& item) {
    BeginPageFrame(meet, engine, "Rettelser - " + ClassName(meet, item.first));
    const PrintMetrics& m = engine.metrics;
    // A journal that cannot be read gives no corrections, so the page says "Ingen rettelser".
    const JournalRead journal = ReadJournal(engine.journalPath);
    const std::vector<Correction> corrections =
        journal.ok ? ClassCorrections(meet, journal.lines, meet.info.currentRun, item.first) : std::vector<Correction>{};
    engine.y += m.l[3];
    if (corrections.empty()) {
        DrawText(engine, kStyleMediumBold, m.x[0], "Ingen rettelser");
        return true;
    }
    // A column's text may reach to a quarter unit short of the next column's x.
    const struct {
        int x;
        const char* heading;
    } columns[] = {{m.x[0], "Kl."},   {m.x[2], "St.Nr."}, {m.x[4], "Navn"}, {m.x[8], "Fører"},
                   {m.x[12], "Felt"}, {m.x[14], "Før"},   {m.x[16], "Etter"}};
    for (const auto& c : columns) DrawText(engine, kStyleSmallBold, c.x, Utf8ToCp1252(c.heading));
    engine.y += m.l[3];
    // The last column, "Etter", has no next column and is clipped to the start number column's
    // width instead.
    const int clip = m.x[4] - m.x[2];
    while (engine.progress < static_cast<int>(corrections.size())) {
        // A full page returns false with engine.progress still at this row, so the next page
        // starts from it after drawing the frame and headings again.
        if (engine.y + m.l[3] > m.bottom) return false;
        const Correction& c = corrections[static_cast<size_t>(engine.progress)];
        const std::string cells[] = {c.time, Number(c.startNo), c.name, c.handler, c.field, c.oldValue, c.newValue};
        for (size_t k = 0; k < std::size(cells); ++k) {
            // Example: for k = 6 there is no column 7, so the width is clip.
            const int width = k + 1 < std::size(columns) ? columns[k + 1].x - columns[k].x - m.unit / 4 : clip;
            DrawText(engine, kStyleSmall, columns[k].x, Utf8ToCp1252(cells[k]), true, width);
        }
        engine.y += m.l[3];
        ++engine.progress;
    }
    return true;
}

}  // namespace kavalto
