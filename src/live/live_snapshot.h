// What the live results pages show of one version of the meet file: built
// once from a meet of its own and never changed after, so the server's
// handler threads read it without locks.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "meet/meet_state.h"
#include "rules/result_table.h"

namespace kavalto::live {

// An entrant of a class that has no countable result yet, in start order.
struct WaitingStarter {
    int32_t position = 0;        // 0-based among those still to come
    int32_t team = -1;
    int32_t equipage = -1;
    std::string startNo, name, name2;
    std::vector<std::string> members;  // a team's dogs
};

struct LiveClass {
    int slot = 0;
    std::string name;            // the class's long name
    std::string judge;
    int32_t courseLength = 0;
    std::string standardTime;    // empty when none is set
    std::string maxTime;         // empty unless the maximum time rule is on
    int32_t entrants = 0;        // equipages (teams in a team class) of the run
    int32_t done = 0;            // of them with a countable result
    std::string state;           // "Ikke startet", "Pågår 12/40", "Ferdig"
    std::vector<ResultTableRow> results;  // the whole results list, as kavalto-cli results prints it
    std::vector<WaitingStarter> waiting;
    bool hasCombined = false;
    std::string combinedName;
    std::vector<ResultTableRow> combined;
    std::string fingerprint;     // changes whenever what the class shows changes
    std::string json;            // made once per version (PrerenderJson)
};

// Where a start number stands in one class.
struct StartNumberEntry {
    int slot = 0;
    ResultTableRow row;          // its own row; a member's row for a team's dog
    std::string teamPlace;       // a member's team's place and result
    std::string teamResult;
    std::string teamName;
    int32_t before = -1;         // not run yet: starters to come before it; else -1
};

struct Snapshot {
    std::string etag;            // quoted, derived from the file's bytes
    bool hideHandlers = false;
    std::string meetName, organiser, meetDate, runName;
    int32_t run = 0;
    std::vector<LiveClass> classes;  // the classes of the current run, in slot order
    int tvClass = -1;            // the slot /tv shows; -1 without classes
    std::multimap<int32_t, StartNumberEntry> byStartNumber;
    std::string json;            // the meet's JSON, made once per version

    const LiveClass* Class(int slot) const;
};

// The snapshot of a meet read from a file whose bytes hash to version. The
// meet's scratch values and work marks are used and left changed.
Snapshot BuildSnapshot(MeetState& meet, uint64_t version, bool hideHandlers);

// The version of a meet file's bytes (FNV-1a, 64 bits).
uint64_t VersionOf(const std::vector<uint8_t>& bytes);

}  // namespace kavalto::live
