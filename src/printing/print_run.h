// The document loop: the counting pass and the run that draws every page
// of the items on a target.
#pragma once

#include <functional>
#include <span>

#include "meet/meet_state.h"
#include "printing/print_engine.h"
#include "printing/print_item.h"

namespace kavalto {

// A form that keeps answering "not done" still ends the counting pass here.
inline constexpr int kMaxCountedPages = 10000;

// "Ant. Kopier" takes 1 to 99.
inline constexpr int kMaxCopies = 99;
// Copies outside 1..99 print once.
int CopiesOrOne(int copies);

// What a long run tells and asks between its items, so that the window can
// show how far it is and the operator can stop it (Esc). A stopped run
// leaves the items after the one it was on undone.
struct RunProgress {
    // Before each item: the items done so far and how many the run has.
    std::function<void(int done, int total)> report;
    // Between two items: true stops the run there.
    std::function<bool()> stop;
    bool stopped = false;        // set by the run that stopped
};

// All items, or only the current one (none when current is outside them).
std::span<PrintItem> ChosenItems(std::span<PrintItem> items, bool all, int current);

// Calls the item's renderer for the next page; true when the item is complete.
// Judge lists are drawn with the signature footer and in their own run.
bool RenderItemPage(MeetState& meet, PrintEngine& engine, const PrintItem& item);

// Fills every item's page count: the renderer is called until it answers
// done, with nothing drawn, written or added. False when it was stopped;
// the items not reached keep the count they had.
bool CountPages(MeetState& meet, PrintEngine& engine, PrintTarget& target, std::span<PrintItem> items,
                RunProgress* progress = nullptr);

// Draws the pages of all items, or of the current one only, on the target;
// each item as many pages as counted, as many copies as set for the
// printer. False when the target refuses an item or a sheet, or the run
// was stopped.
bool RunItems(MeetState& meet, PrintEngine& engine, PrintTarget& target, bool all, int current,
              std::span<const PrintItem> items, RunProgress* progress = nullptr);

// "Skriv ut denne" / "Skriv ut alle" on a printer target: the pages counted
// for it, then the current item or all items, every page of every copy a
// sheet of its own. False as RunItems.
bool PrintItems(MeetState& meet, PrintEngine& engine, PrintTarget& printer, std::span<PrintItem> items, bool all,
                int current, int copies, RunProgress* progress = nullptr);

}  // namespace kavalto
