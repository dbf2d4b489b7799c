// What a ring results file would replace here: results recorded on this
// computer and the course data of classes with results.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/cp1252.h"
#include "exchange/file_confirmations.h"
#include "exchange/ring_results.h"
#include "exchange/ring_review.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"

namespace kavalto::test {
namespace {

// Slots of the two classes. The other ring's file carries only Hopp Large 1.
constexpr int kHoppLarge1 = 8;
constexpr int kAgilityLarge1 = 20;

// Sets run 0's course: length in metres and standard time in hundredths of a second, so 3400
// appears as "34.00" in a conflict.
void SetCourse(MeetState& meet, int slot, int length, int standardTime, const char* judge) {
    ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
    c.courseLength[0] = length;
    c.standardTime[0] = standardTime;
    CopyText(c.judge, judge);
}

// The meet file both rings start from: three dogs in Hopp Large 1, one in
// Agility Large 1.
void MakeSharedMeet(MeetState& meet) {
    MakeFreshMeet(meet);
    CopyText(meet.info.meetId, "55 Ringstevnet");
    // Equipages 0, 1 and 2 in Hopp Large 1, numbered 8001 to 8003.
    for (int i = 0; i < 3; ++i) Enter(meet, AddEquipage(meet, "Hund " + std::to_string(i), 2), kHoppLarge1, 0, 8001 + i);
    // Equipage 3 in Agility Large 1, a class the file leaves alone.
    Enter(meet, AddEquipage(meet, "Hund 3", 2), kAgilityLarge1, 0, 8004);
}

// The other ring ran Hopp Large 1.
std::vector<uint8_t> OtherRingsFile() {
    auto other = std::make_unique<MeetState>();
    MakeSharedMeet(*other);
    SetCourse(*other, kHoppLarge1, 175, 3400, "Dommer B");
    // The file's results are: equipage 0 at 31.50 s with 1 fault, equipage 1 at 33.00 s clean, and
    // equipage 2 disqualified.
    SetRun(*other, 0, kHoppLarge1, 0, 3150, 1);
    SetRun(*other, 1, kHoppLarge1, 0, 3300);
    SetRun(*other, 2, kHoppLarge1, 0, 0, 0, 0, 1);
    return RingResultsBytes(*other);
}

// class slot, equipage (-1: the class record), field, value here, value in the file
using Conflict = std::tuple<int32_t, int32_t, std::string, std::string, std::string>;

// Turns each conflict into a tuple in the Conflict alias's order, keeping the original order, so a
// whole list compares in one EXPECT_EQ.
std::vector<Conflict> ConflictsOf(const RingReview& review) {
    std::vector<Conflict> conflicts;
    for (const RingConflict& c : review.conflicts) {
        conflicts.emplace_back(c.classSlot, c.equipage, c.field, c.meetValue, c.fileValue);
    }
    return conflicts;
}

class RingReviewTest : public ::testing::Test {
protected:
    std::unique_ptr<MeetState> owned = std::make_unique<MeetState>();
    // meet refers into owned. owned is declared first, so it exists before the reference binds.
    MeetState& meet = *owned;
    RecordingNotifier notifier;
    // The other ring's bytes are built once per test and shared by every case.
    const std::vector<uint8_t> file = OtherRingsFile();

