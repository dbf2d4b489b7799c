/*
 * Keeps the startOrder positions of class entries and teams for each run. Most functions act on
 * meet.info.currentRun through CurrentRun and change nothing when that is not a run index. Append,
 * remove and move shift the other entrants so positions stay contiguous, EquipageAtPosition and
 * RepairStartOrder close gaps, and OrderByStartNumber rebuilds a class from start numbers.
 * workMark on equipages and ringMark on teams are shared scratch values: the ordering functions,
 * RepairStartOrder and the BeginStartOrder/NextInStartOrder walk all overwrite them, so a walk
 * must not be mixed with those calls.
 */
#include "rules/start_order.h"

#include <algorithm>
#include <vector>

#include "meet/class_catalogue.h"
#include "rules/class_counts.h"
#include "rules/finals.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

// The run the positions belong to; a damaged meet may carry another value,
// and then nothing is moved.
bool CurrentRun(const MeetState& meet, int& run) {
    run = meet.info.currentRun;
    return IsRunIndex(run);
}

// The entry kind comes from the class; null for an invalid class or equipage.
ClassEntry* EntryFor(MeetState& meet, int classSlot, int32_t equipage) {
    if (!IsClassSlot(classSlot) || !IsEquipageIndex(meet, equipage)) return nullptr;
    return &meet.equipages[static_cast<size_t>(equipage)].entries[EntryOfClass(classSlot)];
}

bool IsTeamIndex(const MeetState& meet, int32_t team) { return team >= 0 && team < meet.teamCount(); }

bool TeamInClass(const TeamRecord& team, int teamClass, int run) {
    return team.classSlot == teamClass && team.inRun[run] != 0;
}

// Every equipage is marked 1; the entrants are taken lowest start number
// first and unmarked as they are placed. A stable sort by start number gives
// the same order as taking the lowest marked one again and again.
void OrderIndividualClass(MeetState& meet, int classSlot) {
    const int entry = EntryOfClass(classSlot);
    std::vector<size_t> entrants;
    for (size_t i = 0; i < meet.equipages.size(); ++i) {
        EquipageRecord& e = meet.equipages[i];
        // Every equipage gets mark 1, and only the entrants are cleared below, so equipages not
        // entered keep 1 afterwards.
        e.workMark = 1;
        if (IsEnteredIn(e.entries[entry], classSlot, 0)) entrants.push_back(i);
    }
    // The stable sort keeps table order on equal numbers. Example: start numbers 5, 3, 5 in
    // equipages 0, 1, 2 give equipage 1 position 0, equipage 0 position 1, and equipage 2 position
    // 2.
    std::stable_sort(entrants.begin(), entrants.end(), [&](size_t a, size_t b) {
        return meet.equipages[a].entries[entry].startNo < meet.equipages[b].entries[entry].startNo;
    });
    int32_t position = 0;
    for (size_t i : entrants) {
        EquipageRecord& e = meet.equipages[i];
        e.entries[entry].startOrder[0] = position++;
        e.workMark = 0;
    }
}

// Teams carry their work mark in ringMark: 1 while waiting, 2 once placed.
// The members' positions count on from team to team.
void OrderTeamClass(MeetState& meet, int classSlot) {
    std::vector<size_t> teams;
    for (size_t i = 0; i < meet.teams.size(); ++i) {
        TeamRecord& t = meet.teams[i];
        // Teams not in the class keep ringMark 1; only the class's teams reach 2.
        t.ringMark = 1;
        if (TeamInClass(t, classSlot, 0)) teams.push_back(i);
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [&](size_t a, size_t b) { return meet.teams[a].startNo < meet.teams[b].startNo; });
    int32_t teamPosition = 0;
    int32_t memberPosition = 0;
    for (size_t i : teams) {
        TeamRecord& t = meet.teams[i];
        t.startOrder[0] = teamPosition++;
        t.ringMark = 2;
        // Member positions run on across teams: team A's members get 0, 1, 2 and team B's get 3,
        // 4, 5. An empty member place uses no number.
        for (int place = 0; place < kTeamMembers; ++place) {
            EquipageRecord* member = MemberEquipage(meet, t, place);
            if (member != nullptr) member->entries[kEntryTeam].startOrder[0] = memberPosition++;
        }
    }
}

}  // namespace

