// What "Importer Ring Resultater" would replace, worked out before the meet
// is touched. The import runs on a copy of the meet (so every check and
// message of the import holds), and the copy is compared with the meet:
// a first-run result recorded here that the file replaces with another, and
// a class whose course length, standard time or judge the file changes
// while this meet has first-run results in it, are conflicts. Applying the
// copy gives exactly the meet the import itself gives.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "meet/meet_state.h"

namespace kavalto {

// One value the file would replace. Texts are code page 1252.
struct RingConflict {
    int32_t classSlot = -1;
    int32_t equipage = -1;        // -1 for the class record's own fields
    int32_t entry = -1;           // entry 0..4 of the equipage
    std::string field;            // courseLength, standardTime, judge; time, faults, refusals, disqualified, notPresent
    std::string meetValue;        // as the program formats it (times as 32.05)
    std::string fileValue;
};

// The conflicts of one class, for the question.
struct RingClassConflicts {
    int32_t classSlot = -1;
    int32_t resultsReplaced = 0;  // entries whose first-run result here differs from the file's
    bool courseChanged = false;   // course length, standard time or judge differ
    ClassRecord here{};
    ClassRecord inFile{};
};

struct RingReview {
    bool readable = false;  // false: refused, the import has told why
    MeetState imported;     // the meet as the import leaves it
    int32_t fileClasses = 0;
    int32_t fileResults = 0;
    std::vector<RingConflict> conflicts;  // in class slot order, then equipage and entry order

    // The conflicts gathered by class, in slot order.
    std::vector<RingClassConflicts> ByClass(const MeetState& meet) const;
};

// Runs the import on a copy; the meet itself is not changed. Its messages
// ("Feil Stevne ID", a damaged file) reach the meet's notifier, once.
RingReview ReviewRingImport(const MeetState& meet, std::span<const uint8_t> bytes);
RingReview ReviewRingImportFile(const MeetState& meet, const std::string& path);

// The one question of the import with conflicts (UTF-8), listing them by
// class: its name, how many results would be replaced, the course data
// here and in the file.
std::string RingConflictQuestion(const MeetState& meet, const RingReview& review);

}  // namespace kavalto
