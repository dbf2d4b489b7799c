/*
 * Builds test meets step by step: a fresh meet, dogs, class entries with run results, and teams
 * whose members are entered in the team class. It also gives a fresh temporary folder and reads a
 * file whole. AddEquipage and AddTeam return the new record's index, which Enter, SetRun and the
 * team member arguments then take.
 */
#include "support/meet_builder.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"

namespace kavalto::test {

void MakeFreshMeet(MeetState& meet) { SetInitialMeet(meet); }

int AddEquipage(MeetState& meet, std::string_view dogName, int size) {
    EquipageRecord record{};
    ClearEquipage(record);
    CopyText(record.dogName, Utf8ToCp1252(dogName));
    record.size = size;
    AppendEquipage(meet, record);
    // AppendEquipage adds at the end, so the new dog's index is the count less one.
    return meet.equipageCount() - 1;
}

ClassEntry& Enter(MeetState& meet, int equipage, int slot, int run, int startNo) {
    EquipageRecord& e = meet.equipages[static_cast<size_t>(equipage)];
    ClassEntry& entry = e.entries[EntryOfClass(slot)];
    entry.classSlot = slot;
    entry.entered[run] = 1;
    // The dog's size and level agree with its level classes, as on the
    // equipage page (which would otherwise move the entry when shown).
    if (slot < 24 && slot % 4 < 3) {
        e.size = (slot % 12) / 4;
        (slot < 12 ? e.hoppLevel : e.agilityLevel) = slot % 4;
    }
    // A start number of zero keeps whatever number the entry already has.
    if (startNo != 0) entry.startNo = startNo;
    // An entry that already has a handler keeps it; otherwise the equipage's handler name is
    // copied in.
    if (entry.handler[0] == '\0') CopyText(entry.handler, FieldText(e.handlerName));
    meet.classes[static_cast<size_t>(slot)].inRun[run] = 1;
    return entry;
}

void SetRun(MeetState& meet, int equipage, int slot, int run, int time, int faults, int refusals, int disqualified,
            int notPresent) {
    RunResult& r = meet.equipages[static_cast<size_t>(equipage)].entries[EntryOfClass(slot)].run[run];
    r.time = time;
    r.faults = faults;
    r.refusals = refusals;
    r.disqualified = disqualified;
    r.notPresent = notPresent;
}

int AddTeam(MeetState& meet, std::string_view teamName, int slot, int m0, int m1, int m2, int m3) {
    TeamRecord team{};
    NewTeam(team);
    CopyText(team.teamName, Utf8ToCp1252(teamName));
    team.classSlot = slot;
    // Team slots start at 24, so slot 25 gives size 1.
    team.size = slot - 24;
    team.inRun[0] = 1;
    const int members[4] = {m0, m1, m2, m3};
    for (int i = 0; i < 4; ++i) {
        team.members[i] = members[i];
        // Only members inside the equipage array are entered in the team class; other values are
        // stored but enter no dog.
        if (members[i] >= 0 && members[i] < meet.equipageCount()) Enter(meet, members[i], slot, 0);
    }
    meet.classes[static_cast<size_t>(slot)].inRun[0] = 1;
    AppendTeam(meet, team);
    return meet.teamCount() - 1;
}

std::filesystem::path MakeTempFolder(std::string_view name) {
    // The process id plus a counter shared by all calls keeps folder names apart within and across
    // runs. remove_all first empties any folder left under the same name.
    static std::atomic<int> counter{0};
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kavalto-" + std::string(name) + "-" + std::to_string(getpid()) + "-" +
                         std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace kavalto::test
