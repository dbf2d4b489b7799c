// The after-the-meet page with real mouse events: its buttons by meet form
// and runs, the statistics table of the chosen run against kavalto-cli
// stats, the three saves against the command line's files, the printed
// statistics in their own run, and the way to the e-mail page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "pages/statistics_table.h"
#include "rules/hundredths.h"
#include "support/cli_runner.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

constexpr int kHoppSmall1 = 0;
constexpr int kHoppSmall2 = 1;
constexpr int kAgilitySmall1 = 12;
constexpr int kTeamSmall = 24;

constexpr int32_t kQualification = 4182;
constexpr int32_t kFinal = 4183;
constexpr int32_t kStatistics = 4082;
constexpr int32_t kMail = 4080;
constexpr int32_t kSaveClub = 4023;
constexpr int32_t kSaveMeet = 4021;
constexpr int32_t kSaveRing = 4022;

// A double club meet. First run: Hopp Small 1 with a clean run, a run with
// faults, a disqualified and an absent dog; Hopp Small 2 without entrants;
// Agility Small 1 with two; a team of three. The final: Hopp Small 1 with
// two of them, and the team.
void MakeAfterMeet(MeetState& meet) {
    meet.info.meetForm = 1;
    meet.info.singleRun = 0;
    meet.info.currentRun = 0;
    CopyText(meet.info.meetId, "4711");
    CopyText(meet.info.meetName, Utf8ToCp1252("Høststevnet"));
    for (const int slot : {kHoppSmall1, kAgilitySmall1, kTeamSmall}) {
        ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
        c.courseLength[0] = 150;
        c.courseLength[1] = 170;
        c.standardTime[0] = 5000;
        c.standardTime[1] = 5000;
    }
    const char* names[] = {"Bjørn", "Tass", "Luna", "Fido"};
    for (int i = 0; i < 4; ++i) test::Enter(meet, test::AddEquipage(meet, names[i]), kHoppSmall1, 0, 8001 + i);
    test::SetRun(meet, 0, kHoppSmall1, 0, 3000);
    test::SetRun(meet, 1, kHoppSmall1, 0, 3300, 1);
    test::SetRun(meet, 2, kHoppSmall1, 0, 0, 0, 0, 1);
    test::SetRun(meet, 3, kHoppSmall1, 0, 0, 0, 0, 0, 1);
    meet.classes[kHoppSmall2].inRun[0] = 1;
    test::Enter(meet, 0, kAgilitySmall1, 0, 8101);
    test::Enter(meet, 2, kAgilitySmall1, 0, 8103);
    test::SetRun(meet, 0, kAgilitySmall1, 0, 4000);
    test::SetRun(meet, 2, kAgilitySmall1, 0, 4400, 0, 1);
    test::AddTeam(meet, "Lynet", kTeamSmall, 0, 1, 2);
    for (int i = 0; i < 3; ++i) test::SetRun(meet, i, kTeamSmall, 0, 3100 + 100 * i);
    meet.teams[0].startNo = 9001;

    test::Enter(meet, 0, kHoppSmall1, 1);
    test::Enter(meet, 1, kHoppSmall1, 1);
    test::SetRun(meet, 0, kHoppSmall1, 1, 3200);
    test::SetRun(meet, 1, kHoppSmall1, 1, 3600, 2);
    meet.teams[0].inRun[1] = 1;
    meet.classes[kTeamSmall].inRun[1] = 1;
}

// The table in the command line's format (cli.md, stats).
std::string AsCliStats(MeetState& meet, int run) {
    const StatisticsTable table = BuildStatisticsTable(meet, run);
    const auto row = [](const std::string& slot, const std::string& name, const StatisticsLine& line) {
        return slot + "\t" + name + "\t" + std::to_string(line.entered) + "\t" + std::to_string(line.started) + "\t" +
               std::to_string(line.faultFree) + "\t" + std::to_string(line.eliminated) + "\t" +
               FormatHundredths(line.averageSpeed) + "\n";
    };
    std::string out = "slot\tname\tentered\tstarted\tfaultFree\teliminated\taverageSpeed\n";
    for (const StatisticsLine& line : table.classes) {
        out += row(std::to_string(line.slot), Cp1252ToUtf8(FieldText(meet.classLongName[line.slot])), line);
    }
    return out + row("total", "Totalt", table.total);
}

