/*
 * Turns the loaded meet state into a self-contained view for the live pages and JSON.
 * BuildSnapshot walks every class slot taking part in the current run and fills each class's
 * results, combined list, count of starters done, state text and waiting list in start order. It
 * can blank handler names and then fingerprints each class. It then indexes every row with a
 * numeric start number and picks the class for the TV page. Texts are converted from the file's
 * CP1252 fields to UTF-8. VersionOf hashes the file bytes into the number that becomes the ETag.
 */
#include "live/live_snapshot.h"

#include <cstdio>
#include <set>

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "rules/class_counts.h"
#include "rules/hundredths.h"
#include "rules/scoring.h"
#include "rules/start_order.h"

namespace kavalto::live {
namespace {

template <std::size_t N>
std::string Utf8(const char (&field)[N]) {
    return Cp1252ToUtf8(FieldText(field));
}

// Run 1 is a final, named by the agility flag. Any other run is a qualifying run, with an empty
// name when the meet has a single run.
std::string RunName(const MeetState& meet) {
    if (meet.info.currentRun == 1) return meet.info.agilityFinal != 0 ? "Agility Finale" : "Hopp Finale";
    return meet.info.singleRun != 0 ? "" : "Kvalifisering";
}

// For example, done 3 of 10 gives "Pågår 3/10". Since done 0 is tested first, a class with 0
// entrants shows "Ikke startet".
std::string StateText(int32_t done, int32_t entrants) {
    if (done == 0) return "Ikke startet";
    if (done >= entrants) return "Ferdig";
    return "Pågår " + std::to_string(done) + "/" + std::to_string(entrants);
}

// A row whose group is "none" carries no counted result.
bool Counted(const ResultTableRow& row) { return std::string_view(row.group) != "none"; }

// The entrants still to come, walked in start order as the start list does.
std::vector<WaitingStarter> WaitingOf(MeetState& meet, int slot, const std::vector<ResultTableRow>& results) {
    // In team classes the set holds team indices, and otherwise equipage indices, so the walk
    // below matches the right kind.
    std::set<int32_t> counted;
    for (const ResultTableRow& row : results) {
        if (!Counted(row)) continue;
        counted.insert(IsTeamClass(slot) ? row.team : row.equipage);
    }
    std::vector<WaitingStarter> waiting;
    if (IsTeamClass(slot)) {
        const int32_t entrants = CountTeamEntrants(meet, slot);
        for (int32_t position = 0; position < entrants; ++position) {
            const int32_t t = TeamAtPosition(meet, slot, position);
            if (t < 0 || counted.count(t) != 0) continue;
            TeamRecord& team = meet.teams[static_cast<size_t>(t)];
            WaitingStarter starter;
            // Positions count only the waiting starters, from 0, so the next to start is always 0
            // whatever its place in the full start order.
            starter.position = static_cast<int32_t>(waiting.size());
            starter.team = t;
            starter.startNo = std::to_string(team.startNo);
            starter.name = Utf8(team.teamName);
            starter.name2 = Utf8(team.club);
            // Member places without an equipage are left out of the member list.
            for (int place = 0; place < kTeamMembers; ++place) {
                if (const EquipageRecord* member = MemberEquipage(meet, team, place)) {
                    starter.members.push_back(Utf8(member->dogName));
                }
            }
            waiting.push_back(std::move(starter));
        }
        return waiting;
    }
    const int32_t entrants = CountEntrants(meet, slot);
    for (int32_t position = 0; position < entrants; ++position) {
        const int32_t e = EquipageAtPosition(meet, slot, position);
        if (e < 0 || counted.count(e) != 0) continue;
        const EquipageRecord& equipage = meet.equipages[static_cast<size_t>(e)];
        const ClassEntry& entry = equipage.entries[EntryOfClass(slot)];
        WaitingStarter starter;
        starter.position = static_cast<int32_t>(waiting.size());
        starter.equipage = e;
        starter.startNo = std::to_string(entry.startNo);
        starter.name = Utf8(equipage.dogName);
        starter.name2 = Utf8(entry.handler);
        waiting.push_back(std::move(starter));
    }
    return waiting;
}

// This clears every name2, including a team's club in the waiting list.
void HideHandlers(LiveClass& c) {
    for (ResultTableRow& row : c.results) row.name2.clear();
    for (ResultTableRow& row : c.combined) row.name2.clear();
    for (WaitingStarter& starter : c.waiting) starter.name2.clear();
}

// Fields are joined with unit separators (0x1f) and rows with record separators (0x1e) so that
// neighbouring fields cannot run together. Names and awards do not change the fingerprint.
std::string Fingerprint(const LiveClass& c) {
    std::string f = c.state + '\x1f' + c.standardTime + '\x1f' + std::to_string(c.courseLength);
    for (const ResultTableRow& row : c.results) {
        f += '\x1e' + row.place + '\x1f' + row.startNo + '\x1f' + row.time + '\x1f' + row.faults + '\x1f' +
             row.refusals + '\x1f' + row.result;
    }
    return f;
}

void IndexStartNumbers(Snapshot& snapshot, const LiveClass& c) {
    // This tracks the latest 'T' row so that the 'M' rows after it get their team's place, result
    // and name. It relies on member rows following their team's row.
    const ResultTableRow* teamRow = nullptr;
    for (const ResultTableRow& row : c.results) {
        if (row.kind == 'T') teamRow = &row;
        int32_t number = 0;
        // Rows whose start number does not parse are skipped. %d reads leading digits, so "12a" is
        // indexed as 12.
        if (row.startNo.empty() || std::sscanf(row.startNo.c_str(), "%d", &number) != 1) continue;
        StartNumberEntry entry;
        entry.slot = c.slot;
        entry.row = row;
        if (row.kind == 'M' && teamRow != nullptr) {
            entry.teamPlace = teamRow->place;
            entry.teamResult = teamRow->result;
            entry.teamName = teamRow->name;
        }
        // before is set only for rows without a counted result. When several starters match, the
        // last one wins, and when none matches it keeps the entry's default.
        if (!Counted(row)) {
            // Its place among those to come: its team's, for a member.
            const int32_t who = row.kind == 'E' ? row.equipage : row.team;
            for (const WaitingStarter& starter : c.waiting) {
                if ((row.kind == 'E' ? starter.equipage : starter.team) == who) entry.before = starter.position;
            }
        }
        snapshot.byStartNumber.emplace(number, std::move(entry));
    }
}

// Prefers the first class in progress, then the first with any starter done, then the first class,
// and -1 when there are none.
int FirstTvClass(const Snapshot& snapshot) {
    for (const LiveClass& c : snapshot.classes) {
        if (c.done > 0 && c.done < c.entrants) return c.slot;
    }
    for (const LiveClass& c : snapshot.classes) {
        if (c.done > 0) return c.slot;
    }
    return snapshot.classes.empty() ? -1 : snapshot.classes.front().slot;
}

}  // namespace

// A linear search by slot, returning null when no class has it.
const LiveClass* Snapshot::Class(int slot) const {
    for (const LiveClass& c : classes) {
        if (c.slot == slot) return &c;
    }
    return nullptr;
}

Snapshot BuildSnapshot(MeetState& meet, uint64_t version, bool hideHandlers) {
    Snapshot snapshot;
    char tag[40];
    // The version is written as 16 hex digits in quotes, for example 255 gives "00000000000000ff"
    // with quotes. Hidden handlers add "-s", so a page cached with names is never matched by a
    // snapshot without them.
    std::snprintf(tag, sizeof tag, "\"%016llx%s\"", static_cast<unsigned long long>(version), hideHandlers ? "-s" : "");
    snapshot.etag = tag;
    snapshot.hideHandlers = hideHandlers;
    snapshot.meetName = Utf8(meet.info.meetName);
    snapshot.organiser = Utf8(meet.info.organiser);
    snapshot.meetDate = Utf8(meet.info.meetDate);
    snapshot.run = meet.info.currentRun;
    snapshot.runName = RunName(meet);
    const int run = meet.info.currentRun;
    // A run index that is not valid leaves a snapshot with only the meet header and no classes.
    if (!IsRunIndex(run)) return snapshot;
    for (int slot = 0; slot < kClassCount; ++slot) {
        if (!TakesPart(meet, slot, run)) continue;
        const ClassRecord& record = meet.classes[static_cast<size_t>(slot)];
        LiveClass c;
        c.slot = slot;
        c.name = Utf8(meet.classLongName[slot]);
        c.judge = Utf8(record.judge);
        c.courseLength = record.courseLength[run];
        // A standard time of 0 stays empty, and a maximum time is shown only when it is switched
        // on.
        if (record.standardTime[run] != 0) c.standardTime = FormatHundredths(record.standardTime[run]);
        if (record.maxTimeOn != 0) c.maxTime = FormatHundredths(record.maxTime[run]);
        // The combined list first: the class's own list sets the "Napp" marks,
        // and the combined list shows the marks as the file holds them, as
        // kavalto-cli results --combined does.
        if (CombinedAvailable(meet, slot)) {
            c.hasCombined = true;
            c.combinedName = Cp1252ToUtf8(CombinedClassName(meet, slot));
            c.combined = BuildResultTable(meet, slot, true);
        }
        c.results = BuildResultTable(meet, slot, false);
        // Team classes count teams and the others count equipages, matching how done is counted
        // below.
        c.entrants = IsTeamClass(slot) ? CountTeamEntrants(meet, slot) : CountEntrants(meet, slot);
        for (const ResultTableRow& row : c.results) {
            // Member rows are skipped so that a team class counts finished teams, not dogs.
            if (Counted(row) && row.kind != 'M') ++c.done;
        }
        c.state = StateText(c.done, c.entrants);
        c.waiting = WaitingOf(meet, slot, c.results);
        if (hideHandlers) HideHandlers(c);
        c.fingerprint = Fingerprint(c);
        snapshot.classes.push_back(std::move(c));
    }
    // Indexing runs only after every class is built, because it reads each class's finished
    // waiting list.
    for (const LiveClass& c : snapshot.classes) IndexStartNumbers(snapshot, c);
    snapshot.tvClass = FirstTvClass(snapshot);
    return snapshot;
}

// A 64-bit FNV-1a hash, xoring in each byte and then multiplying. Identical files always get the
// same version, and an empty file gives the starting value.
uint64_t VersionOf(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace kavalto::live
