// Writes the kept meet files of every version the program reads (22 to 28)
// into a folder: `cmake --build build/test --target meet-version-files`
// rewrites tests/data/meet-v*.ags. Each file is a small meet holding what
// its version converts as it loads; tests/meet/meet_file_versions_test.cpp
// holds what each becomes. Run it again only for a new file version: the
// kept files are what older programs wrote, not what this one writes.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "meet/class_catalogue.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "support/meet_file_bytes.h"

namespace kavalto {
namespace {

EquipageRecord BlankEquipage(int size) {
    EquipageRecord e{};
    ClearEquipage(e);
    e.size = size;
    return e;
}

TeamRecord BlankTeam(int classSlot, int size) {
    TeamRecord t{};
    NewTeam(t);
    t.classSlot = classSlot;
    t.size = size;
    t.inRun[0] = 1;
    return t;
}

struct VersionMeet {
    MeetInfo info{};
    std::vector<ClassRecord> classes;
    std::vector<EquipageRecord> equipages;
    std::vector<TeamRecord> teams;
};

// Every file begins alike: an equipage with every field the older versions
// lacked set (awards, late entry, mail status) and two teams, the larger
// first, one of them mailed. `oldNumbering` gives the team classes as
// version 27 numbered them.
VersionMeet MarkedMeet(bool oldNumbering) {
    MeetState fresh;
    SetInitialMeet(fresh);
    VersionMeet m;
    m.info = fresh.info;
    const int classCount = oldNumbering ? 23 : kClassCount;
    m.classes.assign(fresh.classes.begin(), fresh.classes.begin() + classCount);

    EquipageRecord marked = BlankEquipage(0);
    CopyText(marked.dogName, "Merket");
    for (uint8_t& award : marked.entries[kEntryAgility].awards) award = 1;
    marked.lateEntry = 1;
    marked.mailStatus = 2;
    m.equipages.push_back(marked);
    m.teams = {BlankTeam(oldNumbering ? 22 : 26, 2), BlankTeam(oldNumbering ? 20 : 24, 0)};
    m.teams[0].mailStatus = 1;
    return m;
}

// Two Large dogs in Hopp Large 1 (slot 8), the second with the lower start
// number but the later start order.
void AddHoppPair(VersionMeet& m, bool secondRun) {
    m.classes[8].inRun[0] = 1;
    for (int i = 0; i < 2; ++i) {
        EquipageRecord e = BlankEquipage(2);
        ClassEntry& entry = e.entries[kEntryHopp];
        entry.classSlot = 8;
        entry.entered[0] = 1;
        entry.startNo = 20 - i;
        entry.startOrder[0] = i;
        if (secondRun) entry.entered[1] = 1;
        m.equipages.push_back(e);
    }
}

// Version 22: saved in the second run, with a Hopp final and an Agility
// final without a first run.
VersionMeet Version22() {
    VersionMeet m = MarkedMeet(false);
    m.info.singleRun = 0;
    m.info.currentRun = 1;
    AddHoppPair(m, true);
    m.classes[8].inRun[1] = 1;
    m.classes[9].inRun[1] = 1;
    return m;
}

// Version 23: saved in the first run, the start order not yet by start number.
VersionMeet Version23() {
    VersionMeet m = MarkedMeet(false);
    AddHoppPair(m, false);
    return m;
}

// Version 27: 23 classes in the old numbering, one Open class per
// discipline, team classes 20..22 and club start numbers from 8000 up.
VersionMeet Version27() {
    VersionMeet m = MarkedMeet(true);
    CopyText(m.classes[3].judge, "Hopp Medium 1");  // old 3 is Hopp Medium level 1
    CopyText(m.classes[19].judge, "Agility \xC5pen");  // old 19 is the Agility Open class
    m.classes[10].inRun[0] = 1;                     // old 10 is Agility Small 1
    m.classes[20].inRun[0] = 1;                     // old 20 is team Small

    EquipageRecord medium = BlankEquipage(1);
    medium.entries[kEntryHopp].classSlot = 3;
    medium.entries[kEntryAgilityOpen].classSlot = 19;
    medium.entries[kEntryAgilityOpen].entered[0] = 1;
    medium.entries[kEntryAgilityOpen].startNo = 8003;
    medium.entries[kEntryHoppOpen].classSlot = 9;  // not entered
    EquipageRecord high = BlankEquipage(0);
    high.entries[kEntryAgility].classSlot = 10;
    high.entries[kEntryAgility].entered[0] = 1;
    high.entries[kEntryAgility].startNo = 9500;
    EquipageRecord low = BlankEquipage(0);
    low.entries[kEntryAgility].classSlot = 10;
    low.entries[kEntryAgility].entered[0] = 1;
    low.entries[kEntryAgility].startNo = 7999;
    low.entries[kEntryTeam].classSlot = 20;
    low.entries[kEntryTeam].entered[0] = 1;
    m.equipages.insert(m.equipages.end(), {medium, high, low});

    m.teams.insert(m.teams.end(), {BlankTeam(20, 0), BlankTeam(22, 2), BlankTeam(-1, 0)});
    m.teams[2].members[0] = 3;
    return m;
}

VersionMeet MeetOfVersion(int32_t version) {
    if (version == 22) return Version22();
    if (version == 23) return Version23();
    if (version == 27) return Version27();
    return MarkedMeet(false);
}

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "bruk: make_meet_versions MAPPE\n");
        return 2;
    }
    for (int32_t version = kavalto::kOldestMeetFileVersion; version <= kavalto::kMeetFileVersion; ++version) {
        const kavalto::VersionMeet m = kavalto::MeetOfVersion(version);
        const std::vector<uint8_t> bytes =
            kavalto::test::MeetFileBytes(version, m.info, m.classes, m.equipages, m.teams);
        const std::string path = std::string(argv[1]) + "/meet-v" + std::to_string(version) + ".ags";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "kan ikke skrive %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
