// Imports that show what they change, with the demo meet of examples/: the
// entries update looked over on its own page before it is applied or
// dropped, and the other ring's results that never replace this ring's
// results without a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "exchange/entries_review.h"
#include "list_pages_fixture.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "rules/start_order.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

// The example files are found through the test data folder, two levels up in examples/: the demo
// entries file, its updated version and the other ring's results file.
const std::string kExamples = std::string(KAVALTO_TEST_DATA) + "/../../examples/";
const std::string kEntries = kExamples + "demo-pameldinger.vhx";
const std::string kNewerEntries = kExamples + "demo-pameldinger-oppdatert.vhx";
const std::string kRing2 = kExamples + "demo-ring2.agr";

// The file's 12 Hopp classes and the first-run results in them.
const std::string kRingRead = "Ring resultater lest: 12 klasser, 167 resultater (demo-ring2.agr)";

// Button ids pressed by the tests, and the class slot whose results ring 1 holds itself in
// RingImportConflicts.
constexpr int32_t kOpenEntries = 4054;
constexpr int32_t kUpdateEntries = 4055;
constexpr int32_t kOpenMeet = 4020;
constexpr int32_t kImportRing = 4024;
constexpr int32_t kApply = 4190;
constexpr int32_t kCancel = 4066;
constexpr int kHoppMedium1 = 4;

// Each test starts with the program open; the helpers read the notice, the journal, the autosave
// and the meet's bytes so that a test can compare them before and after an import.
class ImportsReview : public test::ListPagesHarness {
protected:
    void SetUp() override {
        ListPagesHarness::SetUp();
        OpenProgram();
    }

    // The notice is kept in Windows-1252 and is converted to UTF-8 here so that it compares with
    // the tests' literal strings.
    std::string Notice() const { return Cp1252ToUtf8(ui().notice); }
    std::string JournalText() const { return test::ReadFileText(JournalPath(DataFolder().string())); }
    // The journal's last line: its source and summary.
    std::pair<std::string, std::string> LastSummary() const {
        // A journal with no lines gives an empty pair, so the caller's comparison fails instead of
        // reading past the end; any other last line must have the field "summary".
        const JournalRead read = ReadJournal(JournalPath(DataFolder().string()));
        EXPECT_TRUE(read.ok) << read.error;
        if (read.lines.empty()) return {};
        EXPECT_EQ(read.lines.back().field, "summary");
        return {read.lines.back().source, read.lines.back().newValue};
    }
    std::string AutosaveBytes() const { return test::ReadFileText(Autosave()); }
    std::vector<uint8_t> MeetBytes() const { return SerializeMeet(meet()); }
    // The file is loaded onto an initial meet and serialized like MeetBytes, so a meet in memory
    // and a meet on disk compare byte for byte; a failed load reports the path.
    std::vector<uint8_t> FileMeetBytes(const std::string& path) const {
        MeetState m;
        SetInitialMeet(m);
        EXPECT_TRUE(LoadMeetFile(m, path)) << path;
        return SerializeMeet(m);
    }

    // The dialog's answer is queued before the click because the button opens the file dialog and
    // takes the next queued path.
    void Choose(int32_t button, const std::string& path) {
        platform.dialogAnswers.push_back(path);
        ClickButton(button);
    }
    // The reference meet: the first entries file imported by the command line, then the newer file
    // applied to it with --update. The path is returned even when a run fails; the failure is
    // recorded by EXPECT_EQ.
    std::string CliUpdatedMeet() {
        const std::string base = (root / "cli-base.ags").string();
        const std::string updated = (root / "cli-oppdatert.ags").string();
        EXPECT_EQ(test::RunCli({"import-entries", kEntries, "--out", base}).status, 0);
        const test::CliRun run = test::RunCli({"import-entries", kNewerEntries, "--update", base, "--out", updated});
        EXPECT_EQ(run.status, 0) << run.err;
        return updated;
    }
};

