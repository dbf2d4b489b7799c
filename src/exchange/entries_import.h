// The club's entries file (".vhx") read into the meet: "Åpne VHX
// Påmeldinger" replaces the equipages, teams and classes by the file's
// content; "Oppdater VHX Påmeldinger" adds only what is new (new dogs, new
// classes of known dogs, new teams).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "meet/meet_state.h"

namespace kavalto {

enum class EntriesMode { kOpen, kUpdate };

enum class EntriesImport {
    kImported,    // the whole file was read
    kCannotOpen,  // no message: the caller decides
    kRefused,     // "Feil stevne ID" or "Feil filformat" was shown
};

// What an import read, and the records it skipped and why.
struct EntriesCounts {
    int32_t records = 0;        // the records after the header, skipped ones included
    int32_t withoutMeetId = 0;  // skipped: the first field is empty
    int32_t unknownClass = 0;   // skipped: the class code names no class
    int32_t skipped() const { return withoutMeetId + unknownClass; }
};

// "306 poster lest, 15 hoppet over: 15 med ukjent klassekode." (UTF-8)
std::string EntriesCountsText(const EntriesCounts& counts);

// Sets currentRun to 0 first. A refused first record leaves the meet as it
// was; a record of another meet further on ("Feil filformat") keeps the
// records before it. The file may have CR LF line ends and may be UTF-8
// (EntriesFileText). counts, when given, receives what was read.
EntriesImport ImportEntries(MeetState& meet, const std::string& path, EntriesMode mode,
                            EntriesCounts* counts = nullptr);
EntriesImport ImportEntriesBytes(MeetState& meet, std::span<const uint8_t> bytes, EntriesMode mode,
                                 EntriesCounts* counts = nullptr);

}  // namespace kavalto