// The entry's own position is set to 0 first so its old value cannot count as the highest.
// Example: others at 0 to 3 and this entry at 7 give highest 3 and position 4.
void AppendToStartOrder(MeetState& meet, int classSlot, int32_t equipage) {
    int run = 0;
    ClassEntry* entry = EntryFor(meet, classSlot, equipage);
    if (entry == nullptr || !CurrentRun(meet, run)) return;
    entry->startOrder[run] = 0;
    const int kind = EntryOfClass(classSlot);
    int32_t highest = -1;
    for (const EquipageRecord& e : meet.equipages) {
        const ClassEntry& other = e.entries[kind];
        if (IsEnteredIn(other, classSlot, run)) highest = std::max(highest, other.startOrder[run]);
    }
    entry->startOrder[run] = highest + 1;
}

// Example: entrants at 0 to 4 with this one at 2: the entrants at 3 and 4 become 2 and 3, the ones
// at or below 2 stay, and this entry becomes 0.
void RemoveFromStartOrder(MeetState& meet, int classSlot, int32_t equipage) {
    int run = 0;
    ClassEntry* entry = EntryFor(meet, classSlot, equipage);
    if (entry == nullptr || !CurrentRun(meet, run)) return;
    const int32_t removed = entry->startOrder[run];
    entry->startOrder[run] = 0;
    const int kind = EntryOfClass(classSlot);
    for (size_t i = 0; i < meet.equipages.size(); ++i) {
        if (static_cast<int32_t>(i) == equipage) continue;
        ClassEntry& other = meet.equipages[i].entries[kind];
        if (IsEnteredIn(other, classSlot, run) && other.startOrder[run] > removed) --other.startOrder[run];
    }
}

// Unlike the others, this uses the run given, not the current run. The team itself is skipped so
// its old position cannot count as the highest.
void AppendTeamToStartOrder(MeetState& meet, int32_t team, int32_t run) {
    if (!IsTeamIndex(meet, team) || !IsRunIndex(run)) return;
    TeamRecord& t = meet.teams[static_cast<size_t>(team)];
    int32_t highest = -1;
    for (int32_t i = 0; i < meet.teamCount(); ++i) {
        const TeamRecord& other = meet.teams[static_cast<size_t>(i)];
        if (i == team || !TeamInClass(other, t.classSlot, run)) continue;
        highest = std::max(highest, other.startOrder[run]);
    }
    t.startOrder[run] = highest + 1;
}

// The class is taken from the caller, not from the team record.
void RemoveTeamFromStartOrder(MeetState& meet, int teamClass, int32_t team) {
    int run = 0;
    if (!IsTeamIndex(meet, team) || !CurrentRun(meet, run)) return;
    TeamRecord& removedTeam = meet.teams[static_cast<size_t>(team)];
    const int32_t removed = removedTeam.startOrder[run];
    removedTeam.startOrder[run] = 0;
    for (size_t i = 0; i < meet.teams.size(); ++i) {
        if (static_cast<int32_t>(i) == team) continue;
        TeamRecord& other = meet.teams[i];
        if (TeamInClass(other, teamClass, run) && other.startOrder[run] > removed) --other.startOrder[run];
    }
}

void MoveToEndForSeason(MeetState& meet, int32_t equipage) {
    int run = 0;
    if (!IsEquipageIndex(meet, equipage) || !CurrentRun(meet, run)) return;
    // Only the individual kinds below kEntryTeam are handled here; team member positions come from
    // OrderTeamMembers.
    for (int kind = 0; kind < kEntryTeam; ++kind) {
        const ClassEntry& entry = meet.equipages[static_cast<size_t>(equipage)].entries[kind];
        const int classSlot = entry.classSlot;
        // Only the orders the dog is in for the run shown: an entry not in
        // the final has no place in its order to leave. An entry holding a
        // class of another kind would move another entry.
        if (entry.entered[run] == 0 || !IsClassSlot(classSlot) || EntryOfClass(classSlot) != kind) continue;
        // The removal closes the gap first, so the append lands exactly at the end. Example: five
        // entrants with this dog at 1: the others become 0 to 3 and the dog gets 4.
        RemoveFromStartOrder(meet, classSlot, equipage);
        AppendToStartOrder(meet, classSlot, equipage);
    }
}