class AfterMeetPage : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
        MakeAfterMeet(meet());
        ShowPage(kPageAfterMeet);
    }

    // The rows of the table on the screen, counted by the silver line under each.
    int DrawnRows() const {
        const GridMetrics& g = ui().grid;
        const int32_t s = g.normalFontSize - 3;
        const int32_t x = g.columnX[35] + 50;
        int rows = 0;
        while (rows < 30 && PixelAt(Screen(), x, g.rowY[3] + 2 * s + rows * (s + 10) + s + 5) == Colour{192, 192, 192}) {
            ++rows;
        }
        return rows;
    }
    bool Has(int32_t id) const { return FindButton(bar(), id) >= 0; }

    std::string SavedMeet(const char* name) {
        const fs::path path = root / name;
        EXPECT_TRUE(SaveMeetFile(meet(), path.string()));
        return path.string();
    }
};

TEST_F(AfterMeetPage, TheButtonsFollowTheMeetFormAndTheRuns) {
    const struct {
        uint8_t meetForm;
        uint8_t singleRun;
        bool runs;
        bool club;
    } cases[] = {{1, 0, true, true}, {0, 0, true, false}, {1, 1, false, true}, {0, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.meetForm} << int{c.singleRun});
        meet().info.meetForm = c.meetForm;
        meet().info.singleRun = c.singleRun;
        ShowPage(kPageAfterMeet);
        EXPECT_EQ(Has(kQualification), c.runs);
        EXPECT_EQ(Has(kFinal), c.runs);
        EXPECT_EQ(Has(kSaveClub), c.club);
        for (const int32_t id : {kStatistics, kMail, kSaveMeet, kSaveRing}) EXPECT_TRUE(Has(id)) << id;
        EXPECT_TRUE(IsPressed(bar(), 4007));
        EXPECT_EQ(ItemIndex(341), 0);
    }
}

// The rows drawn are those of the chosen run; the meet's own run stays.
TEST_F(AfterMeetPage, TheTableShowsTheChosenRunAndEqualsTheCommandLinesStatistics) {
    EXPECT_TRUE(IsPressed(bar(), kQualification));
    EXPECT_EQ(DrawnRows(), 4);
    ClickButton(kFinal);
    EXPECT_EQ(DrawnRows(), 2);
    EXPECT_EQ(meet().info.currentRun, 0);
    ClickButton(kQualification);
    EXPECT_EQ(DrawnRows(), 4);

    const std::string path = SavedMeet("stevne.ags");
    for (const int run : {0, 1}) {
        SCOPED_TRACE(run);
        const test::CliRun cli = test::RunCli({"stats", path, "--run", std::to_string(run)});
        ASSERT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(AsCliStats(meet(), run), cli.out);
    }
    EXPECT_EQ(meet().info.currentRun, 0);
}

TEST_F(AfterMeetPage, AMeetWithoutEntrantsShowsOnlyTheHeadings) {
    meet().equipages.clear();
    meet().teams.clear();
    ShowPage(kPageAfterMeet);
    EXPECT_EQ(DrawnRows(), 0);
}

// The page's run survives a look-up and the preview; any other arrival
// starts again from the meet's current run.
TEST_F(AfterMeetPage, TheChosenRunIsKeptOnlyOnReturnFromTheListOrThePreview) {
    const struct {
        int32_t via;
        bool kept;
    } cases[] = {{kPageParticipants, true}, {kPagePrintList, true}, {kPageDuringMeet, false}, {kPageMail, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.via);
        ClickButton(kFinal);
        view()->SetPage(c.via);
        view()->SetPage(kPageAfterMeet);
        Settle();
        EXPECT_EQ(IsPressed(bar(), kFinal), c.kept);
        EXPECT_EQ(IsPressed(bar(), kQualification), !c.kept);
        EXPECT_EQ(DrawnRows(), c.kept ? 2 : 4);
    }
    // At a one-run meet it is always the first run.
    meet().info.singleRun = 1;
    meet().info.currentRun = 1;
    ShowPage(kPageAfterMeet);
    EXPECT_EQ(DrawnRows(), 4);
}