    void SetUp() override {
        MakeSharedMeet(meet);
        meet.notifier = &notifier;
    }
};

TEST_F(RingReviewTest, OnlyResultsAndCourseDataRecordedHereThatTheFileChangesAreConflicts) {
    const struct {
        const char* what;
        std::function<void(MeetState&)> recordHere;
        std::vector<Conflict> conflicts;
    } cases[] = {
        {"nothing recorded here", [](MeetState&) {}, {}},
        {"the same results and course recorded here",
         [](MeetState& m) {
             // Values identical to the file's are no conflict, and equipage 1 having no result
             // here is none either.
             SetCourse(m, kHoppLarge1, 175, 3400, "Dommer B");
             SetRun(m, 0, kHoppLarge1, 0, 3150, 1);
             SetRun(m, 2, kHoppLarge1, 0, 0, 0, 0, 1);
         },
         {}},
        {"another time and faults",
         [](MeetState& m) {
             SetCourse(m, kHoppLarge1, 175, 3400, "Dommer B");
             // The course matches the file, so only equipage 1's run conflicts: 32.99 against
             // 33.00, and 2 faults against 0.
             SetRun(m, 1, kHoppLarge1, 0, 3299, 2);
         },
         {{kHoppLarge1, 1, "time", "32.99", "33.00"}, {kHoppLarge1, 1, "faults", "2", "0"}}},
        {"not present here, a time in the file",
         [](MeetState& m) {
             SetCourse(m, kHoppLarge1, 175, 3400, "Dommer B");
             // Not present here against a time in the file. Time, faults and the flag all differ,
             // listed in that order.
             SetRun(m, 0, kHoppLarge1, 0, 0, 0, 0, 0, 1);
         },
         {{kHoppLarge1, 0, "time", "0.00", "31.50"},
          {kHoppLarge1, 0, "faults", "0", "1"},
          {kHoppLarge1, 0, "notPresent", "1", "0"}}},
        {"another course where a result is recorded",
         [](MeetState& m) {
             // equipage 2's result, equal to the file's, makes the course count, and its conflicts
             // carry equipage -1. Without any result here, the same course change raises nothing.
             SetCourse(m, kHoppLarge1, 180, 4500, "Dommer A");
             SetRun(m, 2, kHoppLarge1, 0, 0, 0, 0, 1);
         },
         {{kHoppLarge1, -1, "courseLength", "180", "175"},
          {kHoppLarge1, -1, "standardTime", "45.00", "34.00"},
          {kHoppLarge1, -1, "judge", "Dommer A", "Dommer B"}}},
        {"another course and no result here", [](MeetState& m) { SetCourse(m, kHoppLarge1, 180, 4500, "Dommer A"); },
         {}},
        {"a result here in a class the file leaves alone",
         [](MeetState& m) {
             // Agility Large 1 is not in the file, so a course and a result recorded there raise
             // nothing.
             SetCourse(m, kAgilityLarge1, 190, 4000, "Dommer C");
             SetRun(m, 3, kAgilityLarge1, 0, 4100);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto here = std::make_unique<MeetState>();
        MakeSharedMeet(*here);
        c.recordHere(*here);
        // Taken before ReviewRingImport, to show it writes nothing into the meet.
        const std::vector<uint8_t> before = SerializeMeet(*here);
        const RingReview review = ReviewRingImport(*here, file);
        ASSERT_TRUE(review.readable);
        EXPECT_EQ(ConflictsOf(review), c.conflicts);
        EXPECT_EQ(SerializeMeet(*here), before) << "the review changes nothing";

        // A copy imported directly must match review.imported byte for byte, so applying a
        // reviewed import equals importing.
        auto direct = std::make_unique<MeetState>(*here);
        ASSERT_TRUE(ImportRingResultsBytes(*direct, file));
        auto imported = std::make_unique<MeetState>(review.imported);
        EXPECT_EQ(SerializeMeet(*imported), SerializeMeet(*direct)) << "applied, it is the import";
    }
}

TEST_F(RingReviewTest, TheQuestionNamesEachClassItsReplacedResultsAndBothCourses) {
    SetCourse(meet, kHoppLarge1, 180, 4500, "Dommer A");
    // Three results here, all replaced by the file, and a course that differs in all three fields.
    SetRun(meet, 0, kHoppLarge1, 0, 3000);
    SetRun(meet, 1, kHoppLarge1, 0, 3100);
    SetRun(meet, 2, kHoppLarge1, 0, 3200);
    const RingReview review = ReviewRingImport(meet, file);
    // ByClass groups the conflicts per class: one class, three results replaced, course changed.
    const std::vector<RingClassConflicts> classes = review.ByClass(meet);
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].classSlot, kHoppLarge1);
    EXPECT_EQ(classes[0].resultsReplaced, 3);
    EXPECT_TRUE(classes[0].courseChanged);

    const std::string question = RingConflictQuestion(meet, review);
    // Class names are stored in CP1252 and the question is UTF-8, so the name is converted before
    // searching.
    const std::string name = Cp1252ToUtf8(FieldText(meet.classLongName[kHoppLarge1]));
    EXPECT_NE(question.find(name + ": 3 resultater erstattes"), std::string::npos) << question;
    EXPECT_NE(question.find("her: 180 m, 45.00 s, dommer Dommer A"), std::string::npos) << question;
    EXPECT_NE(question.find("i filen: 175 m, 34.00 s, dommer Dommer B"), std::string::npos) << question;
    EXPECT_TRUE(question.ends_with("Importere likevel?")) << question;
}

TEST_F(RingReviewTest, AFileOfAnotherMeetIsRefusedOnceWithTheImportsMessage) {
    CopyText(meet.info.meetId, "56 Annet stevne");
    // A different id makes the file unreadable, with the wrong-id message given only once.
    const RingReview review = ReviewRingImport(meet, file);
    EXPECT_FALSE(review.readable);
    EXPECT_EQ(notifier.warnings, std::vector<std::string>{"Feil Stevne ID"});
}

TEST_F(RingReviewTest, TheConfirmationCountsTheFilesClassesAndResults) {
    const RingReview review = ReviewRingImport(meet, file);
    // One class and three results are counted from the file, and only the file name is shown.
    EXPECT_EQ(RingImportedText(review, "/tmp/ring2.agr"), "Ring resultater lest: 1 klasse, 3 resultater (ring2.agr)");
}

}  // namespace
}  // namespace kavalto::test
