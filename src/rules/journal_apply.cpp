/*
 * Turns the difference between two snapshots of one class entry's result into journal lines, and
 * writes a journal line's text value back into the meet. TakeEntryResult takes the snapshot before
 * and after an edit, ResultChanges compares the two field by field as text, and ApplyJournalValue
 * parses such text back into the entry. kFields is the one table both directions walk, so a field
 * listed there is both written and applied. FindEquipage lets a line reach its entry by class and
 * start number after the equipage table has changed.
 */
#include "rules/journal_apply.h"

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/meet_state.h"
#include "meet/text_field.h"
#include "rules/hundredths.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

// Decides how a value is written and read: kTime as hundredths text, kCount and kFlag as whole
// numbers, kAward as 0 or 1 stored in awards[award].
enum class Kind { kTime, kCount, kFlag, kAward };

struct FieldRule {
    const char* name;
    Kind kind;
    int award;  // for kAward
};

// The order here is the order of the lines ResultChanges emits, and the order ApplyJournalValue
// searches for a field name.
constexpr FieldRule kFields[] = {
    {journal_field::kTime, Kind::kTime, 0},
    {journal_field::kFaults, Kind::kCount, 0},
    {journal_field::kRefusals, Kind::kCount, 0},
    {journal_field::kDisqualified, Kind::kFlag, 0},
    {journal_field::kNotPresent, Kind::kFlag, 0},
    {journal_field::kCert, Kind::kAward, kAwardCert},
    {journal_field::kChampion, Kind::kAward, kAwardChampion},
    {journal_field::kCaciac, Kind::kAward, kAwardCaciac},
    {journal_field::kReserveCaciac, Kind::kAward, kAwardReserveCaciac},
};

// The stored value of a field as the journal writes it.
std::string ValueText(const EntryResult& r, const std::string& field) {
    if (field == journal_field::kTime) return FormatHundredths(r.run.time);
    if (field == journal_field::kFaults) return std::to_string(r.run.faults);
    if (field == journal_field::kRefusals) return std::to_string(r.run.refusals);
    // Flags are written as 0 or 1 whatever nonzero value is stored, so a stored 2 and a stored 1
    // compare equal and give no line.
    if (field == journal_field::kDisqualified) return r.run.disqualified != 0 ? "1" : "0";
    if (field == journal_field::kNotPresent) return r.run.notPresent != 0 ? "1" : "0";
    for (const FieldRule& f : kFields) {
        if (f.kind == Kind::kAward && field == f.name) return r.awards[f.award] != 0 ? "1" : "0";
    }
    return {};
}

// Decimal digits only, with no sign or spaces. Ten digits at most cannot overflow int64_t, and the
// INT32_MAX check then rejects, for example, "2147483648".
bool ReadWhole(const std::string& text, int32_t& value) {
    if (text.empty() || text.size() > 10) return false;
    int64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// The equipage the line means: its index when the entry there still has
// the start number and class, else the one whose entry has them.
int32_t FindEquipage(const MeetState& meet, const JournalLine& line, int32_t entry) {
    // A line with a negative start number is matched by class alone.
    const auto fits = [&](int32_t e) {
        const ClassEntry& c = meet.equipages[static_cast<size_t>(e)].entries[entry];
        return c.classSlot == line.classSlot && (line.startNo < 0 || c.startNo == line.startNo);
    };
    // The index stored in the line wins when it still fits; otherwise the first equipage in table
    // order with the same class and start number is taken.
    if (IsEquipageIndex(meet, line.equipage) && fits(line.equipage)) return line.equipage;
    // Without a start number there is nothing to search by once the stored index no longer fits.
    if (line.startNo < 0) return -1;
    for (int32_t e = 0; e < meet.equipageCount(); ++e) {
        if (fits(e)) return e;
    }
    return -1;
}

}  // namespace

