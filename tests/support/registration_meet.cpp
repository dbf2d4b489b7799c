/*
 * Builds one fixed two-run meet with Hopp, Agility and team classes. It reads back, per class and
 * run, the dogs in start order, the team members' names, and a report of broken orders. Place and
 * EnteredIn both use the entry that EntryOfClass picks for a slot. A dog counts as in a class only
 * when that entry's classSlot is the slot asked for and its run is marked.
 */
#include "support/registration_meet.h"

#include <algorithm>
#include <utility>

#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

void Place(MeetState& meet, int equipage, int slot, int run, int position) {
    // Enter marks the entry and the class for the run; the position is set on the returned entry
    // afterwards.
    Enter(meet, equipage, slot, run).startOrder[run] = position;
}

bool EnteredIn(const EquipageRecord& e, int slot, int run) {
    const ClassEntry& entry = e.entries[EntryOfClass(slot)];
    // Hopp Large 1 and the slot after it share one entry, so checking the slot keeps a moved dog
    // out of its old class's order.
    return entry.classSlot == slot && entry.entered[run] != 0;
}

}  // namespace

void MakeTeamsAndFinalMeet(MeetState& meet) {
    MakeFreshMeet(meet);
    meet.info.singleRun = 0;
    meet.info.currentRun = 0;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddEquipage(meet, name, 2);
    // hoppFirst[i] is dog i's position: A at 2, B at 0, C at 5, D at 1, E at 4 and F at 3, giving
    // the order B D A F E C.
    const int hoppFirst[] = {2, 0, 5, 1, 4, 3};
    for (int i = 0; i < 6; ++i) Place(meet, i, kHoppLarge1, 0, hoppFirst[i]);
    // Start numbers 101 to 106 go to A to F in turn.
    for (int i = 0; i < 6; ++i) meet.equipages[static_cast<size_t>(i)].entries[kEntryHopp].startNo = 101 + i;
    // Each pair is {dog, position}.
    const std::pair<int, int> hoppFinal[] = {{0, 1}, {2, 3}, {3, 0}, {5, 2}};
    for (const auto& [dog, position] : hoppFinal) Place(meet, dog, kHoppLarge1, 1, position);
    const std::pair<int, int> agility[] = {{1, 0}, {2, 2}, {4, 1}};
    for (const auto& [dog, position] : agility) Place(meet, dog, kAgilityLarge1, 0, position);

    const int teams[2][3] = {{0, 2, 4}, {5, 1, 3}};
    // One counter runs over both teams, so members take team-class positions 0 to 5 in run 0 and 5
    // down to 0 in run 1. Lag 1's A, C and E get 0, 1, 2, then 5, 4, 3.
    int32_t memberPosition = 0;
    for (int t = 0; t < 2; ++t) {
        // AddTeam already enters the members in run 0; the Place calls below add run 1 and set
        // both positions.
        const int index = AddTeam(meet, t == 0 ? "Lag 1" : "Lag 2", kTeamLarge, teams[t][0], teams[t][1], teams[t][2]);
        TeamRecord& team = meet.teams[static_cast<size_t>(index)];
        team.inRun[1] = 1;
        team.startOrder[0] = t;
        // The teams swap places in the final: Lag 1 starts first in run 0 and second in run 1.
        team.startOrder[1] = 1 - t;
        team.startNo = 8101 + t;
        for (const int dog : teams[t]) {
            Place(meet, dog, kTeamLarge, 0, memberPosition);
            Place(meet, dog, kTeamLarge, 1, 5 - memberPosition);
            ++memberPosition;
        }
    }
}

std::vector<std::string> StartOrderNames(const MeetState& meet, int classSlot, int run) {
    std::vector<std::pair<int32_t, std::string>> placed;
    for (const EquipageRecord& e : meet.equipages) {
        if (!EnteredIn(e, classSlot, run)) continue;
        placed.emplace_back(e.entries[EntryOfClass(classSlot)].startOrder[run], FieldText(e.dogName));
    }
    // stable_sort keeps dogs that share a position in equipage order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (const auto& p : placed) names.push_back(p.second);
    return names;
}

std::vector<std::string> MemberNames(const MeetState& meet, int team) {
    std::vector<std::string> names;
    for (const int32_t member : meet.teams[static_cast<size_t>(team)].members) {
        // Any index that IsEquipageIndex rejects shows as "-".
        names.push_back(IsEquipageIndex(meet, member)
                            ? std::string(FieldText(meet.equipages[static_cast<size_t>(member)].dogName))
                            : "-");
    }
    return names;
}

std::string StartOrderFaults(const MeetState& meet) {
    std::string faults;
    for (int slot = 0; slot < kClassCount; ++slot) {
        for (int run = 0; run < 2; ++run) {
            std::vector<int32_t> positions;
            for (const EquipageRecord& e : meet.equipages) {
                if (EnteredIn(e, slot, run)) positions.push_back(e.entries[EntryOfClass(slot)].startOrder[run]);
            }
            std::sort(positions.begin(), positions.end());
            // A class joined by one dog alone starts it at 1 (the highest
            // position plus one, itself counted): still one order.
            if (positions.size() == 1 && positions[0] == 1) continue;
            for (size_t i = 0; i < positions.size(); ++i) {
                // Sorted positions must read 0, 1, 2 and so on. For {0, 2, 3} the report names
                // position 2 at place 1, and only that first mismatch is reported for this class
                // and run.
                if (positions[i] == static_cast<int32_t>(i)) continue;
                faults += "class " + std::to_string(slot) + " run " + std::to_string(run) + ": position " +
                          std::to_string(positions[i]) + " at place " + std::to_string(i) + "\n";
                break;
            }
        }
    }
    for (int t = 0; t < meet.teamCount(); ++t) {
        for (const int32_t member : meet.teams[static_cast<size_t>(t)].members) {
            // -1 marks an empty place and passes; any other index outside the array is reported.
            if (member != -1 && !IsEquipageIndex(meet, member)) {
                faults += "team " + std::to_string(t) + ": member " + std::to_string(member) + "\n";
            }
        }
    }
    return faults;
}

}  // namespace kavalto::test
