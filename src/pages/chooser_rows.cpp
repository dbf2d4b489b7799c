/*
 * Builds, orders and searches the participant chooser's rows from the meet alone. BuildChooserRows
 * asks ListedClasses which class slots to include. It then emits a row for each qualifying level
 * entry of an equipage, or one classless row for a late entry. SortChooserRows reads each row's
 * key once into a Keyed list, sorts that list, and rebuilds the vector with the classless rows
 * appended. SearchChooserRows runs BestRow for each key and keeps the longest prefix match. Both
 * the sort and the search get their text from ChooserKeyText.
 */
#include "pages/chooser_rows.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

constexpr int kLevelEntries = 4;  // entries 0..3: the Hopp and Agility level and Open classes

// Lowercases only ASCII A to Z, so 'B' (66) becomes 'b' (98); bytes above 127 pass through
// unchanged and compare by raw value.
unsigned char Fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

// MarkSize counts four Hopp slots per size from 0, so size 2 covers slots 8 to 11.
bool IsSize(int32_t size) { return size >= 0 && size <= 2; }

// The Hopp and the Agility classes of a size: four each.
void MarkSize(ClassSet& listed, const MeetState& meet, int32_t size, bool hopp, bool agility) {
    // Only classes taking part in the meet's current run are marked; size 1 gives Hopp slots 4 to
    // 7 and Agility slots kFirstAgilityClass+4 to +7.
    const int run = meet.info.currentRun;
    for (int k = 0; k < 4; ++k) {
        const int hoppSlot = 4 * size + k;
        const int agilitySlot = kFirstAgilityClass + 4 * size + k;
        if (hopp && TakesPart(meet, hoppSlot, run)) listed[static_cast<size_t>(hoppSlot)] = true;
        if (agility && TakesPart(meet, agilitySlot, run)) listed[static_cast<size_t>(agilitySlot)] = true;
    }
}

// A classless row (classSlot -1) fails this, which sends it down the late-entry path in sorting,
// key text and handler lookup.
bool HasClass(const ChooserRow& row) { return IsClassSlot(row.classSlot); }

// Null for team rows or an index outside the equipage table, so callers treat such a row as having
// no text.
const EquipageRecord* EquipageOf(const MeetState& meet, const ChooserRow& row) {
    if (row.team || !IsEquipageIndex(meet, row.index)) return nullptr;
    return &meet.equipages[static_cast<size_t>(row.index)];
}

const TeamRecord* TeamOf(const MeetState& meet, const ChooserRow& row) {
    if (!row.team || row.index < 0 || row.index >= meet.teamCount()) return nullptr;
    return &meet.teams[static_cast<size_t>(row.index)];
}

// Null also when kind is not a valid entry index for the equipage.
const ClassEntry* EntryOf(const MeetState& meet, const ChooserRow& row) {
    const EquipageRecord* e = EquipageOf(meet, row);
    if (e == nullptr || row.kind < 0 || row.kind >= kEntriesPerEquipage) return nullptr;
    return &e->entries[row.kind];
}

// A team row gives the team's number and an equipage row its entry's; 0 when neither resolves, so
// such rows sort first by number.
int32_t StartNumberOf(const MeetState& meet, const ChooserRow& row) {
    if (const TeamRecord* t = TeamOf(meet, row)) return t->startNo;
    const ClassEntry* entry = EntryOf(meet, row);
    return entry == nullptr ? 0 : entry->startNo;
}

// A row's sort key, read once before the sort.
struct Keyed {
    // Text held by the meet's records; left empty when sorting by start number.
    std::string_view text;
    int32_t number = 0;
    // The row's index before sorting: breaks ties and fetches the row back afterwards.
    int32_t at = 0;
};

// The first row with the longest match for the key, and that length.
struct Best {
    // With length -1 the first row scanned always replaces these, even at a match length of 0.
    int32_t row = -1;
    int32_t length = -1;
};

