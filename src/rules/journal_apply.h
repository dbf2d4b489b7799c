// Result changes as journal lines, and journal lines set into the meet
// again: the undo and redo of the results page, and a meet rebuilt from its
// journal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meet/journal.h"
#include "meet/records.h"

namespace kavalto {

struct MeetState;

// The part of a class entry a result change touches in one run.
struct EntryResult {
    RunResult run{};
    uint8_t awards[5]{};
};

EntryResult TakeEntryResult(const MeetState& meet, int32_t equipage, int32_t classSlot, int32_t run);

// One line for every field of the entry's result that differs between
// before and after, in the order time, faults, refusals, disqualified, not
// present, the awards; the time column is left for the append to fill.
std::vector<JournalLine> ResultChanges(const MeetState& meet, int32_t equipage, int32_t classSlot, int32_t run,
                                       const EntryResult& before, const EntryResult& after, std::string_view source);

// Sets the line's field to value (its old or new column) in the entry the
// line names, checked by its start number; when the table has changed since,
// the equipage whose entry of that class has the start number. False when
// the line names no result field or no such entry.
bool ApplyJournalValue(MeetState& meet, const JournalLine& line, const std::string& value);
inline bool ApplyJournalLine(MeetState& meet, const JournalLine& line) {
    return ApplyJournalValue(meet, line, line.newValue);
}

}  // namespace kavalto
