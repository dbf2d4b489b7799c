// What "Oppdater VHX Påmeldinger" will do, worked out before the meet is
// touched: the update is run on a copy of the meet, and the copy is held
// so that applying it gives exactly the meet the update itself gives.
// Besides what the update adds, the review lists what it leaves alone by
// design, for the operator to act on by hand: a known dog the file now
// describes otherwise, and entries of the meet the file no longer holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "exchange/entries_import.h"
#include "meet/meet_state.h"

namespace kavalto {

enum class EntriesChange {
    kNewDog,     // "+ ny hund": with all of its classes
    kNewEntry,   // "+ ny klasse": a known dog in one more class
    kNewTeam,    // "+ nytt lag"
    kChanged,    // "~ endret i filen, ikke oppdatert": one field of a known dog
    kNotInFile,  // "– ikke i filen": an entry or team of the meet the file lacks
};

// One row of the review. Texts are code page 1252, as the records hold them.
struct EntriesReviewRow {
    EntriesChange kind = EntriesChange::kNewDog;
    std::string number;           // the dog's registration number, or the team's number
    std::vector<int32_t> classes; // the class slots the row is about (none for kChanged)
    std::string name;             // the dog's name, or the team's
    std::string field;            // kChanged: the record field (dogName, handlerName, size, ...)
    std::string meetValue;        // kChanged: as this meet holds it
    std::string fileValue;        // kChanged: as the file gives it
};

struct EntriesReview {
    EntriesImport outcome = EntriesImport::kCannotOpen;
    // The meet as the update leaves it; applied by replacing the meet.
    MeetState updated;
    int32_t newDogs = 0;
    int32_t newEntries = 0;  // new classes of known dogs
    int32_t newTeams = 0;
    int32_t skippedRecords = 0;  // records the update passed over (no meet identifier)
    std::vector<EntriesReviewRow> rows;

    bool Empty() const { return rows.empty() && skippedRecords == 0; }
};

// Runs the update on a copy of the meet (its messages, such as "Feil stevne
// ID", reach the meet's notifier once, here) and compares. The meet itself
// is not changed. Rows come new dogs, new entries, new teams, changed dogs,
// then what the file lacks; each group in the meet's (or the file's) order.
EntriesReview ReviewEntriesUpdate(const MeetState& meet, std::span<const uint8_t> bytes);
EntriesReview ReviewEntriesUpdateFile(const MeetState& meet, const std::string& path);

// The kind as kavalto-cli prints it (newDog, newEntry, newTeam, changed,
// notInFile) and as the review page shows it (UTF-8).
const char* EntriesChangeKey(EntriesChange kind);
const char* EntriesChangeText(EntriesChange kind);

}  // namespace kavalto
