/*
 * Lists a class's equipage indices by start position in the current run. The fast pass puts each
 * entered equipage into the slot of its position, keeping the first one in table order. When no
 * slot is left empty, that table is the answer. Otherwise the list is rebuilt position by position
 * from EquipageAtPosition, stopping at the first position with no equipage.
 */
#include "bigscreen/start_positions.h"

#include <algorithm>

#include "meet/class_catalogue.h"
#include "rules/scoring.h"
#include "rules/start_order.h"

namespace kavalto {

std::vector<int32_t> EntrantsInStartOrder(MeetState& meet, int classSlot, int32_t count) {
    std::vector<int32_t> order;
    const int run = meet.info.currentRun;
    // An invalid class slot, an invalid current run or a count of zero or less all give an empty
    // list.
    if (!IsClassSlot(classSlot) || !IsRunIndex(run) || count <= 0) return order;
    // EquipageAtPosition answers the first equipage in table order that holds
    // the position; with every position held that is all it does.
    order.assign(static_cast<size_t>(count), -1);
    const int kind = EntryOfClass(classSlot);
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        const ClassEntry& entry = meet.equipages[static_cast<size_t>(i)].entries[kind];
        if (!IsEnteredIn(entry, classSlot, run)) continue;
        const int32_t position = entry.startOrder[run];
        // Positions outside 0 .. count - 1 are ignored. For a duplicated position, the first
        // equipage in table order keeps it.
        if (position >= 0 && position < count && order[static_cast<size_t>(position)] < 0) {
            order[static_cast<size_t>(position)] = i;
        }
    }
    // Example: with count 3 and only positions 0 and 2 held, slot 1 stays -1, so the list is
    // rebuilt through the rules.
    if (std::find(order.begin(), order.end(), -1) == order.end()) return order;
    order.clear();
    for (int32_t position = 0; position < count; ++position) {
        const int32_t equipage = EquipageAtPosition(meet, classSlot, position);
        // A negative answer ends the list, so later positions are not looked at.
        if (equipage < 0) break;
        order.push_back(equipage);
    }
    return order;
}

}  // namespace kavalto
