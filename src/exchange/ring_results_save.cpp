/*
 * Writes a meet's first-run results as a ring results file. MarkResults sets ring marks on each
 * entry with a first-run result, on its class, and, for the team entry, on every team listing that
 * equipage. RingResultsBytes then writes the meet id, followed by each marked class, entry and
 * team as a count and indexed raw records. SaveRingResults captures the marks in RingMarks before
 * marking and puts them back when the write fails, so only a successful save leaves the new marks
 * behind.
 */
#include <cstring>

#include "meet/reported_write.h"
#include "exchange/ring_results.h"
#include "meet/class_catalogue.h"

namespace kavalto {
namespace {

// The ring marks as they were, to put back when the file is not written.
struct RingMarks {
    std::vector<int32_t> classes;
    std::vector<int32_t> entries;  // five per equipage
    std::vector<int32_t> teams;

    explicit RingMarks(const MeetState& meet) {
        for (const ClassRecord& c : meet.classes) classes.push_back(c.ringMark);
        for (const EquipageRecord& e : meet.equipages) {
            // Only run[0] carries a mark, since MarkResults sets no other.
            for (const ClassEntry& entry : e.entries) entries.push_back(entry.run[0].ringMark);
        }
        for (const TeamRecord& t : meet.teams) teams.push_back(t.ringMark);
    }

    // Expects the same class, equipage, entry and team counts as at capture. The entries vector is
    // read back in the same nested order it was filled.
    void Restore(MeetState& meet) const {
        for (size_t i = 0; i < meet.classes.size(); ++i) meet.classes[i].ringMark = classes[i];
        size_t n = 0;
        for (EquipageRecord& e : meet.equipages) {
            for (ClassEntry& entry : e.entries) entry.run[0].ringMark = entries[n++];
        }
        for (size_t i = 0; i < meet.teams.size(); ++i) meet.teams[i].ringMark = teams[i];
    }
};

// Marks every entry with a first-run result, its class, and for a team
// class every team the dog is a member of. Answers the marked entries.
int32_t MarkResults(MeetState& meet) {
    // Clearing every mark first keeps marks from an earlier save out of this file.
    for (ClassRecord& c : meet.classes) c.ringMark = 0;
    for (TeamRecord& t : meet.teams) t.ringMark = 0;
    int32_t marked = 0;
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        EquipageRecord& e = meet.equipages[static_cast<size_t>(i)];
        for (int k = 0; k < kEntriesPerEquipage; ++k) {
            ClassEntry& entry = e.entries[k];
            // Cleared for each entry, so an entry whose result was removed since the last save is
            // left out.
            entry.run[0].ringMark = 0;
            if (!HasFirstRunResult(entry.run[0])) continue;
            entry.run[0].ringMark = 1;
            ++marked;
            // classSlot can hold a value that is not a class; IsClassSlot guards the index into
            // classes.
            if (IsClassSlot(entry.classSlot)) meet.classes[static_cast<size_t>(entry.classSlot)].ringMark = 1;
            // Only the entry at kEntryTeam pulls in teams; a dog listed in two teams marks both.
            if (k != kEntryTeam) continue;
            for (TeamRecord& t : meet.teams) {
                for (int32_t member : t.members) {
                    // Team members are compared with the equipage index i.
                    if (member == i) t.ringMark = 1;
                }
            }
        }
    }
    return marked;
}

class Bytes {
public:
    // Appends the bytes as they lie in memory, in host byte order, with no length prefix.
    void Raw(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void Int32(int32_t value) { Raw(&value, sizeof value); }
    // Moves the buffer out, so call it once, after the last write.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint8_t> RingResultsBytes(MeetState& meet) {
    Bytes out;
    // The meet id comes first, so a reader can check it before reading any record.
    out.Raw(meet.info.meetId, sizeof meet.info.meetId);
    // Must run before the counts below, which read the marks it sets.
    const int32_t entries = MarkResults(meet);

    // The count precedes the records. For example, with classes 3 and 7 marked, it writes 2, then
    // slot 3 and its record, then slot 7 and its record.
    int32_t classes = 0;
    for (const ClassRecord& c : meet.classes) classes += c.ringMark != 0 ? 1 : 0;
    out.Int32(classes);
    for (int32_t slot = 0; slot < kClassCount; ++slot) {
        const ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
        if (c.ringMark == 0) continue;
        out.Int32(slot);
        // The whole ClassRecord is copied, padding included, so the file layout follows this
        // build's struct layout.
        out.Raw(&c, sizeof c);
    }

    // The count from MarkResults matches the records below, because both test run[0].ringMark.
    out.Int32(entries);
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        const EquipageRecord& e = meet.equipages[static_cast<size_t>(i)];
        for (int32_t k = 0; k < kEntriesPerEquipage; ++k) {
            if (e.entries[k].run[0].ringMark == 0) continue;
            // Each entry record is prefixed by its equipage index and entry index.
            out.Int32(i);
            out.Int32(k);
            out.Raw(&e.entries[k], sizeof(ClassEntry));
        }
    }

    int32_t teams = 0;
    for (const TeamRecord& t : meet.teams) teams += t.ringMark != 0 ? 1 : 0;
    out.Int32(teams);
    for (int32_t i = 0; i < meet.teamCount(); ++i) {
        const TeamRecord& t = meet.teams[static_cast<size_t>(i)];
        if (t.ringMark == 0) continue;
        out.Int32(i);
        out.Raw(&t, sizeof t);
    }
    return out.Take();
}

bool SaveRingResults(MeetState& meet, const std::string& path) {
    // Captured before RingResultsBytes overwrites the marks.
    const RingMarks before(meet);
    const std::vector<uint8_t> bytes = RingResultsBytes(meet);
    if (WriteFileReported(*meet.notifier, path, bytes)) return true;
    // A failed write leaves the marks as they were before the save.
    before.Restore(meet);
    return false;
}

}  // namespace kavalto