void OrderByStartNumber(MeetState& meet, int classSlot) {
    if (!IsClassSlot(classSlot)) return;
    ClassRecord& c = meet.classes[static_cast<size_t>(classSlot)];
    if (c.inRun[0] == 0) {
        c.inRun[1] = 0;  // no second run without a first
        return;
    }
    // In the second run the finals code chooses both the entrants and their order.
    if (meet.info.currentRun == 1) {
        if (c.inRun[1] == 0) return;
        if (IsTeamClass(classSlot)) {
            SelectTeamFinalists(meet, classSlot);
        } else {
            SelectFinalists(meet, classSlot);
        }
        return;
    }
    // Any other currentRun value leaves the class unchanged.
    if (meet.info.currentRun != 0) return;
    if (IsTeamClass(classSlot)) {
        OrderTeamClass(meet, classSlot);
    } else {
        OrderIndividualClass(meet, classSlot);
    }
}

void OrderAllClasses(MeetState& meet) {
    for (int slot = 0; slot < kClassCount; ++slot) OrderByStartNumber(meet, slot);
}

// Only team classes taking part in the run are handled. Their teams are sorted by their own
// startOrder, keeping table order on equal positions.
void OrderTeamMembers(MeetState& meet) {
    int run = 0;
    if (!CurrentRun(meet, run)) return;
    for (int teamClass = kFirstTeamClass; teamClass < kClassCount; ++teamClass) {
        if (!TakesPart(meet, teamClass, run)) continue;
        std::vector<size_t> teams;
        for (size_t i = 0; i < meet.teams.size(); ++i) {
            if (TeamInClass(meet.teams[i], teamClass, run)) teams.push_back(i);
        }
        std::stable_sort(teams.begin(), teams.end(), [&](size_t a, size_t b) {
            return meet.teams[a].startOrder[run] < meet.teams[b].startOrder[run];
        });
        // Dogs in season start after every other dog of the class; their
        // teams keep their order.
        int32_t position = 0;
        // Two passes over the same team order. Example: team A with members x and y, where y is in
        // season, then team B with member z, gives x 0, z 1, y 2.
        for (const bool inSeason : {false, true}) {
            for (size_t i : teams) {
                for (int place = 0; place < kTeamMembers; ++place) {
                    EquipageRecord* member = MemberEquipage(meet, meet.teams[i], place);
                    if (member == nullptr || (member->inSeason != 0) != inSeason) continue;
                    member->entries[kEntryTeam].startOrder[run] = position++;
                }
            }
        }
    }
}

// Table order, not the lowest greater position, decides who fills a gap. Example: positions 0, 4,
// 3 in table order: asking for 1 moves the entrant at 4 to 1.
int32_t EquipageAtPosition(MeetState& meet, int classSlot, int32_t position) {
    int run = 0;
    if (!IsClassSlot(classSlot) || !CurrentRun(meet, run)) return -1;
    const int kind = EntryOfClass(classSlot);
    int32_t later = -1;
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        const ClassEntry& entry = meet.equipages[static_cast<size_t>(i)].entries[kind];
        if (!IsEnteredIn(entry, classSlot, run)) continue;
        if (entry.startOrder[run] == position) return i;
        if (later < 0 && entry.startOrder[run] > position) later = i;
    }
    if (later >= 0) meet.equipages[static_cast<size_t>(later)].entries[kind].startOrder[run] = position;
    return later;
}

// The team version of EquipageAtPosition.
int32_t TeamAtPosition(MeetState& meet, int teamClass, int32_t position) {
    int run = 0;
    if (!CurrentRun(meet, run)) return -1;
    int32_t later = -1;
    for (int32_t i = 0; i < meet.teamCount(); ++i) {
        const TeamRecord& team = meet.teams[static_cast<size_t>(i)];
        if (!TeamInClass(team, teamClass, run)) continue;
        if (team.startOrder[run] == position) return i;
        if (later < 0 && team.startOrder[run] > position) later = i;
    }
    if (later >= 0) meet.teams[static_cast<size_t>(later)].startOrder[run] = position;
    return later;
}

