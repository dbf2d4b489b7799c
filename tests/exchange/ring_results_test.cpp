// The ring results file between the two rings' computers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "exchange/club_results.h"
#include "exchange/exchange_texts.h"
#include "exchange/ring_results.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"

namespace kavalto::test {
namespace {

// Class slots used as indices into meet.classes; the import refuses slot 27 and slot -1, and the
// team class here is slot 26.
constexpr int kHoppLarge1 = 8;
constexpr int kAgilityLarge1 = 20;
constexpr int kTeamLarge = 26;

// Reads a 4-byte integer in the machine's byte order at byte offset at; memcpy avoids an unaligned
// read, and the caller must keep at + 4 within the vector.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Overwrites the 4 bytes at offset at, in the byte order Int32At reads, so a test can damage a
// single count or index in an otherwise good file.
void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// One meet file, copied to both rings: Hopp Large 1 runs in ring 1, Agility
// Large 1 in ring 2, and the team class in ring 1.
void MakeSharedMeet(MeetState& meet) {
    MakeFreshMeet(meet);
    CopyText(meet.info.meetId, "55 Ringstevnet");
    meet.info.meetId[20] = 'x';  // bytes after the terminator travel too
    // Standard times are in hundredths of a second (4000 is 40.00 s) and are set for run 0 of the
    // three classes that get results.
    for (int slot : {kHoppLarge1, kAgilityLarge1, kTeamLarge}) meet.classes[static_cast<size_t>(slot)].standardTime[0] = 4000;
    // Six equipages, 0 to 5. The first three enter Hopp Large 1 and the last three enter Agility
    // Large 1, numbered 8001 to 8006.
    for (int i = 0; i < 6; ++i) {
        const int e = AddEquipage(meet, "Hund " + std::to_string(i), 2);
        Enter(meet, e, i < 3 ? kHoppLarge1 : kAgilityLarge1, 0, 8001 + i);
    }
    // Team 0 is equipages 3, 4 and 5, who run their individual class in ring 2. Team 1 has no
    // members, so it can never get a result.
    AddTeam(meet, "Lynet", kTeamLarge, 3, 4, 5);
    AddTeam(meet, "Tordenbrak", kTeamLarge, -1, -1, -1, -1);
}

// What ring 1 records.
void RunRing1(MeetState& meet) {
    CopyText(meet.classes[kHoppLarge1].judge, "Dommer i ring 1");
    // The arguments after the run are time, faults, refusals, disqualified and not present, as the
    // tests read them back. Here equipage 0 gets 3512 with 1 fault.
    SetRun(meet, 0, kHoppLarge1, 0, 3512, 1);
    // A run whose only mark is the not-present flag still counts as a result, so equipage 1 is
    // carried in the file.
    SetRun(meet, 1, kHoppLarge1, 0, 0, 0, 0, 0, 1);  // "Ikke Møtt" only
    // equipage 2 has no result yet
    SetRun(meet, 4, kTeamLarge, 0, 3300);
    // The award is stored in the entry record, so it travels with the entry.
    meet.equipages[4].entries[kEntryTeam].awards[kAwardNapp] = 1;
}

// What ring 2 records.
void RunRing2(MeetState& meet) {
    CopyText(meet.classes[kAgilityLarge1].judge, "Dommer i ring 2");
    SetRun(meet, 3, kAgilityLarge1, 0, 4100);
    SetRun(meet, 5, kAgilityLarge1, 0, 0, 0, 0, 1);
}

class RingResultsTest : public ::testing::Test {
protected:
    // Two separate meets stand for the two computers. Both are built from the same shared meet
    // before each gets its own ring's results.
    std::unique_ptr<MeetState> ring1 = std::make_unique<MeetState>();
    std::unique_ptr<MeetState> ring2 = std::make_unique<MeetState>();
    RecordingNotifier notifier;

