/*
 * Deletes a team in an order the steps depend on. Its members are reached through MemberEquipage
 * while the team still exists. Its start order is closed for each run it was in; CurrentRunScope
 * is constructed with that run because RemoveTeamFromStartOrder reads the current run. Only then
 * does DeleteTeam remove it, currentTeam is adjusted, and OrderTeamMembers renumbers the members.
 */
#include "rules/team_removal.h"

#include "meet/class_catalogue.h"
#include "meet/run_scope.h"
#include "rules/start_order.h"

namespace kavalto {

void DeleteTeamConsistently(MeetState& meet, int32_t team) {
    if (team < 0 || team >= meet.teamCount()) return;
    const TeamRecord& removed = meet.teams[static_cast<size_t>(team)];
    for (int place = 0; place < kTeamMembers; ++place) {
        EquipageRecord* member = MemberEquipage(meet, removed, place);
        if (member == nullptr) continue;
        ClassEntry& entry = member->entries[kEntryTeam];
        for (int run = 0; run < 2; ++run) {
            entry.entered[run] = 0;
            entry.startOrder[run] = 0;
        }
    }
    if (IsTeamClass(removed.classSlot)) {
        for (int run = 0; run < 2; ++run) {
            if (removed.inRun[run] == 0) continue;
            const CurrentRunScope scope(meet, run);
            RemoveTeamFromStartOrder(meet, removed.classSlot, team);
        }
    }
    DeleteTeam(meet, team);
    // Later indices move down by one. Example: currentTeam 4 after deleting team 2 becomes 3.
    if (meet.currentTeam > team) --meet.currentTeam;
    if (meet.currentTeam >= meet.teamCount()) meet.currentTeam = meet.teamCount() - 1;
    if (meet.currentTeam < 0) meet.currentTeam = 0;
    OrderTeamMembers(meet);
}

}  // namespace kavalto