// Marks the class's entrants in the current run with 1 and everyone else with 0. An invalid class
// marks nobody, so the first NextInStartOrder call gives -1.
StartOrderWalk BeginStartOrder(MeetState& meet, int classSlot) {
    const int run = meet.info.currentRun;
    const int kind = IsClassSlot(classSlot) ? EntryOfClass(classSlot) : 0;
    for (EquipageRecord& e : meet.equipages) {
        e.workMark = IsClassSlot(classSlot) && IsEnteredIn(e.entries[kind], classSlot, run) ? 1 : 0;
    }
    return StartOrderWalk{classSlot};
}

// Each call scans every marked equipage for the lowest position and clears its mark, so each is
// given once and a whole walk costs a scan per entrant.
int32_t NextInStartOrder(MeetState& meet, const StartOrderWalk& walk) {
    int run = 0;
    if (!IsClassSlot(walk.classSlot) || !CurrentRun(meet, run)) return -1;
    const int kind = EntryOfClass(walk.classSlot);
    int32_t next = -1;
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        const EquipageRecord& e = meet.equipages[static_cast<size_t>(i)];
        if (e.workMark != 1) continue;
        // On equal positions the later one in table order is taken.
        if (next < 0 || e.entries[kind].startOrder[run] <=
                            meet.equipages[static_cast<size_t>(next)].entries[kind].startOrder[run]) {
            next = i;
        }
    }
    if (next >= 0) meet.equipages[static_cast<size_t>(next)].workMark = 0;
    return next;
}

// Every mark is cleared, then each class in the first run is asked for positions 0 to one below
// its entrant count. Each lookup moves the next holder down into a gap, and every equipage found
// ends with workMark 1.
void RepairStartOrder(MeetState& meet) {
    for (EquipageRecord& e : meet.equipages) e.workMark = 0;
    for (int slot = 0; slot < kClassCount; ++slot) {
        if (meet.classes[static_cast<size_t>(slot)].inRun[0] == 0) continue;
        const int32_t entrants = CountEntrants(meet, slot);
        for (int32_t position = 0; position < entrants; ++position) {
            const int32_t found = EquipageAtPosition(meet, slot, position);
            if (found >= 0) meet.equipages[static_cast<size_t>(found)].workMark = 1;
        }
    }
}

namespace {

// The entrants between the old and the new position shift by one toward the
// place the moved one left.
void ShiftBetween(int32_t& position, int32_t from, int32_t to) {
    // Moving down, from 1 to 4: the entrants at 2, 3 and 4 become 1, 2 and 3.
    if (from < to && position > from && position <= to) --position;
    // Moving up, from 4 to 1: the entrants at 1, 2 and 3 become 2, 3 and 4.
    if (to < from && position >= to && position < from) ++position;
}

}  // namespace

// The target position is not range-checked. The moved entry is skipped in the shift and set last.
void MoveInStartOrder(MeetState& meet, int classSlot, int32_t equipage, int32_t position) {
    int run = 0;
    ClassEntry* moved = EntryFor(meet, classSlot, equipage);
    if (moved == nullptr || !CurrentRun(meet, run)) return;
    const int32_t from = moved->startOrder[run];
    const int kind = EntryOfClass(classSlot);
    for (size_t i = 0; i < meet.equipages.size(); ++i) {
        if (static_cast<int32_t>(i) == equipage) continue;
        ClassEntry& other = meet.equipages[i].entries[kind];
        if (IsEnteredIn(other, classSlot, run)) ShiftBetween(other.startOrder[run], from, position);
    }
    moved->startOrder[run] = position;
}

// The team version; the class is taken from the caller.
void MoveTeamInStartOrder(MeetState& meet, int teamClass, int32_t team, int32_t position) {
    int run = 0;
    if (!IsTeamIndex(meet, team) || !CurrentRun(meet, run)) return;
    TeamRecord& moved = meet.teams[static_cast<size_t>(team)];
    const int32_t from = moved.startOrder[run];
    for (size_t i = 0; i < meet.teams.size(); ++i) {
        if (static_cast<int32_t>(i) == team) continue;
        TeamRecord& other = meet.teams[i];
        if (TeamInClass(other, teamClass, run)) ShiftBetween(other.startOrder[run], from, position);
    }
    moved.startOrder[run] = position;
}

}  // namespace kavalto
