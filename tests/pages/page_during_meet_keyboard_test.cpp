// A whole class recorded from the keyboard alone, as the secretariat does
// it: Enter opens the first starter's time, then for each starter the time
// typed, faults and refusals by F and V, "Disk" by D, "Ikke Møtt" by I, and
// Enter. The command line's results list of the autosave must equal the
// list of the same results put into the meet directly, and the journal,
// one line per change, must rebuild the autosave's results from the meet
// as it was before the class.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "meet/journal.h"
#include "meet/meet_file.h"
#include "rules/journal_apply.h"
#include "page_harness.h"
#include "rules/start_order.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

constexpr int kAgilityLarge1 = 20;
constexpr int kStarters = 40;

struct Result {
    int32_t time;
    int faults;
    int refusals;
    bool disqualified;
    bool notPresent;
};

// Clean runs, faults and refusals, over the standard and the maximum time,
// a few disqualified and a few absent.
Result ResultOf(int i) {
    Result r{};
    r.notPresent = i % 11 == 7;
    if (r.notPresent) return r;
    r.time = 3000 + (i * 137) % 2500;
    if (i % 9 == 4) r.time = 8000 + i;  // over the maximum time
    r.faults = i % 3;
    r.refusals = i % 4 == 1 ? 1 : i % 10 == 6 ? 2 : 0;
    r.disqualified = i % 13 == 5;
    return r;
}

// Equipage i carries start number 140 - i, so the start order runs
// against the table order.
void MakeClass(MeetState& meet) {
    meet.info.meetForm = 1;
    meet.info.singleRun = 1;
    meet.info.currentRun = 0;
    ClassRecord& c = meet.classes[kAgilityLarge1];
    c.courseLength[0] = 170;
    c.standardTime[0] = 4000;
    c.maxTimeOn = 1;
    c.maxTimePercent = 150;
    c.maxTime[0] = 6000;
    for (int i = 0; i < kStarters; ++i) {
        const int e = test::AddEquipage(meet, "Hund " + std::to_string(i), 2);
        test::Enter(meet, e, kAgilityLarge1, 0, 140 - i);
    }
    OrderAllClasses(meet);
}

class KeyboardOnly : public test::PageHarness {};

TEST_F(KeyboardOnly, AClassOfFortyRecordedByKeysGivesTheExpectedResultsList) {
    OpenProgram();
    MakeClass(meet());
    ShowPage(kPageDuringMeet);
    ASSERT_EQ(meet().currentClass, kAgilityLarge1);

    PressKey(Qt::Key_Return);
    for (int position = 0; position < kStarters; ++position) {
        const int e = kStarters - 1 - position;
        SCOPED_TRACE(testing::Message() << "position " << position << ", equipage " << e);
        ASSERT_EQ(meet().currentEquipage, e);
        ASSERT_EQ(EditingField(widgets()), 350) << "Tid is open";
        // The list keeps the current starter in sight, selected.
        view()->repaint();
        const ListPanel& panel = view()->listPanel();
        ASSERT_GE(panel.selectedRow, 0);
        EXPECT_EQ(meet().resultList.rows[static_cast<size_t>(panel.selectedRow)].equipage, e);
        const Result r = ResultOf(e);
        if (r.notPresent) {
            TypeText("i");
        } else {
            char time[16];
            std::snprintf(time, sizeof time, "%d.%02d", r.time / 100, r.time % 100);
            TypeText(time);
            TypeText(std::string(static_cast<size_t>(r.faults), 'F'));
            TypeText(std::string(static_cast<size_t>(r.refusals), 'v'));
            if (r.disqualified) TypeText("D");
        }
        PressKey(Qt::Key_Return);
    }
    EXPECT_EQ(meet().currentEquipage, 0) << "the last starter stays";

    // The same results put into a meet of its own.
    auto expected = std::make_unique<MeetState>();
    test::MakeFreshMeet(*expected);
    MakeClass(*expected);
    for (int e = 0; e < kStarters; ++e) {
        const Result r = ResultOf(e);
        test::SetRun(*expected, e, kAgilityLarge1, 0, r.time, r.faults, r.refusals, r.disqualified, r.notPresent);
    }
    const std::filesystem::path expectedFile = root / "forventet.ags";
    ASSERT_TRUE(SaveMeetFile(*expected, expectedFile.string()));

    const test::CliRun wanted = test::RunCli({"results", expectedFile.string(), "--class", "20"});
    const test::CliRun got = test::RunCli({"results", Autosave().string(), "--class", "20"});
    ASSERT_EQ(wanted.status, 0) << wanted.err;
    ASSERT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(test::Lines(got.out).size(), static_cast<size_t>(kStarters + 1));
    EXPECT_EQ(got.out, wanted.out);

    // One line per change: the time, each F, each V, D, I.
    size_t changes = 0;
    for (int e = 0; e < kStarters; ++e) {
        const Result r = ResultOf(e);
        changes += r.notPresent ? 1 : 1 + static_cast<size_t>(r.faults + r.refusals) + (r.disqualified ? 1 : 0);
    }
    const JournalRead journal = ReadJournal(JournalPath(app->dataFolder));
    ASSERT_TRUE(journal.ok) << journal.error;
    EXPECT_EQ(journal.lines.size(), changes);

    auto rebuilt = std::make_unique<MeetState>();
    test::MakeFreshMeet(*rebuilt);
    MakeClass(*rebuilt);
    for (const JournalLine& line : journal.lines) EXPECT_TRUE(ApplyJournalLine(*rebuilt, line)) << line.field;
    const MeetState saved = AutosavedMeet();
    for (int e = 0; e < kStarters; ++e) {
        SCOPED_TRACE(e);
        const RunResult& want = saved.equipages[static_cast<size_t>(e)].entries[kEntryAgility].run[0];
        const RunResult& back = rebuilt->equipages[static_cast<size_t>(e)].entries[kEntryAgility].run[0];
        EXPECT_EQ(back.time, want.time);
        EXPECT_EQ(back.faults, want.faults);
        EXPECT_EQ(back.refusals, want.refusals);
        EXPECT_EQ(back.disqualified != 0, want.disqualified != 0);
        EXPECT_EQ(back.notPresent != 0, want.notPresent != 0);
    }
}

}  // namespace
}  // namespace kavalto
