// The review of an entries update: what the update adds, what it leaves
// alone although the file says otherwise, and the meet it gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "entries_file.h"
#include "exchange/entries_import.h"
#include "exchange/entries_review.h"
#include "exchange/file_confirmations.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "rules/start_order.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"

namespace kavalto::test {
namespace {

// Example files are found relative to the test data folder.
const std::string kExamples = std::string(KAVALTO_TEST_DATA) + "/../../examples/";

constexpr int kAgilitySmall1 = 12;
constexpr int kHoppSmall1 = 0;
constexpr int kAgilityMedium1 = 16;
constexpr int kTeamSmall = 24;

// kind, number, classes, field, meet value, file value
using Row = std::tuple<EntriesChange, std::string, std::vector<int32_t>, std::string, std::string, std::string>;

// Turning each row into a tuple lets a whole review be compared in one EXPECT_EQ and printed on
// failure.
std::vector<Row> RowsOf(const EntriesReview& review) {
    std::vector<Row> rows;
    for (const EntriesReviewRow& r : review.rows) {
        rows.emplace_back(r.kind, r.number, r.classes, r.field, r.meetValue, r.fileValue);
    }
    return rows;
}

class EntriesReviewTest : public ::testing::Test {
protected:
    std::unique_ptr<MeetState> owned = std::make_unique<MeetState>();
    // meet refers to the object owned holds, so owned must stay declared first.
    MeetState& meet = *owned;
    RecordingNotifier notifier;

    void SetUp() override {
        MakeFreshMeet(meet);
        meet.notifier = &notifier;
    }