    void SetUp() override {
        MakeSharedMeet(*ring1);
        MakeSharedMeet(*ring2);
        RunRing1(*ring1);
        RunRing2(*ring2);
        // Only the receiving ring reports to the notifier, until a test attaches it to ring 1 as
        // well.
        ring2->notifier = &notifier;
    }
};

TEST_F(RingResultsTest, AMeetWithoutResultsWrites112Bytes) {
    MeetState meet;
    MakeSharedMeet(meet);
    const std::vector<uint8_t> bytes = RingResultsBytes(meet);
    // 100 bytes of meet id and three zero counts, for classes, entries and teams: 100 + 3 × 4 =
    // 112.
    ASSERT_EQ(bytes.size(), 112u);
    // The first 100 bytes are the id field exactly as stored, including the 'x' after the
    // terminator.
    EXPECT_EQ(std::memcmp(bytes.data(), meet.info.meetId, 100), 0);
    EXPECT_EQ(Int32At(bytes, 100), 0);
    EXPECT_EQ(Int32At(bytes, 104), 0);
    EXPECT_EQ(Int32At(bytes, 108), 0);
}

TEST_F(RingResultsTest, CarriesTheEntriesWithAFirstRunResultTheirClassesAndTeams) {
    MeetState& meet = *ring1;
    const std::vector<uint8_t> bytes = RingResultsBytes(meet);
    // The layout is the id, then the class count and two class records, then the entry count and
    // three entry records, then the team count and one team record. Each record begins with its
    // index fields.
    ASSERT_EQ(bytes.size(), 100 + 4 + 2 * kRingClassBytes + 4 + 3 * kRingEntryBytes + 4 + kRingTeamBytes);

    size_t at = 100;  // the next unread byte
    // Reads the integer at the cursor and moves past it.
    auto next = [&] {
        at += 4;
        return Int32At(bytes, at - 4);
    };
    EXPECT_EQ(next(), 2);
    // Classes are written in slot order, each as its slot number followed by the whole
    // ClassRecord. Writing sets the class's ringMark to 1 before copying, so the file carries the
    // mark.
    for (int slot : {kHoppLarge1, kTeamLarge}) {
        EXPECT_EQ(next(), slot);
        EXPECT_EQ(meet.classes[static_cast<size_t>(slot)].ringMark, 1);
        EXPECT_EQ(std::memcmp(bytes.data() + at, &meet.classes[static_cast<size_t>(slot)], sizeof(ClassRecord)), 0);
        at += sizeof(ClassRecord);
    }
    // Equipage 2 has no result and is left out. Each of the three entries is an equipage index, an
    // entry index and the whole ClassEntry, with its run-0 ringMark already 1.
    EXPECT_EQ(next(), 3);
    const struct {
        int equipage;
        int entry;
    } entries[] = {{0, kEntryHopp}, {1, kEntryHopp}, {4, kEntryTeam}};
    for (const auto& e : entries) {
        EXPECT_EQ(next(), e.equipage);
        EXPECT_EQ(next(), e.entry);
        const ClassEntry& entry = meet.equipages[static_cast<size_t>(e.equipage)].entries[e.entry];
        EXPECT_EQ(entry.run[0].ringMark, 1);
        EXPECT_EQ(std::memcmp(bytes.data() + at, &entry, sizeof(ClassEntry)), 0);
        at += sizeof(ClassEntry);
    }
    // One team record: its index, then the whole TeamRecord.
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(next(), 0);  // the team of the member with a result
    EXPECT_EQ(std::memcmp(bytes.data() + at, &meet.teams[0], sizeof(TeamRecord)), 0);

    // Nothing that was left out gets marked: the entry without a result, ring 2's class and the
    // team without members all keep ringMark 0.
    EXPECT_EQ(meet.equipages[2].entries[kEntryHopp].run[0].ringMark, 0);
    EXPECT_EQ(meet.classes[kAgilityLarge1].ringMark, 0);
    EXPECT_EQ(meet.teams[0].ringMark, 1);
    EXPECT_EQ(meet.teams[1].ringMark, 0);
}

TEST_F(RingResultsTest, TheOtherRingGetsTheResultsAndKeepsItsOwnClasses) {
    // Both rings stand at run 1, and the receiver's currentRun is still 1 after the import.
    ring1->info.currentRun = 1;
    const std::vector<uint8_t> bytes = RingResultsBytes(*ring1);
    ring2->info.currentRun = 1;
    ring2->info.singleRun = 0;
    // A good file from the same meet imports without any warning.
    ASSERT_TRUE(ImportRingResultsBytes(*ring2, bytes));
    EXPECT_TRUE(notifier.warnings.empty());
    MeetState& meet = *ring2;
    EXPECT_EQ(meet.info.currentRun, 1);
    EXPECT_EQ(FieldText(meet.classes[kHoppLarge1].judge), "Dommer i ring 1");
    EXPECT_EQ(meet.equipages[0].entries[kEntryHopp].run[0].time, 3512);
    EXPECT_EQ(meet.equipages[1].entries[kEntryHopp].run[0].notPresent, 1);
    EXPECT_EQ(meet.equipages[4].entries[kEntryTeam].run[0].time, 3300);
    EXPECT_EQ(meet.equipages[4].entries[kEntryTeam].awards[kAwardNapp], 1);
    // The imported team entry arrives entered for run 0.
    EXPECT_EQ(meet.equipages[4].entries[kEntryTeam].entered[0], 1);
    // Ring 2's own results stay.
    EXPECT_EQ(FieldText(meet.classes[kAgilityLarge1].judge), "Dommer i ring 2");
    EXPECT_EQ(meet.equipages[3].entries[kEntryAgility].run[0].time, 4100);
    EXPECT_EQ(meet.equipages[5].entries[kEntryAgility].run[0].disqualified, 1);
    // The team members are numbered in the team class again.
    EXPECT_EQ(meet.equipages[3].entries[kEntryTeam].startOrder[0], 0);
    EXPECT_EQ(meet.equipages[4].entries[kEntryTeam].startOrder[0], 1);
    EXPECT_EQ(meet.equipages[5].entries[kEntryTeam].startOrder[0], 2);
}

TEST_F(RingResultsTest, AnEntryTheOtherRingHadTakenOutIsEnteredAgain) {
    // Ring 2 takes equipage 0 out of Hopp Large 1. The carried record sets entered[0] back to 1.
    ring2->equipages[0].entries[kEntryHopp].entered[0] = 0;
    ASSERT_TRUE(ImportRingResultsBytes(*ring2, RingResultsBytes(*ring1)));
    EXPECT_EQ(ring2->equipages[0].entries[kEntryHopp].entered[0], 1);
}

TEST_F(RingResultsTest, ImportingTheSameFileTwiceIsImportingItOnce) {
    const std::vector<uint8_t> bytes = RingResultsBytes(*ring1);
    ASSERT_TRUE(ImportRingResultsBytes(*ring2, bytes));
    // The serialized meet after one import is the reference. A second import of the same bytes
    // must leave it byte for byte the same.
    const std::vector<uint8_t> once = SerializeMeet(*ring2);
    ASSERT_TRUE(ImportRingResultsBytes(*ring2, bytes));
    EXPECT_EQ(SerializeMeet(*ring2), once);
}

TEST_F(RingResultsTest, ReadsAndWritesFiles) {
    const auto folder = MakeTempFolder("ring");
    const std::string path = (folder / "ring1.agr").string();
    // The bytes are built again after the save, with the marks the save set, and must equal the
    // file's text exactly.
    ASSERT_TRUE(SaveRingResults(*ring1, path));
    EXPECT_EQ(ReadFileText(path), [&] {
        const std::vector<uint8_t> bytes = RingResultsBytes(*ring1);
        return std::string(bytes.begin(), bytes.end());
    }());
    ASSERT_TRUE(ImportRingResults(*ring2, path));
    EXPECT_EQ(ring2->equipages[0].entries[kEntryHopp].run[0].time, 3512);
}

TEST_F(RingResultsTest, AFileThatCannotBeOpenedIsReported) {
    const std::vector<uint8_t> before = SerializeMeet(*ring2);
    // An empty path and a path to a missing file each fail with the same open warning, and neither
    // one changes ring 2.
    EXPECT_FALSE(ImportRingResults(*ring2, ""));
    EXPECT_FALSE(ImportRingResults(*ring2, (MakeTempFolder("ring") / "finnes-ikke.agr").string()));
    EXPECT_EQ(notifier.warnings, (std::vector<std::string>{"Filen kan ikke åpnes", "Filen kan ikke åpnes"}));
    EXPECT_EQ(SerializeMeet(*ring2), before);
}

TEST_F(RingResultsTest, ASaveThatFailsIsReportedAndLeavesTheMarks) {
    ring1->notifier = &notifier;
    // A mark set beforehand on a class the file does not carry. It shows that a failed save
    // neither clears nor rewrites existing marks.
    ring1->classes[3].ringMark = 7;
    const auto folder = MakeTempFolder("ring");
    const std::string path = (folder / "finnes-ikke" / "ring.agr").string();
    EXPECT_FALSE(SaveRingResults(*ring1, path));
    // The warning names the full path, then the cause after a dash.
    EXPECT_EQ(notifier.warnings, std::vector<std::string>{"Filen kan ikke opprettes: " + path + " – Mappen finnes ikke"});
    EXPECT_EQ(ring1->classes[3].ringMark, 7);
    // Marks are set only when the file is written, so Hopp Large 1 and equipage 0's run stay at 0.
    EXPECT_EQ(ring1->classes[kHoppLarge1].ringMark, 0);
    EXPECT_EQ(ring1->equipages[0].entries[kEntryHopp].run[0].ringMark, 0);
}

// Every damaged or foreign file is refused whole: the message, and the
// receiving meet exactly as it was.
TEST_F(RingResultsTest, FilesThatDoNotFitAreRefusedBeforeAnythingChanges) {
    const std::vector<uint8_t> good = RingResultsBytes(*ring1);
    // Offsets of the three counts. The class count is at 100, the entry count follows it and two
    // class records, and the team count follows the entry count and three entry records.
    const size_t classes = 100;
    const size_t entries = classes + 4 + 2 * kRingClassBytes;
    const size_t teams = entries + 4 + 3 * kRingEntryBytes;
    // A copy of the first size bytes of the good file.
    auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(size)); };
    // A copy of the good file with one integer replaced.
    auto put = [&](size_t at, int32_t value) {
        std::vector<uint8_t> bytes = good;
        PutInt32(bytes, at, value);
        return bytes;
    };
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> otherMeet = good;
    // Changing the first byte of the id makes this another meet's file.
    otherMeet[0] = '9';
    // The same meet written as a club results file, which is another format; its id check refuses
    // it.
    MeetState clubMeet;
    MakeSharedMeet(clubMeet);
    RunRing1(clubMeet);

