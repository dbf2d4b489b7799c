/*
 * Picks out the journal changes that altered an already recorded result of one class in one run,
 * for the judge to sign. The whole journal is walked in order, tracking for each entry (run,
 * class, start number) whether each result field holds a result. Consecutive lines of the same
 * entry form a stay. Lines of other classes and runs still update that knowledge before they are
 * filtered out.
 */
#include "rules/corrections.h"

#include <map>
#include <tuple>

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/meet_state.h"
#include "meet/text_field.h"

namespace kavalto {
namespace {

struct ResultField {
    const char* field;
    const char* label;
    bool flag;
};
// Only these fields count as results. Flag fields are shown as "ja" or "nei" instead of their raw
// value.
constexpr ResultField kResultFields[] = {
    {journal_field::kTime, "Tid", false},          {journal_field::kFaults, "Feil", false},
    {journal_field::kRefusals, "Vegr.", false},    {journal_field::kDisqualified, "Disk", true},
    {journal_field::kNotPresent, "Ikke Møtt", true},
};

const ResultField* FieldOf(const std::string& field) {
    for (const ResultField& f : kResultFields) {
        if (field == f.field) return &f;
    }
    return nullptr;
}

// A value that is a result: a time, a count or a flag set.
bool IsResult(const std::string& value) {
    for (const char c : value) {
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

using EntryKey = std::tuple<int32_t, int32_t, int32_t>;  // run, class, start number

// The class entry is searched by class and start number across all equipages, and the first match
// gives the handler. The answer is empty when the class is invalid or no entry matches.
std::string Handler(const MeetState& meet, const JournalLine& line) {
    if (!IsClassSlot(line.classSlot)) return {};
    const int entry = EntryOfClass(line.classSlot);
    for (int32_t e = 0; e < meet.equipageCount(); ++e) {
        const ClassEntry& c = meet.equipages[static_cast<size_t>(e)].entries[entry];
        if (c.classSlot == line.classSlot && c.startNo == line.startNo) return Cp1252ToUtf8(FieldText(c.handler));
    }
    return {};
}

}  // namespace

std::vector<Correction> ClassCorrections(const MeetState& meet, const std::vector<JournalLine>& journal, int32_t run,
                                         int32_t classSlot) {
    std::vector<Correction> out;
    // Per entry: does it hold a result now (as far as the journal knows)?
    std::map<EntryKey, std::map<std::string, bool>> known;
    // {-2,-2,-2} matches no real line, so the first result line always opens a stay.
    EntryKey stay{-2, -2, -2};
    bool hadResult = false;
    std::map<std::string, bool> seenInStay;
    for (const JournalLine& line : journal) {
        const ResultField* f = FieldOf(line.field);
        if (f == nullptr) continue;
        const EntryKey key{line.run, line.classSlot, line.startNo};
        if (key != stay) {
            stay = key;
            seenInStay.clear();
            hadResult = false;
            // At the start of a stay, the entry had a result if any field known from earlier stays
            // held one.
            for (const auto& [field, set] : known[key]) hadResult = hadResult || set;
        }
        // A field's first change in the stay shows what it held before.
        if (!seenInStay[line.field]) {
            seenInStay[line.field] = true;
            // Example: "" → "40.11" for Tid and then "0" → "5" for Feil in one stay is a first
            // recording, not a correction. A later stay changing Tid "40.11" → "41.02" is a
            // correction.
            hadResult = hadResult || IsResult(line.oldValue);
        }
        known[key][line.field] = IsResult(line.newValue);
        if (!hadResult || line.run != run || line.classSlot != classSlot) continue;
        const auto word = [f](const std::string& v) { return f->flag ? std::string(IsResult(v) ? "ja" : "nei") : v; };
        Correction c;
        // Of a time with at least 19 characters, the 8 from position 11 are kept; shorter times
        // are kept whole.
        c.time = line.time.size() >= 19 ? line.time.substr(11, 8) : line.time;
        c.startNo = line.startNo;
        c.name = line.name;
        c.handler = Handler(meet, line);
        c.field = f->label;
        c.oldValue = word(line.oldValue);
        c.newValue = word(line.newValue);
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace kavalto