    // The meet as the club's first file opens it.
    void OpenWith(const std::vector<std::map<int, std::string>>& records) {
        // The helper returns void, so ASSERT may be used here. A failed open ends only the helper,
        // and the calling test goes on.
        ASSERT_EQ(ImportEntriesBytes(meet, EntriesBytes(records), EntriesMode::kOpen), EntriesImport::kImported);
    }
    EntriesReview Review(const std::vector<std::map<int, std::string>>& records) {
        // Reviews the bytes against meet without applying them; the tests check that meet stays as
        // it was.
        return ReviewEntriesUpdate(meet, EntriesBytes(records));
    }
};

// Two dogs, one of them in two classes, and a team.
std::vector<std::map<int, std::string>> FirstFile() {
    // NO1 appears twice with the same start number 8001, once per class, so one dog holds two
    // entries.
    return {DogFields("NO1", "AG-Liten-1", "8001", "Tass"), DogFields("NO1", "AG-H-Liten-1", "8001", "Tass"),
            DogFields("NO2", "AG-Liten-1", "8002", "Pus"), TeamFields("LAG01", "AG-LagL", "301", "Lynet")};
}

TEST_F(EntriesReviewTest, TheDemoUpdateListsItsEightDogsFiveEntriesAndOneTeamAndNothingElse) {
    // The silent notifier replaces the recording one set in SetUp, so no warnings are collected
    // here.
    meet.notifier = &SilentNotifier();
    ASSERT_EQ(ImportEntries(meet, kExamples + "demo-pameldinger.vhx", EntriesMode::kOpen), EntriesImport::kImported);
    const EntriesReview review = ReviewEntriesUpdateFile(meet, kExamples + "demo-pameldinger-oppdatert.vhx");
    ASSERT_EQ(review.outcome, EntriesImport::kImported);
    EXPECT_EQ(review.newDogs, 8);
    EXPECT_EQ(review.newEntries, 5);
    EXPECT_EQ(review.newTeams, 1);
    EXPECT_EQ(review.skippedRecords, 0);

    std::vector<std::string> numbers[3];
    for (const EntriesReviewRow& row : review.rows) {
        // This check allows only new-dog, new-entry and new-team rows, and it keeps the index into
        // numbers in range. The expected sizes tie kinds 0, 1 and 2 to dogs, entries and teams.
        ASSERT_LE(static_cast<int>(row.kind), static_cast<int>(EntriesChange::kNewTeam)) << row.number << " " << row.field;
        numbers[static_cast<int>(row.kind)].push_back(row.number);
        EXPECT_FALSE(row.classes.empty()) << row.number;
    }
    EXPECT_EQ(numbers[0].size(), 8u);
    EXPECT_EQ(numbers[1].size(), 5u);
    EXPECT_EQ(numbers[2], std::vector<std::string>{"LAG10"});
    // The summary uses the review's counts and only the file's base name.
    EXPECT_EQ(EntriesUpdatedText(review, kExamples + "demo-pameldinger-oppdatert.vhx"),
              "Oppdatert: 8 nye hunder, 5 nye påmeldinger, 1 nytt lag (demo-pameldinger-oppdatert.vhx)");
}

TEST_F(EntriesReviewTest, AppliedItIsTheMeetTheUpdateGivesAndTheMeetItselfIsUntouched) {
    OpenWith(FirstFile());
    // Serialized before the review, so any change the review made to meet would show as different
    // bytes.
    const std::vector<uint8_t> before = SerializeMeet(meet);
    auto newer = FirstFile();
    newer.push_back(DogFields("NO3", "AG-Liten-1", "8003", "Bamse"));
    newer.push_back(DogFields("NO2", "AG-H-Liten-1", "8002", "Pus"));
    newer.push_back(TeamFields("LAG02", "AG-LagL", "302", "Tordenskrall"));
    const EntriesReview review = Review(newer);
    EXPECT_EQ(SerializeMeet(meet), before);

    // A copy of meet updated directly in kUpdate mode is the reference that the review's updated
    // meet must match byte for byte.
    auto direct = std::make_unique<MeetState>(meet);
    ASSERT_EQ(ImportEntriesBytes(*direct, EntriesBytes(newer), EntriesMode::kUpdate), EntriesImport::kImported);
    auto reviewed = std::make_unique<MeetState>(review.updated);
    EXPECT_EQ(SerializeMeet(*reviewed), SerializeMeet(*direct));
    // NO3 is a new dog, NO2's Hopp Small 1 record is a new entry for a known dog, and LAG02 is a
    // new team. Records already in the meet give no rows.
    EXPECT_EQ(RowsOf(review), (std::vector<Row>{
                                  {EntriesChange::kNewDog, "NO3", {kAgilitySmall1}, "", "", ""},
                                  {EntriesChange::kNewEntry, "NO2", {kHoppSmall1}, "", "", ""},
                                  {EntriesChange::kNewTeam, "LAG02", {kTeamSmall}, "", "", ""},
                              }));
}

TEST_F(EntriesReviewTest, AnIdenticalFileGivesAnEmptyReview) {
    OpenWith(FirstFile());
    const EntriesReview review = Review(FirstFile());
    EXPECT_EQ(review.outcome, EntriesImport::kImported);
    EXPECT_TRUE(review.Empty());
    EXPECT_TRUE(review.rows.empty());
}

// What the update leaves alone is listed for the operator: the dog's data
// stays the meet's, and an entry the file lost stays entered.
TEST_F(EntriesReviewTest, AKnownDogWithAnotherHandlerAndSizeGivesTwoChangedRowsAndItsLostClassARow) {
    OpenWith(FirstFile());
    auto newer = FirstFile();
    // NO2's record now names AG-Mellom-1, and field 15 is set to another handler.
    newer[2] = With(DogFields("NO2", "AG-Mellom-1", "8002", "Pus"), 15, "Ola Hansen");
    const EntriesReview review = Review(newer);
    // Changed rows carry no classes and give the meet value, then the file value. Size goes from 0
    // to 1 with the class, and the Agility Small 1 entry the file no longer names becomes a
    // not-in-file row.
    EXPECT_EQ(RowsOf(review), (std::vector<Row>{
                                  {EntriesChange::kChanged, "NO2", {}, "handlerName", "Kari Nordmann", "Ola Hansen"},
                                  {EntriesChange::kChanged, "NO2", {}, "size", "0", "1"},
                                  {EntriesChange::kNotInFile, "NO2", {kAgilitySmall1}, "", "", ""},
                              }));
    EXPECT_EQ(review.newEntries, 0) << "the dog's Agility entry is taken";
    // equipages[1] is NO2, the second dog of the first file. Its handler and Agility class stay as
    // the meet had them.
    EXPECT_EQ(FieldText(review.updated.equipages[1].handlerName), "Kari Nordmann");
    EXPECT_EQ(review.updated.equipages[1].entries[kEntryAgility].classSlot, kAgilitySmall1);
    EXPECT_NE(review.updated.equipages[1].entries[kEntryAgility].classSlot, kAgilityMedium1);
}

TEST_F(EntriesReviewTest, EntriesAndTeamsTheFileNoLongerHoldsAreListedButKept) {
    OpenWith(FirstFile());
    // This file holds only NO1's Agility record.
    const EntriesReview review = Review({DogFields("NO1", "AG-Liten-1", "8001", "Tass")});
    EXPECT_EQ(RowsOf(review), (std::vector<Row>{
                                  {EntriesChange::kNotInFile, "NO1", {kHoppSmall1}, "", "", ""},
                                  {EntriesChange::kNotInFile, "NO2", {kAgilitySmall1}, "", "", ""},
                                  {EntriesChange::kNotInFile, "LAG01", {kTeamSmall}, "", "", ""},
                              }));
    // Nothing is removed: both dogs and the team remain.
    EXPECT_EQ(review.updated.equipageCount(), 2);
    EXPECT_EQ(review.updated.teamCount(), 1);
}

TEST_F(EntriesReviewTest, RecordsWithoutAMeetIdentifierAreCountedAsSkipped) {
    OpenWith(FirstFile());
    auto newer = FirstFile();
    // Field 1 is emptied, so the record has no meet identifier.
    newer.push_back(With(DogFields("NO7", "AG-Liten-1", "8007"), 1, ""));
    const EntriesReview review = Review(newer);
    EXPECT_EQ(review.skippedRecords, 1);
    EXPECT_TRUE(review.rows.empty());
    // Empty() is false although no row is listed, because a skipped record still counts.
    EXPECT_FALSE(review.Empty());
    EXPECT_EQ(EntriesUpdateCountsText(review), "0 nye hunder, 0 nye påmeldinger, 0 nye lag, 1 post hoppet over");
}

TEST_F(EntriesReviewTest, AFileOfAnotherMeetIsRefusedOnceAndReviewsNothing) {
    OpenWith(FirstFile());
    meet.info.currentRun = 1;
    const std::vector<uint8_t> before = SerializeMeet(meet);
    // The first and only record carries a different meet identifier in field 1.
    const EntriesReview review = Review({With(DogFields("NO9", "AG-Liten-1", "8009"), 1, "999 Annet stevne")});
    EXPECT_EQ(review.outcome, EntriesImport::kRefused);
    EXPECT_TRUE(review.rows.empty());
    // The file is refused with a single warning, and meet's bytes stay unchanged, currentRun
    // included.
    EXPECT_EQ(notifier.warnings, std::vector<std::string>{"Feil stevne ID"});
    EXPECT_EQ(SerializeMeet(meet), before);
}

// A record of another meet further on: the warning is given by the review,
// and what came before it is what applying gives, as the update does.
TEST_F(EntriesReviewTest, AForeignRecordFurtherOnWarnsOnceAndKeepsWhatCameBefore) {
    OpenWith(FirstFile());
    auto newer = FirstFile();
    newer.push_back(DogFields("NO3", "AG-Liten-1", "8003", "Bamse"));
    // The foreign record comes after records of this meet.
    newer.push_back(With(DogFields("NO4", "AG-Liten-1", "8004"), 1, "999 Annet stevne"));
    const EntriesReview review = Review(newer);
    EXPECT_EQ(review.outcome, EntriesImport::kRefused);
    // The warning here is the format one, not the meet-ID one given when the first record is
    // foreign.
    EXPECT_EQ(notifier.warnings, std::vector<std::string>{"Feil filformat"});
    ASSERT_EQ(review.rows.size(), 1u);
    // Only NO3, read before the foreign record, is listed; the first file's records give no rows.
    EXPECT_EQ(review.rows[0].number, "NO3");
}

// Every start position of the class holds one team after the update: the
// late team starts last instead of sharing the first position.
TEST_F(EntriesReviewTest, ALateTeamStartsLastInItsClass) {
    auto first = FirstFile();
    // LAG01 and LAG03 are opened together, so positions 0 and 1 of the class are already taken.
    first.push_back(TeamFields("LAG03", "AG-LagL", "303", "Vinden"));
    OpenWith(first);
    auto newer = first;
    newer.push_back(TeamFields("LAG02", "AG-LagL", "302", "Tordenskrall"));
    EntriesReview review = Review(newer);
    MeetState& updated = review.updated;
    ASSERT_EQ(updated.teamCount(), 3);
    // teams[2] is the appended LAG02. Its startOrder[0] is 2, after teams 0 and 1, and its
    // startOrder[1] stays 0.
    EXPECT_EQ(updated.teams[2].startOrder[0], 2);
    EXPECT_EQ(updated.teams[2].startOrder[1], 0);
    // Each of positions 0, 1 and 2 maps back to exactly one team index.
    EXPECT_EQ(TeamAtPosition(updated, kTeamSmall, 2), 2);
    EXPECT_EQ(TeamAtPosition(updated, kTeamSmall, 0), 0);
    EXPECT_EQ(TeamAtPosition(updated, kTeamSmall, 1), 1);
}

}  // namespace
}  // namespace kavalto::test