// The sheet is asked for in the page's run, carries it into the print
// list, and the meet's current run is as before.
TEST_F(AfterMeetPage, StatistikkPrintsThePagesRun) {
    const struct {
        int32_t button;
        int32_t run;
    } cases[] = {{kFinal, 1}, {kQualification, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ShowPage(kPageAfterMeet);
        ClickButton(c.button);
        ClickButton(kStatistics);
        EXPECT_EQ(view()->page(), kPagePrintList);
        const PrintRequest& request = app->printRequest;
        EXPECT_EQ(request.kind, kPrintStatistics);
        ASSERT_EQ(request.count(), 1);
        EXPECT_EQ(request.items[0].type, kFormStatistics);
        EXPECT_EQ(request.items[0].second, c.run);
        EXPECT_EQ(meet().info.currentRun, 0);
        // The print list closes the page tabs; "Avslutt" leads back.
        ClickButton(4067);
        EXPECT_EQ(view()->page(), kPageAfterMeet);
    }
}

TEST_F(AfterMeetPage, ARunWithoutClassesPrintsNothingAndStaysOnThePage) {
    for (ClassRecord& c : meet().classes) c.inRun[1] = 0;
    ClickButton(kFinal);
    EXPECT_EQ(DrawnRows(), 0);
    ClickButton(kStatistics);
    EXPECT_EQ(view()->page(), kPageAfterMeet);
    EXPECT_EQ(app->printRequest.count(), 0);
    EXPECT_EQ(meet().info.currentRun, 0);
}

TEST_F(AfterMeetPage, SendResultaterOpensTheMailPage) {
    ClickButton(kMail);
    EXPECT_EQ(view()->page(), kPageMail);
}

// Each save asks for its kind of file, adds the extension, remembers the
// path, and writes what the command line writes from the saved meet.
TEST_F(AfterMeetPage, TheSavesWriteTheCommandLinesFiles) {
    const fs::path folder = root / "ut";
    fs::create_directories(folder);
    EXPECT_EQ(app->prefs.outputPath, platform.documentsFolder);

    platform.dialogAnswers.push_back((folder / "stevnet").string());
    ClickButton(kSaveMeet);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].type, test::ScriptedPlatform::Dialog::Type::kSave);
    EXPECT_EQ(platform.dialogs[0].kind, FileKind::kMeet);
    EXPECT_EQ(platform.dialogs[0].startFolder, platform.documentsFolder);
    const fs::path meetFile = folder / "stevnet.ags";
    ASSERT_TRUE(fs::exists(meetFile));
    const std::vector<uint8_t> bytes = SerializeMeet(meet());
    EXPECT_EQ(test::ReadFileText(meetFile), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(app->prefs.outputPath, meetFile.string());

    const struct {
        int32_t button;
        const char* typed;
        const char* command;
    } cases[] = {{kSaveRing, "ring", "ring-save"}, {kSaveClub, "klubb.txt", "export-club"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const fs::path typed = folder / c.typed;
        const fs::path written = typed.has_extension() ? typed : fs::path(typed.string() + ".agr");
        platform.dialogAnswers.push_back(typed.string());
        ClickButton(c.button);
        EXPECT_EQ(platform.dialogs.back().kind, FileKind::kResults);
        EXPECT_EQ(platform.dialogs.back().startFolder, folder.string());
        ASSERT_TRUE(fs::exists(written));
        EXPECT_EQ(app->prefs.outputPath, written.string());

        const fs::path expected = root / (std::string("cli-") + c.command);
        const test::CliRun cli = test::RunCli({c.command, meetFile.string(), expected.string()});
        ASSERT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(test::ReadFileText(written), test::ReadFileText(expected));
    }
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(AfterMeetPage, ACancelledSaveWritesNothing) {
    for (const int32_t button : {kSaveMeet, kSaveRing, kSaveClub}) {
        SCOPED_TRACE(button);
        const std::string remembered = app->prefs.outputPath;
        ClickButton(button);
        EXPECT_EQ(platform.dialogs.back().type, test::ScriptedPlatform::Dialog::Type::kSave);
        EXPECT_EQ(app->prefs.outputPath, remembered);
    }
    EXPECT_EQ(platform.dialogs.size(), 3u);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path extension = entry.path().extension();
        EXPECT_TRUE(extension != ".ags" && extension != ".agr") << entry.path();
    }
    EXPECT_TRUE(platform.warnings.empty());
}

// The shares are integer percentages against all entries, the entrants and
// the starters, with a divisor of 1 where one is 0.
TEST(AfterMeetStatistics, SharesOfEntriesEntrantsAndStarters) {
    auto owned = std::make_unique<MeetState>();
    MeetState& meet = *owned;
    test::MakeFreshMeet(meet);
    meet.info.singleRun = 0;
    meet.classes[kHoppSmall1].courseLength[0] = 150;
    meet.classes[kHoppSmall1].standardTime[0] = 5000;
    // 10 entered: 2 absent, 3 fault-free, 1 disqualified, 4 with faults.
    for (int i = 0; i < 10; ++i) {
        const int e = test::AddEquipage(meet, "Hund" + std::to_string(i));
        test::Enter(meet, e, kHoppSmall1, 0, 8000 + i);
        if (i < 2) test::SetRun(meet, e, kHoppSmall1, 0, 0, 0, 0, 0, 1);
        else if (i < 5) test::SetRun(meet, e, kHoppSmall1, 0, 3000);
        else if (i < 6) test::SetRun(meet, e, kHoppSmall1, 0, 0, 0, 0, 1);
        else test::SetRun(meet, e, kHoppSmall1, 0, 3000, 1);
    }
    meet.classes[kHoppSmall2].inRun[0] = 1;  // no entrants
    for (int i = 0; i < 2; ++i) {            // two entrants, both absent
        test::Enter(meet, i, kAgilitySmall1, 0, 8100 + i);
        test::SetRun(meet, i, kAgilitySmall1, 0, 0, 0, 0, 0, 1);
    }
    meet.info.currentRun = 1;

    const StatisticsTable table = BuildStatisticsTable(meet, 0);
    EXPECT_EQ(meet.info.currentRun, 1);
    const struct {
        int32_t slot;
        int64_t entered, started, faultFree, eliminated;
        int64_t enteredShare, startedShare, faultFreeShare, eliminatedShare;
        int32_t speed;
    } expected[] = {
        {kHoppSmall1, 10, 8, 3, 1, 83, 80, 37, 12, 500},
        {kHoppSmall2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {kAgilitySmall1, 2, 0, 0, 0, 16, 0, 0, 0, 0},
        {-1, 12, 8, 3, 1, 100, 66, 37, 12, 500},
    };
    ASSERT_EQ(table.classes.size(), 3u);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.slot);
        const StatisticsLine& line = e.slot < 0 ? table.total : table.classes[&e - expected];
        EXPECT_EQ(line.slot, e.slot);
        EXPECT_EQ(line.entered, e.entered);
        EXPECT_EQ(line.started, e.started);
        EXPECT_EQ(line.faultFree, e.faultFree);
        EXPECT_EQ(line.eliminated, e.eliminated);
        EXPECT_EQ(line.enteredShare, e.enteredShare);
        EXPECT_EQ(line.startedShare, e.startedShare);
        EXPECT_EQ(line.faultFreeShare, e.faultFreeShare);
        EXPECT_EQ(line.eliminatedShare, e.eliminatedShare);
        EXPECT_EQ(line.averageSpeed, e.speed);
    }
    EXPECT_TRUE(BuildStatisticsTable(meet, 2).classes.empty());
}

}  // namespace
}  // namespace kavalto