// Invalid arguments give the zero-initialised EntryResult, so comparing it with a real snapshot
// shows every nonzero field as changed.
EntryResult TakeEntryResult(const MeetState& meet, int32_t equipage, int32_t classSlot, int32_t run) {
    EntryResult r;
    if (!IsEquipageIndex(meet, equipage) || !IsClassSlot(classSlot) || !IsRunIndex(run)) return r;
    const ClassEntry& entry = meet.equipages[static_cast<size_t>(equipage)].entries[EntryOfClass(classSlot)];
    r.run = entry.run[run];
    for (size_t i = 0; i < 5; ++i) r.awards[i] = entry.awards[i];
    return r;
}

std::vector<JournalLine> ResultChanges(const MeetState& meet, int32_t equipage, int32_t classSlot, int32_t run,
                                       const EntryResult& before, const EntryResult& after, std::string_view source) {
    std::vector<JournalLine> lines;
    if (!IsEquipageIndex(meet, equipage) || !IsClassSlot(classSlot)) return lines;
    const EquipageRecord& e = meet.equipages[static_cast<size_t>(equipage)];
    const int entry = EntryOfClass(classSlot);
    JournalLine line;
    line.source = std::string(source);
    line.run = run;
    line.classSlot = classSlot;
    // The start number is kept in the line so FindEquipage can still find the entry after
    // equipages have moved in the table.
    line.startNo = e.entries[entry].startNo;
    // The call name is used when it is not empty, else the dog name, converted from CP1252 to
    // UTF-8.
    line.name = Cp1252ToUtf8(e.callName[0] != '\0' ? FieldText(e.callName) : FieldText(e.dogName));
    line.equipage = equipage;
    line.entry = entry;
    // The search runs only while line.team is below 0, so it stops at the first team of this
    // class, in table order, that lists the equipage.
    if (IsTeamClass(classSlot)) {
        for (int32_t t = 0; t < meet.teamCount() && line.team < 0; ++t) {
            const TeamRecord& team = meet.teams[static_cast<size_t>(t)];
            if (team.classSlot != classSlot) continue;
            for (const int32_t member : team.members) {
                if (member == equipage) line.team = t;
            }
        }
    }
    // The same line is reused and only its field and values change; each push stores a copy.
    // Example: faults 0 to 5 with nothing else changed gives one line with "0" and "5".
    for (const FieldRule& f : kFields) {
        line.field = f.name;
        line.oldValue = ValueText(before, line.field);
        line.newValue = ValueText(after, line.field);
        if (line.oldValue != line.newValue) lines.push_back(line);
    }
    return lines;
}

// A time is parsed by ParseHundredths and only an empty text is refused. The other fields need
// ReadWhole. A refused value returns false before anything is written.
bool ApplyJournalValue(MeetState& meet, const JournalLine& line, const std::string& value) {
    if (!IsRunIndex(line.run) || !IsClassSlot(line.classSlot)) return false;
    const int32_t entry = EntryOfClass(line.classSlot);
    const int32_t e = FindEquipage(meet, line, entry);
    if (e < 0) return false;
    ClassEntry& c = meet.equipages[static_cast<size_t>(e)].entries[entry];
    RunResult& run = c.run[line.run];
    for (const FieldRule& f : kFields) {
        if (line.field != f.name) continue;
        int32_t number = 0;
        if (f.kind == Kind::kTime) {
            if (value.empty()) return false;
            run.time = ParseHundredths(value);
            return true;
        }
        // Example: "3" on faults stores 3; "12" on disqualified stores 1.
        if (!ReadWhole(value, number)) return false;
        if (line.field == journal_field::kFaults) run.faults = number;
        if (line.field == journal_field::kRefusals) run.refusals = number;
        if (line.field == journal_field::kDisqualified) run.disqualified = number != 0 ? 1 : 0;
        if (line.field == journal_field::kNotPresent) run.notPresent = number != 0 ? 1 : 0;
        if (f.kind == Kind::kAward) c.awards[f.award] = number != 0 ? 1 : 0;
        return true;
    }
    // The field name is not in kFields.
    return false;
}

}  // namespace kavalto
