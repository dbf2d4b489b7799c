/*
 * Keeps start orders and team member lists in step when an equipage's class entry moves to another
 * class or the equipage is deleted. The start order calls act on the meet's current run, so each
 * run the entry is entered in (of two) is made current with CurrentRunScope around them.
 */
#include "rules/equipage_changes.h"

#include <algorithm>

#include "meet/class_catalogue.h"
#include "meet/run_scope.h"
#include "rules/start_order.h"

namespace kavalto {
namespace {

constexpr int kRuns = 2;

// The entry holds a class its kind may hold.
bool HoldsItsKind(const ClassEntry& entry, int kind) {
    return IsClassSlot(entry.classSlot) && EntryOfClass(entry.classSlot) == kind;
}

ClassEntry& EntryOf(MeetState& meet, int32_t equipage, int kind) {
    return meet.equipages[static_cast<size_t>(equipage)].entries[kind];
}

}  // namespace

void MoveEntryToClass(MeetState& meet, int32_t equipage, int kind, int classSlot) {
    if (!IsEquipageIndex(meet, equipage) || kind < 0 || kind >= kEntriesPerEquipage) return;
    // The new class must belong to the entry's kind. A move to the class the entry already holds
    // changes nothing.
    if (!IsClassSlot(classSlot) || EntryOfClass(classSlot) != kind) return;
    const int oldSlot = EntryOf(meet, equipage, kind).classSlot;
    if (oldSlot == classSlot) return;
    const bool heldItsKind = HoldsItsKind(EntryOf(meet, equipage, kind), kind);
    for (int run = 0; run < kRuns; ++run) {
        if (EntryOf(meet, equipage, kind).entered[run] == 0) continue;
        const CurrentRunScope scope(meet, run);
        // An old slot that was not a valid class of this kind was in no start order, so there is
        // nothing to remove.
        if (heldItsKind) RemoveFromStartOrder(meet, oldSlot, equipage);
    }
    EntryOf(meet, equipage, kind).classSlot = classSlot;
    for (int run = 0; run < kRuns; ++run) {
        if (EntryOf(meet, equipage, kind).entered[run] == 0) continue;
        const CurrentRunScope scope(meet, run);
        // The moved entry joins the end of the new class's order in each run it is entered in.
        AppendToStartOrder(meet, classSlot, equipage);
    }
}

void RemoveEquipage(MeetState& meet, int32_t index) {
    if (!IsEquipageIndex(meet, index)) return;
    for (int kind = 0; kind < kEntriesPerEquipage; ++kind) {
        const ClassEntry& entry = EntryOf(meet, index, kind);
        if (!HoldsItsKind(entry, kind)) continue;
        for (int run = 0; run < kRuns; ++run) {
            if (entry.entered[run] == 0) continue;
            const CurrentRunScope scope(meet, run);
            // Done before the deletion, while index still names this equipage.
            RemoveFromStartOrder(meet, entry.classSlot, index);
        }
    }
    // A member place outside the array stays what it was (an empty place):
    // moved down it could name a real equipage.
    const int32_t count = meet.equipageCount();
    for (TeamRecord& team : meet.teams) {
        for (int32_t& member : team.members) {
            // Members naming the deleted equipage become empty places (-1), and higher indices
            // drop by one to follow the shifted list.
            if (member == index) {
                member = -1;
            } else if (member > index && member < count) {
                --member;
            }
        }
    }
    DeleteEquipage(meet, index);
    // Example: with five equipages, current 4 and index 2 removed, current becomes 3. Removing
    // index 4 leaves 4, which the clamp turns into 3; with no equipages left it is 0.
    if (meet.currentEquipage > index) --meet.currentEquipage;
    meet.currentEquipage = std::clamp(meet.currentEquipage, 0, std::max(meet.equipageCount() - 1, 0));
}

}  // namespace kavalto
