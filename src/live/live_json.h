// The live results as JSON for other tools and for the pages' polling: the
// meet with its classes, one class, and one start number.
#pragma once

#include <cstdint>
#include <string>

#include "live/live_snapshot.h"

namespace kavalto::live {

std::string MeetJson(const Snapshot& snapshot);
// The class's results list (every row, as kavalto-cli results prints them),
// the starters to come and, where the program offers it, the combined list.
std::string ClassJson(const Snapshot& snapshot, const LiveClass& c);
// Fills the snapshot's JSON of the meet and of every class, so that the
// server's threads only copy them.
void PrerenderJson(Snapshot& snapshot);

std::string StartNumberJson(const Snapshot& snapshot, int32_t startNo);

}  // namespace kavalto::live