TEST_F(ImportsReview, TheDemoUpdateIsShownWithItsCountsAndRowsAndBrukAppliesIt) {
    Choose(kOpenEntries, kEntries);
    EXPECT_EQ(Notice(), "Påmeldinger lest: 150 ekvipasjer, 306 påmeldinger, 9 lag (demo-pameldinger.vhx)");
    // The first import writes a journal summary whose source is "entries import" and whose text
    // equals the notice.
    EXPECT_EQ(LastSummary(), std::make_pair(std::string("entries import"), Notice()));

    // The update stops on the review page with its counts. The 14 rows are 8 dogs + 5 entries + 1
    // team. Until Bruk, the equipage count stays at 150 and the navigation tabs are disabled.
    Choose(kUpdateEntries, kNewerEntries);
    ASSERT_EQ(view()->page(), kPageEntriesReview);
    ASSERT_NE(links().entriesReview, nullptr);
    EXPECT_EQ(links().entriesReview->newDogs, 8);
    EXPECT_EQ(links().entriesReview->newEntries, 5);
    EXPECT_EQ(links().entriesReview->newTeams, 1);
    EXPECT_EQ(meet().equipageCount(), 150) << "nothing is applied before Bruk";
    EXPECT_FALSE(NavigationEnabled());
    ASSERT_EQ(panel().rows, 14);
    std::vector<std::string> kinds = Column(0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "+ ny hund"), 8);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "+ ny klasse"), 5);
    // The single team row is the last one, at index 13. Its class column is the long name of class
    // slot 26.
    const int32_t team = RowWith(0, "+ nytt lag");
    ASSERT_EQ(team, 13);
    EXPECT_EQ(Cell(team, 1), "LAG10");
    EXPECT_EQ(Cell(team, 2), Cp1252ToUtf8(FieldText(meet().classLongName[26])));
    EXPECT_NE(Cell(0, 2), "") << "a new dog's classes";

    // Bruk applies the update, goes back to the meet page and drops the review link. The autosave
    // must then match the command line's update on every dump.
    ClickButton(kApply);
    EXPECT_EQ(view()->page(), kPageMeet);
    EXPECT_TRUE(NavigationEnabled());
    EXPECT_EQ(links().entriesReview, nullptr);
    EXPECT_EQ(Notice(), "Oppdatert: 8 nye hunder, 5 nye påmeldinger, 1 nytt lag (demo-pameldinger-oppdatert.vhx)");
    EXPECT_EQ(LastSummary(), std::make_pair(std::string("entries update"), Notice()));
    const std::string expected = CliUpdatedMeet();
    for (const char* dump : {"info", "equipages", "entries", "teams", "classes"}) {
        SCOPED_TRACE(dump);
        EXPECT_EQ(test::RunCli({dump, Autosave().string()}).out, test::RunCli({dump, expected}).out)
            << "the meet the command line's update gives";
    }

    // Every team of Lag Large has a start position of its own.
    std::vector<int32_t> order;
    // The teams at the first five start positions of class 26 are sorted; with no two equal and
    // none negative, no team shares a position and every position holds one.
    for (int32_t position = 0; position < 5; ++position) order.push_back(TeamAtPosition(meet(), 26, position));
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
    EXPECT_GE(order.front(), 0);
}

TEST_F(ImportsReview, AvbrytAndEscChangeNeitherTheMeetNorTheAutosave) {
    Choose(kOpenEntries, kEntries);
    const std::vector<uint8_t> meetBefore = MeetBytes();
    const std::string autosaveBefore = AutosaveBytes();
    const std::string journalBefore = JournalText();
    // The same review is dropped twice, once by Avbryt and once by Esc. After each, the meet's
    // bytes, the autosave and the journal equal their state after the first import.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Avbryt");
        Choose(kUpdateEntries, kNewerEntries);
        ASSERT_EQ(view()->page(), kPageEntriesReview);
        if (escape) {
            PressKey(Qt::Key_Escape);
        } else {
            ClickButton(kCancel);
        }
        EXPECT_EQ(view()->page(), kPageMeet);
        EXPECT_EQ(links().entriesReview, nullptr);
        EXPECT_EQ(MeetBytes(), meetBefore);
        EXPECT_EQ(AutosaveBytes(), autosaveBefore);
        EXPECT_EQ(JournalText(), journalBefore);
    }
}

TEST_F(ImportsReview, TheSameFileAgainOrAnotherMeetsFileOpensNoReview) {
    Choose(kOpenEntries, kEntries);
    const std::vector<uint8_t> before = MeetBytes();
    // An update that reads the same file finds nothing new: no review page, only a notice.
    Choose(kUpdateEntries, kEntries);
    EXPECT_EQ(view()->page(), kPageMeet);
    EXPECT_EQ(Notice(), "Ingenting nytt i filen, stevnet er uendret (demo-pameldinger.vhx)");

    const fs::path other = root / "annet.vhx";
    std::string text = test::ReadFileText(kEntries);
    // The four characters after the first newline are overwritten with 9999, which changes the
    // first record's meet identifier; the update is then refused with exactly one warning, and the
    // meet's bytes are kept.
    text.replace(text.find('\n') + 1, 4, "9999");  // the first record's meet identifier
    std::ofstream(other, std::ios::binary) << text;
    Choose(kUpdateEntries, other.string());
    EXPECT_EQ(view()->page(), kPageMeet);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"Feil stevne ID"});
    EXPECT_EQ(MeetBytes(), before);
}

