// The kept meet files of every older version and what loading makes of them.
// tests/data/meet-v22.ags to meet-v28.ags are written by
// tests/data/make_meet_versions.cpp: each begins with an equipage holding
// every field an older version lacked, and two teams, the larger first.
#include <gtest/gtest.h>

#include <string>

#include "meet/meet_file.h"
#include "meet/read_file.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"
#include "support/meet_file_bytes.h"

namespace kavalto {
namespace {

std::vector<uint8_t> VersionFile(int32_t version) {
    std::vector<uint8_t> bytes;
    const std::string path = std::string(KAVALTO_TEST_DATA) + "/meet-v" + std::to_string(version) + ".ags";
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// Saved in the second run: the file keeps its first-run positions and gets
// its finals chosen again (the dogs ran no Agility qualification, so none
// reaches the Hopp final); a class without a first run loses its second.
void CheckSecondRunFinals(const MeetState& meet) {
    EXPECT_EQ(meet.info.currentRun, 1);
    EXPECT_EQ(meet.equipages[1].entries[kEntryHopp].startOrder[0], 0);
    EXPECT_EQ(meet.equipages[2].entries[kEntryHopp].startOrder[0], 1);
    EXPECT_EQ(meet.equipages[1].entries[kEntryHopp].entered[1], 0);
    EXPECT_EQ(meet.equipages[2].entries[kEntryHopp].entered[1], 0);
    EXPECT_EQ(meet.classes[8].inRun[1], 1);
    EXPECT_EQ(meet.classes[9].inRun[1], 0);
}

// Saved in the first run: the first-run order is rebuilt by start number.
void CheckFirstRunOrderByStartNumber(const MeetState& meet) {
    EXPECT_EQ(meet.equipages[1].entries[kEntryHopp].startOrder[0], 1);
    EXPECT_EQ(meet.equipages[2].entries[kEntryHopp].startOrder[0], 0);
}

// 23 classes in the old numbering, one Open class per discipline, team
// classes 20..22 and club start numbers from 8000 up.
void CheckOldClassNumbering(const MeetState& meet) {
    EXPECT_EQ(FieldText(meet.classes[4].judge), "Hopp Medium 1");
    EXPECT_EQ(FieldText(meet.classes[15].judge), "Agility \xC5pen");
    EXPECT_EQ(FieldText(meet.classes[7].judge), "Beholdt");  // slots 7, 11, 19, 23 are not in the file
    EXPECT_EQ(meet.classes[12].inRun[0], 1);
    EXPECT_EQ(meet.classes[24].inRun[0], 1);

    const EquipageRecord& medium = meet.equipages[1];
    EXPECT_EQ(medium.entries[kEntryHopp].classSlot, 4);
    EXPECT_EQ(medium.entries[kEntryHoppOpen].classSlot, 3);     // not entered: keeps the mapped slot
    EXPECT_EQ(medium.entries[kEntryAgilityOpen].classSlot, 19);  // Open of the dog's size (Medium)
    EXPECT_EQ(medium.entries[kEntryAgilityOpen].startNo, 8000);
    EXPECT_EQ(meet.equipages[2].entries[kEntryAgility].classSlot, 12);
    EXPECT_EQ(meet.equipages[2].entries[kEntryAgility].startNo, 8001);
    EXPECT_EQ(meet.equipages[3].entries[kEntryAgility].startNo, 7999);  // below 8000: kept
    EXPECT_EQ(meet.equipages[3].entries[kEntryTeam].classSlot, 24);

    // The start order of Agility Small 1 follows the new start numbers.
    EXPECT_EQ(meet.equipages[3].entries[kEntryAgility].startOrder[0], 0);
    EXPECT_EQ(meet.equipages[2].entries[kEntryAgility].startOrder[0], 1);

    EXPECT_EQ(meet.teams[0].classSlot, 26);
    EXPECT_EQ(meet.teams[1].classSlot, 24);
    EXPECT_EQ(meet.teams[2].classSlot, 24);
    EXPECT_EQ(meet.teams[3].classSlot, 26);
    EXPECT_EQ(meet.teams[4].classSlot, -1);
}

TEST(MeetFileVersions, EveryKeptVersionLoadsAsTheCurrentMeet) {
    struct Case {
        int32_t file;
        int32_t stored;       // the version the file claims
        bool awardsCleared;   // Champion, CACIAC, R. CACIAC
        bool lateEntryCleared;
        bool mailCleared;     // and teams ordered by size
        void (*check)(const MeetState&);
    };
    const Case cases[] = {
        {22, 22, true, true, true, CheckSecondRunFinals},
        {23, 23, false, true, true, CheckFirstRunOrderByStartNumber},
        {24, 24, false, true, false, nullptr},
        {25, 25, false, true, false, nullptr},
        {26, 26, false, false, false, nullptr},
        {27, 27, false, false, false, CheckOldClassNumbering},
        {28, 28, false, false, false, nullptr},
        {28, 31, false, false, false, nullptr},  // a newer version is read as 28
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::vector<uint8_t> bytes = VersionFile(c.file);
        ASSERT_FALSE(bytes.empty());
        test::PutInt32(bytes, 30, c.stored);

        MeetState meet;
        test::MakeFreshMeet(meet);
        CopyText(meet.classes[7].judge, "Beholdt");
        const LoadResult result = LoadMeetBytes(meet, bytes);
        ASSERT_TRUE(result);
        EXPECT_EQ(result.version, c.stored);

        const EquipageRecord& marked = meet.equipages[0];
        EXPECT_EQ(FieldText(marked.dogName), "Merket");
        const ClassEntry& entry = marked.entries[kEntryAgility];
        EXPECT_EQ(entry.awards[kAwardChampion], c.awardsCleared ? 0 : 1);
        EXPECT_EQ(entry.awards[kAwardCaciac], c.awardsCleared ? 0 : 1);
        EXPECT_EQ(entry.awards[kAwardReserveCaciac], c.awardsCleared ? 0 : 1);
        EXPECT_EQ(entry.awards[kAwardNapp], 1);
        EXPECT_EQ(entry.awards[kAwardCert], 1);
        EXPECT_EQ(marked.lateEntry, c.lateEntryCleared ? 0 : 1);
        EXPECT_EQ(marked.mailStatus, c.mailCleared ? 0 : 2);
        EXPECT_EQ(meet.teams[0].size, c.mailCleared ? 0 : 2);
        EXPECT_EQ(meet.teams[0].mailStatus + meet.teams[1].mailStatus, c.mailCleared ? 0 : 1);
        if (c.check != nullptr) c.check(meet);
    }
}

}  // namespace
}  // namespace kavalto
