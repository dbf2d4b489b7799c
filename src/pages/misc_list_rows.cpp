/*
 * Builds the rows of the miscellaneous lists from the meet and sorts them by the text MiscListKey
 * picks for the kind. The builder makes one row per team, per equipage, or per entered class entry
 * of the current run. It then stable-sorts with the byte-wise comparison below, which asks
 * MiscListKey for both keys on every comparison.
 */
#include "pages/misc_list_rows.h"

#include <algorithm>

#include "meet/text_field.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

// Unsigned byte order, case-sensitive: "Zorro" before "anna".
bool ByteLess(std::string_view a, std::string_view b) {
    // Comparing as unsigned puts code page 1252 bytes above 127 after all ASCII, and a text that
    // is a prefix of the other sorts first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace

std::string_view MiscListKey(const MeetState& meet, int kind, const ParticipantListRow& row) {
    if (kind == kListAllTeams) {
        // A row pointing outside the meet gets an empty key, so it sorts before every named row.
        if (row.team < 0 || row.team >= meet.teamCount()) return {};
        return FieldText(meet.teams[static_cast<size_t>(row.team)].teamName);
    }
    if (!IsEquipageIndex(meet, row.equipage)) return {};
    const EquipageRecord& e = meet.equipages[static_cast<size_t>(row.equipage)];
    if (kind == kListAllDogs) return FieldText(e.dogName);
    // Only the starts list uses the row's own entry, and only when it is in range; participants
    // and an out-of-range entry fall back to entry 0.
    const int entry = kind == kListAllStarts && row.entry >= 0 && row.entry < kEntriesPerEquipage ? row.entry : 0;
    return FieldText(e.entries[entry].handler);
}

std::vector<ParticipantListRow> BuildMiscListRows(const MeetState& meet, int kind) {
    std::vector<ParticipantListRow> rows;
    if (kind == kListAllTeams) {
        rows.reserve(meet.teams.size());
        for (int32_t t = 0; t < meet.teamCount(); ++t) rows.push_back(ParticipantListRow{0, -1, t, 0});
    } else if (kind == kListAllStarts) {
        const int run = meet.info.currentRun;
        for (int32_t e = 0; e < meet.equipageCount(); ++e) {
            const EquipageRecord& equipage = meet.equipages[static_cast<size_t>(e)];
            for (int k = 0; k < kEntriesPerEquipage; ++k) {
                const ClassEntry& entry = equipage.entries[k];
                // An entry counts only when its class takes part in the current run and it is
                // marked entered for that run, so one equipage can give several rows.
                if (!TakesPart(meet, entry.classSlot, run) || entry.entered[run] == 0) continue;
                rows.push_back(ParticipantListRow{entry.classSlot, e, -1, k});
            }
        }
    } else if (kind == kListAllParticipants || kind == kListAllDogs) {
        rows.reserve(meet.equipages.size());
        for (int32_t e = 0; e < meet.equipageCount(); ++e) rows.push_back(ParticipantListRow{0, e, -1, 0});
    }
    // Stable, so equal keys keep the build order: equipage index, then entry index. A kind
    // matching no branch leaves the rows empty.
    std::stable_sort(rows.begin(), rows.end(), [&](const ParticipantListRow& a, const ParticipantListRow& b) {
        return ByteLess(MiscListKey(meet, kind, a), MiscListKey(meet, kind, b));
    });
    return rows;
}

}  // namespace kavalto
