/*
 * Drives a print job in two passes over print items: CountPages calls RenderItemPage with the
 * engine in counting mode until each item's renderer answers done and stores that number in the
 * item's pageCount, then RunItems draws exactly that many pages per item and copy between the
 * target's BeginItem, BeginSheet and EndSheet. RunItems relies on pageCount, so the counting pass
 * must come first. RenderItemPage sends each item to its form through Dispatch, turning the
 * signature footer on for judge-signed forms and making the item's run current while they draw.
 * Progress is reported, and a stop can be asked for, between items.
 */
#include "printing/print_run.h"

#include "printing/forms.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

// Each renderer answers true once the item needs no further page. Several result and judge list
// types share RenderResultsList.
bool Dispatch(MeetState& meet, PrintEngine& engine, const PrintItem& item) {
    switch (item.type) {
        case kFormEquipageEntry: return RenderEquipageEntryForm(meet, engine, item);
        case kFormTeamEntry: return RenderTeamEntryForm(meet, engine, item);
        case kFormEquipageCards: return RenderEquipageCards(meet, engine, item);
        case kFormTeamCards: return RenderTeamCards(meet, engine, item);
        case kFormEquipageScribe: return RenderEquipageScribeForm(meet, engine, item);
        case kFormTeamScribe: return RenderTeamScribeForm(meet, engine, item);
        case kFormStartList: return RenderStartList(meet, engine, item);
        case kFormResults:
        case kFormTeamResults:
        case kFormJudgeList:
        case kFormTeamJudgeList: return RenderResultsList(meet, engine, item);
        case kFormCombined: return RenderCombinedResults(meet, engine, item);
        case kFormTeamCombined: return RenderTeamCombinedResults(meet, engine, item);
        case kFormJudgeSheet: return RenderJudgeSheet(meet, engine, item);
        case kFormTeamJudgeSheet: return RenderTeamJudgeSheet(meet, engine, item);
        case kFormStatistics: return RenderStatistics(meet, engine, item);
        case kFormCorrections: return RenderCorrections(meet, engine, item);
        default: return true;  // an unknown form has nothing to print
    }
}

// Forms the judge signs: the footer has "Dato" and "Sign Dommer", and the
// item's run is the run printed.
bool IsJudgeList(const PrintItem& item) {
    return item.type == kFormJudgeList || item.type == kFormTeamJudgeList || item.type == kFormCorrections;
}

// Between two items: asks whether to go on, and marks a stopped run.
bool StopWanted(RunProgress* progress, size_t itemsDone) {
    // The stop callback is not asked before the first item (itemsDone 0), so a run always handles
    // at least one item. Without a progress or a stop callback the run never stops.
    if (progress == nullptr || itemsDone == 0 || !progress->stop) return false;
    if (!progress->stop()) return false;
    progress->stopped = true;
    return true;
}

// done is the number of items already finished and total is the number in the run, both narrowed
// to int for the callback.
void Report(RunProgress* progress, size_t done, size_t total) {
    if (progress != nullptr && progress->report) progress->report(static_cast<int>(done), static_cast<int>(total));
}

}  // namespace

// With no valid current run the item answers done at once, so it counts as one page and that sheet
// stays empty.
bool RenderItemPage(MeetState& meet, PrintEngine& engine, const PrintItem& item) {
    // The forms index the classes' figures by the run.
    if (!IsRunIndex(meet.info.currentRun)) return true;
    if (!IsJudgeList(item)) {
        engine.signature = false;
        return Dispatch(meet, engine, item);
    }
    engine.signature = true;
    const int32_t run = meet.info.currentRun;
    // item.second holds the run these forms sign for. When it is not a valid run, the current run
    // is used.
    if (IsRunIndex(item.second)) meet.info.currentRun = item.second;
    const bool done = Dispatch(meet, engine, item);
    // The current run is restored so later items and the rest of the program see the run they had.
    meet.info.currentRun = run;
    return done;
}

// Example: five items, current 2 and all false gives the one item at index 2, while current 5
// gives an empty span.
std::span<PrintItem> ChosenItems(std::span<PrintItem> items, bool all, int current) {
    if (all) return items;
    if (current < 0 || static_cast<size_t>(current) >= items.size()) return {};
    return items.subspan(static_cast<size_t>(current), 1);
}

// Out-of-range values fall back to one copy and are not clamped: 0 and 100 both give 1.
int CopiesOrOne(int copies) { return copies >= 1 && copies <= kMaxCopies ? copies : 1; }

bool CountPages(MeetState& meet, PrintEngine& engine, PrintTarget& target, std::span<PrintItem> items,
                RunProgress* progress) {
    AttachTarget(engine, target);
    engine.counting = true;
    for (size_t i = 0; i < items.size(); ++i) {
        if (StopWanted(progress, i)) return false;
        PrintItem& item = items[i];
        // These are reset per item so each count starts at page 0.
        engine.progress = 0;
        engine.pageIndex = 0;
        engine.pageCount = 0;
        int pages = 1;
        // pages starts at 1 and each "not done" answer adds a page. Answers false, false, true
        // give pageCount 3. A form that never answers done stops at kMaxCountedPages.
        while (!RenderItemPage(meet, engine, item) && pages < kMaxCountedPages) {
            ++pages;
            ++engine.pageIndex;
        }
        item.pageCount = pages;
    }
    return true;
}

bool RunItems(MeetState& meet, PrintEngine& engine, PrintTarget& target, bool all, int current,
              std::span<const PrintItem> items, RunProgress* progress) {
    AttachTarget(engine, target);
    engine.counting = false;
    size_t first = 0;
    size_t end = items.size();
    if (!all) {
        // A current index outside the items draws nothing and still counts as success.
        if (current < 0 || static_cast<size_t>(current) >= items.size()) return true;
        first = static_cast<size_t>(current);
        end = first + 1;
    }
    // Copies apply only to a printer; PDF and preview get each page once.
    const int copies = target.Kind() == TargetKind::kPrinter ? CopiesOrOne(engine.copies) : 1;
    for (size_t i = first; i < end; ++i) {
        if (StopWanted(progress, i - first)) return false;
        Report(progress, i - first, end - first);
        const PrintItem& item = items[i];
        engine.pageCount = item.pageCount;
        // BeginItem is called once per item, not per copy. A refusal ends the whole run and leaves
        // the items already drawn as they are.
        if (!target.BeginItem(item.pageCount)) return false;
        for (int copy = 0; copy < copies; ++copy) {
            // Each copy redraws the item from its first page.
            engine.pageIndex = 0;
            engine.progress = 0;
            for (int page = 0; page < item.pageCount; ++page) {
                if (!target.BeginSheet(engine.pageIndex)) return false;
                // The renderer's answer is not used here: the number of sheets comes from the
                // counting pass.
                RenderItemPage(meet, engine, item);
                target.EndSheet();
                ++engine.pageIndex;
            }
        }
    }
    return true;
}

// Only the chosen items are counted. Then all of that subspan is run, because it already holds
// just the chosen items. A stopped count returns false before anything is printed.
bool PrintItems(MeetState& meet, PrintEngine& engine, PrintTarget& printer, std::span<PrintItem> items, bool all,
                int current, int copies, RunProgress* progress) {
    // Only the pages that are printed need counting for the printer.
    const std::span<PrintItem> printed = ChosenItems(items, all, current);
    engine.copies = CopiesOrOne(copies);
    if (!CountPages(meet, engine, printer, printed, progress)) return false;
    return RunItems(meet, engine, printer, true, 0, printed, progress);
}

}  // namespace kavalto