    // Different outcomes for different faults. A wrong id, including an empty file, gives the
    // wrong-meet message. A short file, one byte too many or an impossible count gives the damaged
    // message. An index outside this meet (class slot 27 or -1, equipage 6 of six, entry 5 or -1,
    // team 2 of two) gives the not-this-meet message. A 20-byte prefix counts as damaged, not as
    // another meet.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"another meet", otherMeet, kTextRingWrongMeetId},
        {"a club results file", ClubResultsBytes(clubMeet), kTextRingWrongMeetId},
        {"empty", {}, kTextRingWrongMeetId},
        {"the identifier cut short", cut(20), kTextRingDamaged},
        {"no counts", cut(100), kTextRingDamaged},
        {"cut in a class record", cut(classes + 4 + 10), kTextRingDamaged},
        {"no entry count", cut(entries), kTextRingDamaged},
        {"cut in an entry record", cut(teams - 1), kTextRingDamaged},
        {"cut in the team record", cut(good.size() - 1), kTextRingDamaged},
        {"bytes after the last record", longer, kTextRingDamaged},
        {"a negative class count", put(classes, -1), kTextRingDamaged},
        {"a huge entry count", put(entries, INT32_MAX), kTextRingDamaged},
        {"class slot 27", put(classes + 4 + kRingClassBytes, 27), kTextRingNotThisMeet},
        {"class slot -1", put(classes + 4, -1), kTextRingNotThisMeet},
        {"an equipage past the end", put(entries + 4 + kRingEntryBytes, 6), kTextRingNotThisMeet},
        {"a negative equipage", put(entries + 4, -1), kTextRingNotThisMeet},
        {"entry 5", put(entries + 8 + 2 * kRingEntryBytes, 5), kTextRingNotThisMeet},
        {"entry -1", put(entries + 8, -1), kTextRingNotThisMeet},
        {"a team past the end", put(teams + 4, 2), kTextRingNotThisMeet},
    };
    for (const auto& c : cases) {
        // SetUp runs again before each case, so every case starts from the same two rings.
        SetUp();
        ring2->info.currentRun = 1;
        const std::vector<uint8_t> before = SerializeMeet(*ring2);
        EXPECT_FALSE(ImportRingResultsBytes(*ring2, c.bytes)) << c.what;
        EXPECT_EQ(notifier.warnings, std::vector<std::string>{c.message}) << c.what;
        // The whole serialized meet is compared, so even a partial change made before the refusal
        // fails the case.
        EXPECT_TRUE(SerializeMeet(*ring2) == before) << c.what;
        notifier.warnings.clear();
    }
}

}  // namespace
}  // namespace kavalto::test