// Ring 1 ran Hopp Medium 1 itself; the other ring's file holds it too.
class RingImportConflicts : public ImportsReview {
protected:
    // Ring 1's meet is the command line's updated meet with Hopp Medium 1 run here: a course of
    // 180 and a standard time of 4500 in run 0, and results 4000, 4001 and 4002 at start positions
    // 0 to 2. The meet is saved and then opened on the meet page.
    void SetUp() override {
        ImportsReview::SetUp();
        const std::string base = (root / "ring1.ags").string();
        MeetState m;
        SetInitialMeet(m);
        ASSERT_TRUE(LoadMeetFile(m, CliUpdatedMeet()));
        ClassRecord& hopp = m.classes[kHoppMedium1];
        hopp.courseLength[0] = 180;
        hopp.standardTime[0] = 4500;
        for (int32_t position = 0; position < 3; ++position) {
            test::SetRun(m, EquipageAtPosition(m, kHoppMedium1, position), kHoppMedium1, 0, 4000 + position);
        }
        ASSERT_TRUE(SaveMeetFile(m, base));
        Choose(kOpenMeet, base);
        ringMeet = base;
    }
    // The saved ring-1 file, which the command line's ring-import uses as its base.
    std::string ringMeet;
};

TEST_F(RingImportConflicts, NeiChangesNothingAndJaTakesTheFilesResults) {
    const std::vector<uint8_t> meetBefore = MeetBytes();
    const std::string autosaveBefore = AutosaveBytes();
    const std::string journalBefore = JournalText();
    // No answer is queued for this default-No question, so the import is declined. The question
    // names the class with its 3 replaced results and this ring's "180 m, 45.00 s", where 4500 is
    // shown as 45.00. The meet, the autosave and the journal stay unchanged.
    Choose(kImportRing, kRing2);
    ASSERT_EQ(platform.defaultNoQuestions.size(), 1u);
    const std::string& question = platform.defaultNoQuestions[0];
    EXPECT_NE(question.find(Cp1252ToUtf8(FieldText(meet().classLongName[kHoppMedium1])) + ": 3 resultater erstattes"),
              std::string::npos)
        << question;
    EXPECT_NE(question.find("her: 180 m, 45.00 s"), std::string::npos) << question;
    EXPECT_EQ(MeetBytes(), meetBefore);
    EXPECT_EQ(AutosaveBytes(), autosaveBefore);
    EXPECT_EQ(JournalText(), journalBefore);
    EXPECT_EQ(Notice(), "Ring resultater ikke importert, stevnet er uendret (demo-ring2.agr)");

    // With a yes queued, the second import asks again (count 2) and takes the file's results. The
    // meet and the autosave then equal the command line's ring-import of the same base.
    platform.answers.push_back(true);
    Choose(kImportRing, kRing2);
    EXPECT_EQ(platform.defaultNoQuestions.size(), 2u);
    const std::string expected = (root / "cli-ringer.ags").string();
    ASSERT_EQ(test::RunCli({"ring-import", ringMeet, kRing2, "--out", expected}).status, 0);
    EXPECT_EQ(MeetBytes(), FileMeetBytes(expected)) << "the file's results, as the command line imports them";
    EXPECT_EQ(SerializeMeet(AutosavedMeet()), FileMeetBytes(expected));
    EXPECT_EQ(Notice(), kRingRead);
    EXPECT_EQ(LastSummary(), std::make_pair(std::string("ring import"), kRingRead));
}

// With no ring-1 results in the class, the import asks nothing and fills the class's standard time
// from the file.
TEST_F(ImportsReview, ARingImportWithoutConflictsAsksNothing) {
    Choose(kOpenMeet, CliUpdatedMeet());
    Choose(kImportRing, kRing2);
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_NE(meet().classes[kHoppMedium1].standardTime[0], 0);
    EXPECT_EQ(Notice(), kRingRead);
    EXPECT_EQ(SerializeMeet(AutosavedMeet()), MeetBytes());
}

}  // namespace
}  // namespace kavalto