// Keeps the first row with a strictly longer match, so ties go to the earlier row; with an empty
// word row 0 is taken at length 0 and the loop stops at once.
Best BestRow(const MeetState& meet, const std::vector<ChooserRow>& rows, int32_t key, std::string_view word) {
    Best best;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t length = MatchLength(ChooserKeyText(meet, rows[i], key).text, word);
        if (length > best.length) best = Best{static_cast<int32_t>(i), length};
        // Nothing can match more than the whole word.
        if (best.length == static_cast<int32_t>(word.size())) break;
    }
    return best;
}

}  // namespace

// When one text is a prefix of the other the shorter sorts first: "Rex" against "rexa" agrees for
// 3 bytes, then 3 < 4 gives -1.
int CompareFolded(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = Fold(a[i]);
        const unsigned char y = Fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Text "Bella" with word "bel" gives 3; "Bo" with "bel" gives 1.
int32_t MatchLength(std::string_view text, std::string_view word) {
    const size_t n = std::min(text.size(), word.size());
    size_t i = 0;
    while (i < n && Fold(text[i]) == Fold(word[i])) ++i;
    return static_cast<int32_t>(i);
}

// Tested in priority order: team mode, member mode, allClasses, then the single listClass; a
// member size outside 0..2 or an invalid listClass leaves the set empty.
ClassSet ListedClasses(const MeetState& meet, const ChooserScope& scope) {
    ClassSet listed{};
    if (scope.teamMode) {
        listed.fill(true);
    } else if (scope.memberMode) {
        if (IsSize(scope.memberSize)) {
            // Outside a final pick both disciplines are marked; in a final pick finalAgility
            // selects Agility alone, otherwise Hopp alone.
            const bool hopp = !scope.finalPick || !scope.finalAgility;
            const bool agility = !scope.finalPick || scope.finalAgility;
            MarkSize(listed, meet, scope.memberSize, hopp, agility);
        }
    } else if (scope.allClasses) {
        listed.fill(true);
    } else if (IsClassSlot(scope.listClass)) {
        listed[static_cast<size_t>(scope.listClass)] = true;
    }
    return listed;
}

std::vector<ChooserRow> BuildChooserRows(const MeetState& meet, const ChooserScope& scope) {
    std::vector<ChooserRow> rows;
    // Team rows ignore the listed classes: every team gets one row with kind kEntryTeam.
    if (scope.teamMode) {
        rows.reserve(meet.teams.size());
        for (int32_t t = 0; t < meet.teamCount(); ++t) {
            rows.push_back(ChooserRow{meet.teams[static_cast<size_t>(t)].classSlot, t, kEntryTeam, true});
        }
        return rows;
    }
    const ClassSet listed = ListedClasses(meet, scope);
    rows.reserve(meet.equipages.size() * 2);
    for (int32_t e = 0; e < meet.equipageCount(); ++e) {
        const EquipageRecord& equipage = meet.equipages[static_cast<size_t>(e)];
        bool listedOnce = false;
        for (int32_t k = 0; k < kLevelEntries; ++k) {
            const ClassEntry& entry = equipage.entries[k];
            // An entry is listed only when its class slot is valid and in the set, and skipped
            // when its start number is 0.
            if (!IsClassSlot(entry.classSlot) || !listed[static_cast<size_t>(entry.classSlot)]) continue;
            if (entry.startNo == 0) continue;
            rows.push_back(ChooserRow{entry.classSlot, e, k, false});
            listedOnce = true;
        }
        // The classless row appears only when none of the entries produced a row; in member mode
        // the equipage must also be of the chosen size.
        if (listedOnce || equipage.lateEntry == 0) continue;
        if (scope.memberMode && equipage.size != scope.memberSize) continue;
        rows.push_back(ChooserRow{-1, e, kEntryTeam, false});
    }
    return rows;
}

KeyText ChooserKeyText(const MeetState& meet, const ChooserRow& row, int32_t key) {
    KeyText out;
    if (key == kKeyStartNo) {
        // A row without a class has no start number to find.
        if (!row.team && !HasClass(row)) return out;
        // Leaves the buffer's last byte as a terminator; the view spans only what to_chars wrote.
        const auto r = std::to_chars(out.digits, out.digits + sizeof out.digits - 1, StartNumberOf(meet, row));
        out.text = std::string_view(out.digits, static_cast<size_t>(r.ptr - out.digits));
        return out;
    }
    // Team rows answer only the team-name and club keys; any other key gives empty text.
    if (const TeamRecord* t = TeamOf(meet, row)) {
        if (key == kKeyTeamName) out.text = FieldText(t->teamName);
        if (key == kKeyClub) out.text = FieldText(t->club);
        return out;
    }
    const EquipageRecord* e = EquipageOf(meet, row);
    if (e == nullptr) return out;
    // Equipage rows answer registration number, dog name and handler; team-name and club keys give
    // empty text.
    switch (key) {
    case kKeyRegNo: out.text = FieldText(e->regNo); break;
    case kKeyDogName: out.text = FieldText(e->dogName); break;
    case kKeyHandler: out.text = RowHandler(meet, row); break;
    default: break;
    }
    return out;
}

std::string_view RowHandler(const MeetState& meet, const ChooserRow& row) {
    const EquipageRecord* e = EquipageOf(meet, row);
    if (e == nullptr) return {};
    if (!HasClass(row)) return FieldText(e->entries[kEntryAgility].handler);
    const ClassEntry* entry = EntryOf(meet, row);
    return entry == nullptr ? std::string_view{} : FieldText(entry->handler);
}

void SortChooserRows(const MeetState& meet, std::vector<ChooserRow>& rows, int32_t key) {
    // An out-of-range key leaves the rows untouched.
    if (key < 0 || key >= kChooserKeyCount) return;
    std::vector<Keyed> keyed;
    std::vector<ChooserRow> classless;
    keyed.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ChooserRow& row = rows[i];
        // Classless rows are set aside in their current order and appended after the sorted rows.
        if (!HasClass(row)) {
            classless.push_back(row);
            continue;
        }
        Keyed k;
        k.at = static_cast<int32_t>(i);
        if (key == kKeyStartNo) {
            k.number = StartNumberOf(meet, row);
        } else {
            // The texts live in the meet's records, which the sort leaves alone.
            k.text = ChooserKeyText(meet, row, key).text;
        }
        keyed.push_back(k);
    }
    if (key == kKeyStartNo) {
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            // Equal numbers keep their earlier order: rows numbered 12 at positions 3 and 7 stay 3
            // then 7.
            return a.number != b.number ? a.number < b.number : a.at < b.at;
        });
    } else {
        // Equal texts: the later row first.
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            const int c = CompareFolded(a.text, b.text);
            return c != 0 ? c < 0 : a.at > b.at;
        });
    }
    std::vector<ChooserRow> sorted;
    sorted.reserve(rows.size());
    // Each row is fetched by its saved index from the unsorted vector before that vector is
    // replaced.
    for (const Keyed& k : keyed) sorted.push_back(rows[static_cast<size_t>(k.at)]);
    sorted.insert(sorted.end(), classless.begin(), classless.end());
    rows = std::move(sorted);
}

int32_t SearchChooserRows(const MeetState& meet, const std::vector<ChooserRow>& rows, bool teamMode,
                          std::string_view word) {
    // Any non-empty list returns a row, since BestRow takes the first row at length 0.
    if (rows.empty()) return -1;
    // An empty word counts as digits only, so it searches by start number and lands on the first
    // row.
    const bool digitsOnly = std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digitsOnly) return BestRow(meet, rows, kKeyStartNo, word).row;
    if (teamMode) {
        const Best team = BestRow(meet, rows, kKeyTeamName, word);
        const Best club = BestRow(meet, rows, kKeyClub, word);
        // The club wins only with a strictly longer match; equal lengths keep the team-name row.
        return club.length > team.length ? club.row : team.row;
    }
    Best best;
    // A later key replaces the best only with a strictly longer match, so "Bo" matching handler
    // "Bodil" and dog "Bonzo" by 2 each picks the handler's row.
    for (const int32_t key : {kKeyStartNo, kKeyHandler, kKeyDogName, kKeyRegNo}) {
        const Best candidate = BestRow(meet, rows, key, word);
        if (candidate.length > best.length) best = candidate;
    }
    return best.row;
}

}  // namespace kavalto
