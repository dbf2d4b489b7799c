// A club meet from the club's entries file to the statistics, through the
// program's own pages only: registration on pages 1 to 4 with the
// participant chooser, the meet day on page 5 with the chooser, the print
// list and the start list editor, the lists page and the after-meet page.
// Every step is made with the mouse and the keys; the records, "Current.agi"
// and the command line's dumps of it are read after the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "list_pages_fixture.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"
#include "support/pdf_reader.h"
#include "pages/page_counter.h"
#include "ui/button_bar.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;
constexpr int kTeamSmall = 24;

// Page 1
constexpr int32_t kOpenEntries = 4054;  // "Åpne VHX Påmeldinger"
constexpr int32_t kRunType = 5009;      // "Løp Type": 0 "Enkel", 1 "Dobbel"
constexpr int32_t kChooseRun = 257;     // "Velg Løp": 0 the first run, 1 Hopp final, 2 Agility final
// Page 2
constexpr int32_t kTakingPart = 5102;
constexpr int32_t kJudge = 51;
constexpr int32_t kShare = 277;
constexpr int32_t kFinalBox = 4181;
// Page 3
constexpr int32_t kCallName = 76;
constexpr int32_t kNewEquipage = 4035;
constexpr int32_t kRegNo = 74;
constexpr int32_t kDogName = 75;
constexpr int32_t kHandlerName = 87;
constexpr int32_t kAgilityBox = 4050;
constexpr int32_t kDrawStartOrder = 4016;
constexpr int32_t kEditStartList = 4039;
constexpr int32_t kMiscLists = 4147;
constexpr int32_t kLast = 4046;
// Page 4
constexpr int32_t kNewTeam = 4042;
constexpr int32_t kTeamName = 110;
constexpr int32_t kSmallBox = 4158;
constexpr int32_t kChoose[4] = {4070, 4071, 4072, 4073};
// Page 5
constexpr int32_t kClassList = 5001;
constexpr int32_t kCourseLength = 344;
constexpr int32_t kStandardTime = 343;
constexpr int32_t kTimeField = 350;
constexpr int32_t kFind = 4069;
constexpr int32_t kResultsButton = 4060;
// Page 7, 9, 10, 11
constexpr int32_t kExit = 4067;
constexpr int32_t kAllDogs = 4142;
constexpr int32_t kPdfThis = 4089;
constexpr int32_t kAddFinalist = 4036;
// Page 6
constexpr int32_t kQualification = 4182;
constexpr int32_t kFinal = 4183;
constexpr int32_t kSaveMeet = 4021;

std::string DemoEntries() { return std::string(KAVALTO_TEST_DATA) + "/../../examples/demo-pameldinger.vhx"; }

class MeetDayEndToEnd : public test::ListPagesHarness {
protected:
    void SetUp() override {
        ListPagesHarness::SetUp();
        OpenProgram();
    }

    const EquipageRecord& Equipage(int e) const { return meet().equipages[static_cast<size_t>(e)]; }
    const ClassEntry& Entry(int e, int slot) const { return Equipage(e).entries[EntryOfClass(slot)]; }
    std::string Saved() const { return Autosave().string(); }
    std::string DogName(int e) const { return Cp1252ToUtf8(FieldText(Equipage(e).dogName)); }

    // The row of the page's list box that holds the value.
    int32_t ListRow(int32_t listId, int32_t value) {
        const ListBox& list = *FindListBox(widgets(), listId);
        for (int32_t row = 0; row < list.count; ++row) {
            if (list.rows[static_cast<size_t>(row)].value == value) return row;
        }
        ADD_FAILURE() << value << " is not in list " << listId;
        return 0;
    }
    void PickFrom(int32_t dropDown, int32_t value) {
        const DropDown& d = *FindDropDown(widgets(), dropDown);
        for (int32_t i = 0; i < d.count; ++i) {
            if (d.options[static_cast<size_t>(i)].value == value) return PickOption(dropDown, i);
        }
        FAIL() << value << " is not offered by " << dropDown;
    }
    // Some cell of the list panel's row, as the page fills it, holds the text.
    bool RowHasText(int32_t row, const std::string& text) {
        view()->Dispatch(PageEvent{kEventFillRow, row, 0});
        for (const ListCell& c : panel().cells) {
            if (Cp1252ToUtf8(std::string_view(c.text, strnlen(c.text, sizeof c.text))).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The chooser's row of the equipage's dog, found by typing the dog's
    // name so that the list shows it; -1 when it is not offered.
    int32_t ChooserRowOf(int e) {
        for (const char c : DogName(e)) TypeText(std::string(1, c));
        const int32_t row = panel().selectedRow;
        return row >= 0 && Cell(row, 3) == DogName(e) ? row : -1;
    }

    // The club's entries file opened on page 1; the meet made a double one.
    void OpenEntriesAsDoubleMeet() {
        platform.dialogAnswers.push_back(DemoEntries());
        ClickButton(kOpenEntries);
        ASSERT_EQ(meet().equipageCount(), 150);
        ASSERT_EQ(meet().info.meetForm, 1);
        PickOption(kRunType, 1);  // "Dobbel"
        ASSERT_EQ(meet().info.singleRun, 0);
    }

    // Page 2: the judge of Agility Small 1 and the final of its pair with a share.
    void GiveTheFinal() {
        ShowPage(kPageClasses);
        PageHarness::ClickRow(kTakingPart, ListRow(kTakingPart, kAgilitySmall1));
        ASSERT_EQ(meet().currentClass, kAgilitySmall1);
        EnterText(kJudge, "Kari Nordmann");
        ClickButton(kFinalBox);
        EnterText(kShare, "40");
    }

    // Page 3: a late entry in Agility Small 1, made after the final was set;
    // its index.
    int AddLateEntry() {
        ShowPage(kPageEquipages);
        ClickButton(kNewEquipage);
        const int late = meet().currentEquipage;
        EnterText(kRegNo, "NO99999/25");
        EnterText(kDogName, "Sprint");
        EnterText(kHandlerName, "Siv Sen");
        ClickButton(kAgilityBox);
        return late;
    }
};

TEST_F(MeetDayEndToEnd, AClubMeetIsRegisteredFromItsEntriesFileThroughTheFourPagesAndTheChooser) {
    OpenEntriesAsDoubleMeet();
    EXPECT_EQ(AutosavedMeet().info.singleRun, 0);
    GiveTheFinal();
    {
        const MeetState saved = AutosavedMeet();
        EXPECT_STREQ(saved.classes[kAgilitySmall1].judge, "Kari Nordmann");
        for (const int slot : {kHoppSmall1, kAgilitySmall1}) {
            EXPECT_EQ(saved.classes[static_cast<size_t>(slot)].inRun[1], 1) << slot;
            EXPECT_EQ(saved.classes[static_cast<size_t>(slot)].finalPercent, 40) << slot;
        }
    }

    // Page 3: the first equipage corrected.
    ShowPage(kPageEquipages);
    const int first = meet().currentEquipage;
    ASSERT_GE(first, 0);
    EnterText(kCallName, "Birken");
    EXPECT_STREQ(AutosavedMeet().equipages[static_cast<size_t>(first)].callName, "Birken");
    // A club meet has its start order from the club: no draw here.
    EXPECT_EQ(bar().buttons[static_cast<size_t>(FindButton(bar(), kDrawStartOrder))].visible, 0);

    const int late = AddLateEntry();
    ASSERT_EQ(late, 150);
    EXPECT_EQ(Equipage(late).lateEntry, 1);
    const int32_t lateNo = Entry(late, kAgilitySmall1).startNo;
    EXPECT_GT(lateNo, 0);
    {
        // The next start number of the class: above every number in it.
        int32_t highest = 0;
        for (int e = 0; e < late; ++e) {
            if (Entry(e, kAgilitySmall1).entered[0] != 0 && Entry(e, kAgilitySmall1).classSlot == kAgilitySmall1) {
                highest = std::max(highest, Entry(e, kAgilitySmall1).startNo);
            }
        }
        EXPECT_GT(lateNo, highest);
    }

    // Page 4: a new team whose first member is chosen on the chooser.
    ShowPage(kPageTeams);
    const int teamsBefore = meet().teamCount();
    ClickButton(kNewTeam);
    ASSERT_EQ(meet().teamCount(), teamsBefore + 1);
    EXPECT_EQ(AutosavedMeet().teamCount(), teamsBefore + 1);
    const int team = meet().currentTeam;
    EnterText(kTeamName, "Sene Sprintere");
    ClickButton(kSmallBox);  // a new team takes part once its size is ticked
    ASSERT_EQ(meet().teams[static_cast<size_t>(team)].inRun[0], 1);
    EXPECT_EQ(AutosavedMeet().teams[static_cast<size_t>(team)].inRun[0], 1);
    ClickButton(kChoose[0]);
    ASSERT_EQ(view()->page(), kPageParticipants);
    EXPECT_TRUE(links().chooser.memberMode);
    const int32_t sprintRow = ChooserRowOf(late);
    ASSERT_GE(sprintRow, 0) << "the late entry is offered as a member";
    ClickRow(sprintRow);
    ASSERT_EQ(view()->page(), kPageTeams);
    EXPECT_EQ(meet().teams[static_cast<size_t>(team)].members[0], late);
    EXPECT_EQ(Entry(late, kTeamSmall).entered[0], 1);
    {
        const MeetState saved = AutosavedMeet();
        EXPECT_EQ(saved.teams[static_cast<size_t>(team)].members[0], late);
        EXPECT_EQ(saved.equipages[static_cast<size_t>(late)].entries[kEntryTeam].entered[0], 1);
    }

    // The same dog for the second place: marked "#" and refused; "Avslutt"
    // goes back with nothing.
    ClickButton(kChoose[1]);
    ASSERT_EQ(view()->page(), kPageParticipants);
    const int32_t again = ChooserRowOf(late);
    ASSERT_GE(again, 0);
    view()->Dispatch(PageEvent{kEventFillRow, again, 0});
    EXPECT_TRUE(panel().markHash);
    ClickRow(again);
    EXPECT_EQ(view()->page(), kPageParticipants);
    ClickButton(kExit);
    ASSERT_EQ(view()->page(), kPageTeams);
    EXPECT_EQ(meet().teams[static_cast<size_t>(team)].members[1], -1);
    ShowPage(kPageMeet);

    // The command line reads the autosave as the pages left it.
    const test::CliRun teams = test::RunCli({"teams", Saved()});
    ASSERT_EQ(teams.status, 0) << teams.err;
    const std::vector<std::string> rows = test::Lines(teams.out);
    ASSERT_EQ(rows.size(), static_cast<size_t>(team + 2));
    const std::vector<std::string> row = test::Fields(rows.back());
    EXPECT_EQ(row[2], "Sene Sprintere");
    EXPECT_EQ(row[7], std::to_string(kTeamSmall));
    EXPECT_EQ(row.back(), std::to_string(late) + ",-1,-1,-1");
    const std::vector<std::string> dogs = test::Lines(test::RunCli({"equipages", Saved()}).out);
    ASSERT_EQ(dogs.size(), 152u);
    EXPECT_EQ(test::Fields(dogs[static_cast<size_t>(first + 1)])[3], "Birken");
    EXPECT_EQ(test::Fields(dogs.back())[2], "Sprint");
    const std::vector<std::string> order =
        test::Lines(test::RunCli({"startlist", Saved(), "--class", std::to_string(kAgilitySmall1)}).out);
    ASSERT_GE(order.size(), 2u);
    EXPECT_NE(order.back().find("Sprint"), std::string::npos) << "the late entry starts last";

    // The meet day page knows the new team and its member.
    const test::CliRun teamResults = test::RunCli({"results", Saved(), "--class", std::to_string(kTeamSmall)});
    ASSERT_EQ(teamResults.status, 0) << teamResults.err;
    EXPECT_NE(teamResults.out.find("Sene Sprintere"), std::string::npos) << teamResults.out;
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kTeamSmall);
    EXPECT_EQ(panel().rows, static_cast<int32_t>(test::Lines(teamResults.out).size()) - 1);
    bool listed = false;
    for (int32_t r = 0; r < panel().rows; ++r) listed = listed || RowHasText(r, "Sprint");
    EXPECT_TRUE(listed) << "the team's member is in the team class's list";
}


// The meet day after the registration: two classes run by keys, a starter
// found on the chooser, a results list to PDF, the Agility final with a
// finalist added on the start list editor, the lists page and the
// after-meet page.
TEST_F(MeetDayEndToEnd, AMeetDayRunsTwoClassesAndTheFinalThroughThePagesAndTheirPicks) {
    OpenEntriesAsDoubleMeet();
    GiveTheFinal();
    const int late = AddLateEntry();
    EXPECT_EQ(Entry(late, kAgilitySmall1).entered[1], 0) << "entered after the final was set";

    // ---- page 5: Agility Small 1 by keys and typed times
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    ASSERT_EQ(meet().currentClass, kAgilitySmall1);
    EnterText(kCourseLength, "160", Qt::Key_Escape);
    EnterText(kStandardTime, "40.00", Qt::Key_Escape);
    struct Typed {
        const char* keys;
        int32_t time, faults, refusals, disqualified, notPresent;
    };
    const auto runClass = [&](const std::vector<Typed>& typed) {
        std::vector<int> starters;
        PressKey(Qt::Key_Return);  // the first starter's "Tid"
        ASSERT_EQ(EditingField(widgets()), kTimeField);
        for (const Typed& t : typed) {
            starters.push_back(meet().currentEquipage);
            TypeText(t.keys);
            PressKey(Qt::Key_Return);
        }
        PressKey(Qt::Key_Escape);
        const MeetState saved = AutosavedMeet();
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].keys);
            const int e = starters[i];
            ASSERT_GE(e, 0);
            const RunResult& r = saved.equipages[static_cast<size_t>(e)]
                                     .entries[EntryOfClass(meet().currentClass)]
                                     .run[saved.info.currentRun];
            EXPECT_EQ(r.time, typed[i].time);
            EXPECT_EQ(r.faults, typed[i].faults);
            EXPECT_EQ(r.refusals, typed[i].refusals);
            EXPECT_EQ(r.disqualified != 0, typed[i].disqualified != 0);
            EXPECT_EQ(r.notPresent != 0, typed[i].notPresent != 0);
            if (i > 0) {
                EXPECT_NE(e, starters[i - 1]) << "Enter moves on to the next starter";
            }
        }
    };
    runClass({{"35.12", 3512, 0, 0, 0, 0}, {"3f8.4v0", 3840, 1, 1, 0, 0}, {"d", 0, 0, 0, 1, 0}, {"i", 0, 0, 0, 0, 1}});
    {
        const test::CliRun results =
            test::RunCli({"results", Saved(), "--class", std::to_string(kAgilitySmall1)});
        ASSERT_EQ(results.status, 0) << results.err;
        EXPECT_NE(results.out.find("35.12"), std::string::npos) << results.out;
        EXPECT_NE(results.out.find("38.40"), std::string::npos) << results.out;
    }

    // ---- Hopp Small 1, the other class of the pair
    PickFrom(kClassList, kHoppSmall1);
    EnterText(kCourseLength, "150", Qt::Key_Escape);
    EnterText(kStandardTime, "38.00", Qt::Key_Escape);
    runClass({{"31.00", 3100, 0, 0, 0, 0}, {"ff33.50", 3350, 2, 0, 0, 0}});

    // ---- the participant search: a starter of Agility Small 1 picked on page 7
    ClickButton(kFind);
    ASSERT_EQ(view()->page(), kPageParticipants);
    const int32_t sprintRow = ChooserRowOf(late);
    ASSERT_GE(sprintRow, 0);
    ClickRow(sprintRow);
    ASSERT_EQ(view()->page(), kPageDuringMeet);
    EXPECT_EQ(meet().currentEquipage, late);
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);
    EXPECT_EQ(SelectedValue(widgets(), kClassList), kAgilitySmall1);

    // ---- the class's results to PDF through the print list
    const fs::path out = root / "ut";
    fs::create_directories(out);
    ClickButton(kResultsButton);
    ClickPopupEntry(452);  // "Denne Klassen"
    ASSERT_EQ(view()->page(), kPagePrintList);
    platform.dialogAnswers.push_back((out / "resultater.pdf").string());
    ClickButton(kPdfThis);
    ASSERT_TRUE(fs::exists(out / "resultater.pdf"));
    const fs::path cliPdf = out / "cli-resultater.pdf";
    ASSERT_EQ(test::RunCli({"pdf", Saved(), "--form", "results", "--class", std::to_string(kAgilitySmall1),
                            cliPdf.string()})
                  .status,
              0);
    EXPECT_EQ(test::PdfText(out / "resultater.pdf"), test::PdfText(cliPdf));
    EXPECT_NE(test::PdfText(out / "resultater.pdf").find("35"), std::string::npos);
    ClickButton(kExit);
    ASSERT_EQ(view()->page(), kPageDuringMeet);
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);

    // ---- the Hopp final: chosen on page 1 from the pair's combined results
    ShowPage(kPageMeet);
    PickOption(kChooseRun, 1);  // "Hopp Finale"
    ASSERT_EQ(meet().info.currentRun, 1);
    const auto finalStarters = [&](int slot) {
        const test::CliRun list = test::RunCli({"startlist", Saved(), "--class", std::to_string(slot)});
        EXPECT_EQ(list.status, 0) << list.err;
        return static_cast<int32_t>(test::Lines(list.out).size()) - 1;
    };
    ASSERT_GE(finalStarters(kHoppSmall1), 1);
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kHoppSmall1);
    EnterText(kCourseLength, "155", Qt::Key_Escape);
    EnterText(kStandardTime, "39.00", Qt::Key_Escape);
    runClass({{"30.50", 3050, 0, 0, 0, 0}});

    // ---- the Agility final, its start list edited from page 3
    ShowPage(kPageMeet);
    PickOption(kChooseRun, 2);  // "Agility Finale"
    ASSERT_EQ(meet().info.currentRun, 1);
    ASSERT_EQ(meet().info.agilityFinal, 1);
    const int32_t finalists = finalStarters(kAgilitySmall1);
    ASSERT_GE(finalists, 1) << "the Hopp final's placed dogs";
    ShowPage(kPageEquipages);
    ClickButton(kEditStartList);
    ClickPopupEntry(412 + kAgilitySmall1);
    ASSERT_EQ(view()->page(), kPageStartListEditor);
    EXPECT_EQ(panel().rows, finalists);
    ClickButton(kAddFinalist);
    ASSERT_EQ(view()->page(), kPageParticipants);
    EXPECT_TRUE(links().chooser.finalPick);
    const int32_t pick = ChooserRowOf(late);
    ASSERT_GE(pick, 0);
    ClickRow(pick);
    ASSERT_EQ(view()->page(), kPageStartListEditor);
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(panel().rows, finalists + 1);
    EXPECT_EQ(Entry(late, kAgilitySmall1).entered[1], 1);
    EXPECT_EQ(AutosavedMeet().equipages[static_cast<size_t>(late)].entries[kEntryAgility].entered[1], 1);
    ClickButton(kExit);
    ASSERT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(meet().info.currentRun, 1);
    {
        const test::CliRun list = test::RunCli({"startlist", Saved(), "--class", std::to_string(kAgilitySmall1)});
        const std::vector<std::string> lines = test::Lines(list.out);
        ASSERT_EQ(lines.size(), static_cast<size_t>(finalists + 2));
        EXPECT_NE(lines.back().find("Sprint"), std::string::npos) << "the finalist added starts last";
    }

    // ---- the final's results on page 5: every finalist, the added one last
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EnterText(kCourseLength, "170", Qt::Key_Escape);
    EnterText(kStandardTime, "42.00", Qt::Key_Escape);
    std::vector<Typed> finalRuns(static_cast<size_t>(finalists), Typed{"36.00", 3600, 0, 0, 0, 0});
    finalRuns.push_back({"v37.25", 3725, 0, 1, 0, 0});
    runClass(finalRuns);
    EXPECT_EQ(AutosavedMeet().equipages[static_cast<size_t>(late)].entries[kEntryAgility].run[1].time, 3725);
    // The search in the final finds the finalist in the final.
    ClickButton(kFind);
    ASSERT_EQ(view()->page(), kPageParticipants);
    ASSERT_GE(ChooserRowOf(late), 0);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(view()->page(), kPageDuringMeet);
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(meet().currentEquipage, late);
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);
    EXPECT_EQ(GetText(widgets(), kTimeField), "37.25");

    // ---- page 9 from page 3, and its pick back
    ShowPage(kPageEquipages);
    ClickButton(kMiscLists);
    ASSERT_EQ(view()->page(), kPageLists);
    ClickButton(kAllDogs);
    ASSERT_GT(panel().rows, 3);
    ClickRow(2);
    ASSERT_EQ(view()->page(), kPageEquipages);
    ASSERT_GE(links().listsPicked, 0);
    EXPECT_EQ(meet().currentEquipage, links().listsPicked);
    EXPECT_EQ(GetText(widgets(), kDogName), std::string(FieldText(Equipage(links().listsPicked).dogName)));
    EXPECT_EQ(meet().info.currentRun, 1);

    // ---- page 6: the statistics of both runs, and the meet saved
    ShowPage(kPageAfterMeet);
    for (const auto& [button, run] : {std::pair{kQualification, 0}, std::pair{kFinal, 1}}) {
        SCOPED_TRACE(run);
        ClickButton(button);
        const test::CliRun stats = test::RunCli({"stats", Saved(), "--run", std::to_string(run)});
        ASSERT_EQ(stats.status, 0) << stats.err;
        const std::vector<std::string> lines = test::Lines(stats.out);
        bool found = false;
        for (const std::string& line : lines) {
            const std::vector<std::string> f = test::Fields(line);
            if (f[0] != std::to_string(kAgilitySmall1)) continue;
            found = true;
            // The absent dog did not start; in the final all did, one with a refusal.
            EXPECT_EQ(std::stoi(f[3]), std::stoi(f[2]) - (run == 0 ? 1 : 0)) << line;
            EXPECT_EQ(f[4], run == 0 ? "1" : std::to_string(finalists)) << line;
            EXPECT_EQ(f[5], run == 0 ? "1" : "0") << line;
        }
        EXPECT_TRUE(found) << stats.out;
    }
    // The final's statistics printed while the meet is back in the first run.
    ShowPage(kPageMeet);
    PickOption(kChooseRun, 0);
    ASSERT_EQ(meet().info.currentRun, 0);
    ShowPage(kPageAfterMeet);
    ClickButton(kFinal);
    ClickButton(4082);  // "Statistikk"
    ASSERT_EQ(view()->page(), kPagePrintList);
    platform.dialogAnswers.push_back((out / "statistikk.pdf").string());
    ClickButton(kPdfThis);
    ASSERT_TRUE(fs::exists(out / "statistikk.pdf"));
    const fs::path cliStats = out / "cli-statistikk.pdf";
    ASSERT_EQ(test::RunCli({"pdf", Saved(), "--form", "stats", "--run", "1", cliStats.string()}).status, 0);
    EXPECT_EQ(test::PdfText(out / "statistikk.pdf"), test::PdfText(cliStats));
    EXPECT_NE(test::PdfText(out / "statistikk.pdf").find("Agility Small 1"), std::string::npos);
    ClickButton(kExit);
    ASSERT_EQ(view()->page(), kPageAfterMeet);
    EXPECT_EQ(meet().info.currentRun, 0);

    platform.dialogAnswers.push_back((out / "stevnet").string());
    ClickButton(kSaveMeet);
    ASSERT_TRUE(fs::exists(out / "stevnet.ags"));
    for (const char* dump : {"info", "classes", "equipages", "entries", "teams"}) {
        SCOPED_TRACE(dump);
        EXPECT_EQ(test::RunCli({dump, (out / "stevnet.ags").string()}).out, test::RunCli({dump, Saved()}).out);
    }
    // The club's results file and the other ring's file, as the command line writes them.
    // The club's file is asked for first: the classes of the run not held yet have no results.
    const struct {
        int32_t button;
        const char* typed;
        const char* written;
        const char* command;
        bool asks;
    } files[] = {{4023, "klubb.txt", "klubb.txt", "export-club", true}, {4022, "ring", "ring.agr", "ring-save", false}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.command);
        platform.dialogAnswers.push_back((out / f.typed).string());
        const size_t asked = platform.defaultNoQuestions.size();
        if (f.asks) platform.answers.push_back(true);
        ClickButton(f.button);
        EXPECT_EQ(platform.defaultNoQuestions.size(), asked + (f.asks ? 1 : 0));
        ASSERT_TRUE(fs::exists(out / f.written));
        const fs::path cliFile = out / (std::string("cli-") + f.written);
        ASSERT_EQ(test::RunCli({f.command, Saved(), cliFile.string()}).status, 0);
        EXPECT_EQ(test::ReadFileText(out / f.written), test::ReadFileText(cliFile));
    }
}


// Every side trip from a page to the chooser, the lists, the start list
// editor, the print list or the mail page and back with "Avslutt": the page
// that opened it comes back, with the navigation tabs enabled again and the
// run unchanged, in the first run and in a final.
TEST_F(MeetDayEndToEnd, EverySideTripComesBackToItsPageWithTheTabsAndTheRun) {
    OpenEntriesAsDoubleMeet();
    GiveTheFinal();
    // A result in the pair, so that the lists of results and the Hopp final have rows.
    ShowPage(kPageDuringMeet);
    for (const int slot : {kHoppSmall1, kAgilitySmall1}) {
        PickFrom(kClassList, slot);
        EnterText(kCourseLength, "150", Qt::Key_Escape);
        EnterText(kStandardTime, "40.00", Qt::Key_Escape);
        PressKey(Qt::Key_Return);
        TypeText("33.00");
        PressKey(Qt::Key_Return);
        PressKey(Qt::Key_Escape);
    }

    struct Trip {
        const char* what;
        int32_t from;
        int32_t button;
        int32_t popupEntry;  // 0: none
        int32_t to;
        bool firstRunOnly;
    };
    const Trip trips[] = {
        {"page 1 entry form", kPageMeet, 4062, 0, kPagePrintList, false},
        {"page 3 search", kPageEquipages, 4069, 0, kPageParticipants, false},
        {"page 3 lists", kPageEquipages, kMiscLists, 0, kPageLists, false},
        {"page 3 start list editor", kPageEquipages, kEditStartList, 412 + kHoppSmall1, kPageStartListEditor, false},
        {"page 3 start lists", kPageEquipages, 4057, 456, kPagePrintList, false},
        {"page 4 member", kPageTeams, kChoose[0], 0, kPageParticipants, true},
        {"page 4 team search", kPageTeams, 4069, 0, kPageParticipants, false},
        {"page 4 lists", kPageTeams, 4147, 0, kPageLists, false},
        {"page 4 start list editor", kPageTeams, 4039, 412 + kTeamSmall, kPageStartListEditor, true},
        {"page 5 search", kPageDuringMeet, kFind, 0, kPageParticipants, false},
        {"page 5 results", kPageDuringMeet, kResultsButton, 452, kPagePrintList, false},
        {"page 6 statistics", kPageAfterMeet, 4082, 0, kPagePrintList, false},
        {"page 6 mail", kPageAfterMeet, 4080, 0, kPageMail, false},
    };
    for (const int32_t run : {0, 1}) {
        if (run == 1) {
            ShowPage(kPageMeet);
            PickOption(kChooseRun, 1);  // "Hopp Finale"
            ASSERT_EQ(meet().info.currentRun, 1);
        }
        for (const Trip& t : trips) {
            if (run == 1 && t.firstRunOnly) continue;
            SCOPED_TRACE(testing::Message() << t.what << " in run " << run);
            ShowPage(t.from);
            const int32_t team = meet().currentTeam;
            const int32_t equipage = meet().currentEquipage;
            ClickButton(t.button);
            if (t.popupEntry != 0) ClickPopupEntry(t.popupEntry);
            ASSERT_EQ(view()->page(), t.to);
            ClickButton(kExit);
            ASSERT_EQ(view()->page(), t.from);
            EXPECT_TRUE(NavigationEnabled());
            EXPECT_EQ(meet().info.currentRun, run);
            EXPECT_EQ(AutosavedMeet().info.currentRun, run);
            // Nothing was picked: the equipage and the team shown stay.
            EXPECT_EQ(meet().currentEquipage, equipage);
            EXPECT_EQ(meet().currentTeam, team);
        }
    }
}


// Picking a team member lists only the dogs of the team's size; the next
// search from another page lists every class again, as before.
TEST_F(MeetDayEndToEnd, AfterAMemberIsPickedTheParticipantSearchListsEveryClassAgain) {
    platform.dialogAnswers.push_back(DemoEntries());
    ClickButton(kOpenEntries);
    const auto searchRows = [&](int32_t from) {
        ShowPage(from);
        ClickButton(4069);
        EXPECT_EQ(view()->page(), kPageParticipants);
        const int32_t rows = panel().rows;
        ClickButton(kExit);
        EXPECT_EQ(view()->page(), from);
        return rows;
    };
    const int32_t everyEntry = searchRows(kPageEquipages);
    ASSERT_GT(everyEntry, 150);

    ShowPage(kPageTeams);
    ASSERT_EQ(meet().teams[static_cast<size_t>(meet().currentTeam)].size, 0);
    ClickButton(kChoose[0]);
    ASSERT_EQ(view()->page(), kPageParticipants);
    EXPECT_LT(panel().rows, everyEntry) << "small dogs only";
    ClickRow(0);
    ASSERT_EQ(view()->page(), kPageTeams);
    ASSERT_GE(meet().teams[static_cast<size_t>(meet().currentTeam)].members[0], 0);

    for (const int32_t page : {kPageEquipages, kPageDuringMeet}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(searchRows(page), everyEntry);
    }
}


// The classes page works in the first run; a judge changed there during the
// final leaves the meet, and "Current.agi", in the final with the final's class.
TEST_F(MeetDayEndToEnd, TheClassesPageVisitedDuringTheFinalLeavesTheMeetInTheFinal) {
    OpenEntriesAsDoubleMeet();
    GiveTheFinal();
    ShowPage(kPageMeet);
    PickOption(kChooseRun, 1);  // "Hopp Finale"
    ShowPage(kPageDuringMeet);
    const int32_t finalClass = meet().currentClass;
    ShowPage(kPageClasses);
    EXPECT_EQ(meet().info.currentRun, 0);
    PageHarness::ClickRow(kTakingPart, ListRow(kTakingPart, 5));
    EnterText(kJudge, "Ola Dommer");
    for (const int32_t next : {kPageDuringMeet, kPageMeet}) {
        SCOPED_TRACE(next);
        ShowPage(kPageClasses);
        ShowPage(next);
        EXPECT_EQ(meet().info.currentRun, 1);
        const MeetState saved = AutosavedMeet();
        EXPECT_EQ(saved.info.currentRun, 1);
        EXPECT_STREQ(saved.classes[5].judge, "Ola Dommer");
    }
    ShowPage(kPageDuringMeet);
    EXPECT_EQ(meet().currentClass, finalClass);
}


// A private meet registered by hand: its start numbers drawn on the
// equipage page, the order changed on the start list editor, and the meet
// day page following both.
TEST_F(MeetDayEndToEnd, APrivateMeetsDrawAndEditedStartListAreWhatTheMeetDayPageRuns) {
    ClickButton(4010);       // "Start et nytt Stevne"
    ClickPopupEntry(478);    // "Privat stevne"
    ASSERT_EQ(meet().info.meetForm, 0);
    ShowPage(kPageClasses);
    PageHarness::DoubleClickRow(5100, ListRow(5100, kAgilitySmall1));
    ASSERT_EQ(meet().classes[kAgilitySmall1].inRun[0], 1);

    ShowPage(kPageEquipages);
    const char* dogs[] = {"Aks", "Bris", "Cato", "Dina", "Eik", "Fant"};
    for (const char* dog : dogs) {
        ClickButton(kNewEquipage);
        EnterText(kRegNo, std::string("NO-") + dog);
        EnterText(kDogName, dog);
        EnterText(kHandlerName, std::string("Fører ") + dog);
        ClickButton(kAgilityBox);
    }
    ASSERT_EQ(meet().equipageCount(), 6);
    platform.answers.push_back(true);
    ClickButton(kDrawStartOrder);
    const auto startList = [&] {
        const test::CliRun run = test::RunCli({"startlist", Saved(), "--class", std::to_string(kAgilitySmall1)});
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : test::Lines(run.out)) rows.push_back(test::Fields(line));
        rows.erase(rows.begin());
        return rows;
    };
    const std::vector<std::vector<std::string>> drawn = startList();
    ASSERT_EQ(drawn.size(), 6u);
    for (int e = 0; e < 6; ++e) EXPECT_GT(Entry(e, kAgilitySmall1).startNo, 0) << e;

    // The meet day page starts with the first of the drawn order.
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EnterText(kCourseLength, "150", Qt::Key_Escape);
    EnterText(kStandardTime, "40.00", Qt::Key_Escape);
    EXPECT_EQ(GetText(widgets(), 333), drawn[0][2]);

    // The fifth starter dragged to the top on the start list editor.
    ShowPage(kPageEquipages);
    ClickButton(kEditStartList);
    ClickPopupEntry(412 + kAgilitySmall1);
    ASSERT_EQ(view()->page(), kPageStartListEditor);
    Press(RowPoint(4));
    for (int32_t row = 3; row >= 0; --row) MoveTo(RowPoint(row));
    Release(RowPoint(0));
    ClickButton(kExit);
    const std::vector<std::vector<std::string>> edited = startList();
    ASSERT_EQ(edited.size(), 6u);
    EXPECT_EQ(edited[0][2], drawn[4][2]);
    EXPECT_EQ(edited[1][2], drawn[0][2]);

    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EXPECT_EQ(GetText(widgets(), 333), edited[0][2]);
    PressKey(Qt::Key_Return);
    TypeText("31.00");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(GetText(widgets(), 333), edited[1][2]);
    const int first = std::stoi(edited[0][1]);
    EXPECT_EQ(AutosavedMeet().equipages[static_cast<size_t>(first)].entries[kEntryAgility].run[0].time, 3100);
}


// A row chosen on the lists page or the chooser is what the asking page
// shows next; a team chosen in the lists is no equipage for page 3.
TEST_F(MeetDayEndToEnd, ARowChosenOnTheListsOrTheChooserIsShownByThePageThatAsked) {
    platform.dialogAnswers.push_back(DemoEntries());
    ClickButton(kOpenEntries);
    struct Pick {
        const char* what;
        int32_t from, button, list, row;
        bool team;       // the answer is a team
        bool ignored;    // the asking page keeps what it showed
    };
    const Pick picks[] = {
        {"a dog from the dogs list", kPageEquipages, kMiscLists, kAllDogs, 3, false, false},
        {"a start from all starts", kPageEquipages, kMiscLists, 4139, 5, false, false},
        {"a team from the team list", kPageEquipages, kMiscLists, 4141, 1, true, true},
        {"a starter from the search", kPageEquipages, 4069, 0, 4, false, false},
        {"a team from the team search", kPageTeams, 4069, 0, 2, true, false},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.what);
        ShowPage(p.from);
        const int32_t before = meet().currentEquipage;
        ClickButton(p.button);
        if (p.list != 0) ClickButton(p.list);
        ASSERT_GT(panel().rows, p.row);
        ClickRow(p.row);
        ASSERT_EQ(view()->page(), p.from);
        EXPECT_TRUE(NavigationEnabled());
        const int32_t picked = p.button == kMiscLists ? links().listsPicked
                               : p.team               ? links().chooser.pickedTeam
                                                      : links().chooser.pickedEquipage;
        ASSERT_GE(picked, 0);
        if (p.from == kPageTeams) {
            EXPECT_EQ(meet().currentTeam, picked);
            EXPECT_EQ(GetText(widgets(), kTeamName), std::string(FieldText(meet().teams[static_cast<size_t>(picked)].teamName)));
        } else if (p.ignored) {
            EXPECT_EQ(meet().currentEquipage, before);
        } else {
            EXPECT_EQ(meet().currentEquipage, picked);
            EXPECT_EQ(GetText(widgets(), kDogName), std::string(FieldText(Equipage(picked).dogName)));
        }
    }
}


// The result letters typed on the chooser search there; back on the meet
// day page the same letters are results for the starter picked.
TEST_F(MeetDayEndToEnd, ResultLettersSearchOnTheChooserAndCountForThePickedStarterBack) {
    platform.dialogAnswers.push_back(DemoEntries());
    ClickButton(kOpenEntries);
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EnterText(kCourseLength, "150", Qt::Key_Escape);
    EnterText(kStandardTime, "40.00", Qt::Key_Escape);
    const std::string before = test::RunCli({"entries", Saved()}).out;

    ClickButton(kFind);
    ASSERT_EQ(view()->page(), kPageParticipants);
    TypeText("d");
    TypeText("i");
    EXPECT_EQ(GetText(widgets(), 212), "di");
    const int32_t row = panel().selectedRow;
    ASSERT_GE(row, 0);
    PressKey(Qt::Key_Return);
    ASSERT_EQ(view()->page(), kPageDuringMeet);
    const int picked = links().chooser.pickedEquipage;
    ASSERT_GE(picked, 0);
    EXPECT_EQ(meet().currentEquipage, picked);
    EXPECT_EQ(test::RunCli({"entries", Saved()}).out, before) << "no result came of the search";

    TypeText("F");
    const int32_t slot = meet().currentClass;
    const RunResult saved = AutosavedMeet().equipages[static_cast<size_t>(picked)].entries[EntryOfClass(slot)].run[0];
    EXPECT_EQ(saved.faults, 1);
}


// The club's updated entries file read on page 1 in a meet already worked
// on: the autosave equals the command line's update of the same meet, and
// every page that holds an index or a list of the meet shows the new one.
TEST_F(MeetDayEndToEnd, AnUpdatedEntriesFileReadMidMeetIsWhatEveryPageShowsNext) {
    OpenEntriesAsDoubleMeet();
    const int late = AddLateEntry();
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EnterText(kCourseLength, "150", Qt::Key_Escape);
    EnterText(kStandardTime, "40.00", Qt::Key_Escape);
    PressKey(Qt::Key_Return);
    TypeText("33.00");
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Escape);
    ShowPage(kPageEquipages);
    ClickButton(kLast);
    ASSERT_EQ(meet().currentEquipage, late);

    ShowPage(kPageMeet);
    const fs::path before = root / "for-oppdatering.agi";
    fs::copy_file(Saved(), before);
    const std::string updated = std::string(KAVALTO_TEST_DATA) + "/../../examples/demo-pameldinger-oppdatert.vhx";
    platform.dialogAnswers.push_back(updated);
    platform.answers.assign(4, true);
    ClickButton(4055);  // "Oppdater VHX Påmeldinger": the review first
    ASSERT_EQ(view()->page(), kPageEntriesReview);
    ClickButton(4190);  // "Bruk oppdateringen"
    const fs::path expected = root / "forventet.ags";
    const test::CliRun cli =
        test::RunCli({"import-entries", updated, "--update", before.string(), "--out", expected.string()});
    ASSERT_EQ(cli.status, 0) << cli.err;
    for (const char* dump : {"equipages", "entries", "teams", "classes"}) {
        SCOPED_TRACE(dump);
        EXPECT_EQ(test::RunCli({dump, Saved()}).out, test::RunCli({dump, expected.string()}).out);
    }
    const int32_t count = meet().equipageCount();
    ASSERT_GT(count, 151);

    ShowPage(kPageEquipages);
    EXPECT_EQ(RecordCounterText(context(), meet().currentEquipage, count),
              "(" + std::to_string(meet().currentEquipage + 1) + " av " + std::to_string(count) + ")");
    ClickButton(kLast);
    EXPECT_EQ(meet().currentEquipage, count - 1);
    EXPECT_EQ(GetText(widgets(), kDogName), std::string(FieldText(Equipage(count - 1).dogName)));
    ClickButton(kMiscLists);
    ClickButton(kAllDogs);
    EXPECT_EQ(panel().rows, count);
    ClickButton(kExit);
    ClickButton(4069);
    const std::string lastDog = DogName(count - 1);
    if (Entry(count - 1, kAgilitySmall1).startNo > 0 || Equipage(count - 1).entries[0].startNo > 0) {
        EXPECT_GE(ChooserRowOf(count - 1), 0) << lastDog << " is listed";
    }
    ClickButton(kExit);
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    const test::CliRun list = test::RunCli({"startlist", Saved(), "--class", std::to_string(kAgilitySmall1)});
    EXPECT_EQ(view()->listPanel().rows, static_cast<int32_t>(test::Lines(list.out).size()) - 1);
}


// A private meet with a Hopp final: a finalist marked in season on the
// equipage page starts last in the final only, and the meet day page and
// the start list editor run it so.
TEST_F(MeetDayEndToEnd, AFinalistMarkedInSeasonStartsLastInTheFinalOnly) {
    ClickButton(4010);
    ClickPopupEntry(478);  // "Privat stevne"
    PickOption(kRunType, 1);
    ShowPage(kPageClasses);
    for (const int slot : {kHoppSmall1, kAgilitySmall1}) PageHarness::DoubleClickRow(5100, ListRow(5100, slot));
    PageHarness::ClickRow(kTakingPart, ListRow(kTakingPart, kHoppSmall1));
    ClickButton(kFinalBox);
    ShowPage(kPageEquipages);
    for (const char* dog : {"Aks", "Bris", "Cato", "Dina"}) {
        ClickButton(kNewEquipage);
        EnterText(kRegNo, std::string("NO-") + dog);
        EnterText(kDogName, dog);
        EnterText(kHandlerName, std::string("Fører ") + dog);
        ClickButton(kAgilityBox);
        ClickButton(4052);  // "Hopp"
    }
    ShowPage(kPageDuringMeet);
    for (const int slot : {kHoppSmall1, kAgilitySmall1}) {
        PickFrom(kClassList, slot);
        EnterText(kCourseLength, "150", Qt::Key_Escape);
        EnterText(kStandardTime, "40.00", Qt::Key_Escape);
        PressKey(Qt::Key_Return);
        for (const char* time : {"30.00", "31.00", "32.00", "33.00"}) {
            TypeText(time);
            PressKey(Qt::Key_Return);
        }
        PressKey(Qt::Key_Escape);
    }
    ShowPage(kPageMeet);
    PickOption(kChooseRun, 1);  // "Hopp Finale"
    const auto order = [&](int run) {
        std::vector<int> equipages;
        const test::CliRun list =
            test::RunCli({"startlist", Saved(), "--class", std::to_string(kHoppSmall1), "--run", std::to_string(run)});
        EXPECT_EQ(list.status, 0) << list.err;
        for (const std::string& line : test::Lines(list.out)) {
            if (line.rfind("position", 0) != 0) equipages.push_back(std::stoi(test::Fields(line)[1]));
        }
        return equipages;
    };
    const std::vector<int> qualification = order(0);
    const std::vector<int> final = order(1);
    ASSERT_EQ(qualification.size(), 4u);
    ASSERT_GE(final.size(), 2u);

    ShowPage(kPageEquipages);
    ClickButton(4047);  // the first equipage
    while (meet().currentEquipage != final[0]) {
        const int was = meet().currentEquipage;
        ClickButton(4044);
        ASSERT_NE(meet().currentEquipage, was);
    }
    ClickButton(4111);  // "Hunden har løpetid og skal starte sist"
    EXPECT_EQ(order(0), qualification) << "the first run's order stays";
    const std::vector<int> moved = order(1);
    ASSERT_EQ(moved.size(), final.size());
    EXPECT_EQ(moved.back(), final[0]);

    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kHoppSmall1);
    EXPECT_EQ(meet().currentEquipage, moved[0]) << "the final begins with the next dog";
    ShowPage(kPageEquipages);
    ClickButton(kEditStartList);
    ClickPopupEntry(412 + kHoppSmall1);
    ASSERT_EQ(view()->page(), kPageStartListEditor);
    EXPECT_EQ(Cell(static_cast<int32_t>(moved.size()) - 1, 2), DogName(final[0]));

    // A dog of the qualification that did not reach the Hopp final added to it.
    int outsider = -1;
    for (const int e : qualification) {
        if (std::find(final.begin(), final.end(), e) == final.end()) outsider = e;
    }
    ASSERT_GE(outsider, 0);
    ClickButton(kAddFinalist);
    ASSERT_EQ(view()->page(), kPageParticipants);
    EXPECT_FALSE(links().chooser.finalAgility);
    const int32_t row = ChooserRowOf(outsider);
    ASSERT_GE(row, 0);
    ClickRow(row);
    ASSERT_EQ(view()->page(), kPageStartListEditor);
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(panel().rows, static_cast<int32_t>(final.size()) + 1);
    EXPECT_EQ(order(1).back(), outsider);
    ClickButton(kExit);
}


// Two rings: the results of one ring's classes written on the after-meet
// page and read on the meet page of a computer with the meet as it was
// before them.
TEST_F(MeetDayEndToEnd, ARingsResultsFileCarriesItsResultsToTheOtherRingsMeet) {
    platform.dialogAnswers.push_back(DemoEntries());
    ClickButton(kOpenEntries);
    const fs::path out = root / "ut";
    fs::create_directories(out);
    ShowPage(kPageAfterMeet);
    platform.dialogAnswers.push_back((out / "for").string());
    ClickButton(kSaveMeet);
    ASSERT_TRUE(fs::exists(out / "for.ags"));

    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EnterText(kCourseLength, "150", Qt::Key_Escape);
    EnterText(kStandardTime, "40.00", Qt::Key_Escape);
    PressKey(Qt::Key_Return);
    for (const char* typed : {"31.20", "f33.00", "d"}) {
        TypeText(typed);
        PressKey(Qt::Key_Return);
    }
    PressKey(Qt::Key_Escape);
    const std::string ringResults = test::RunCli({"results", Saved(), "--class", std::to_string(kAgilitySmall1)}).out;
    ShowPage(kPageAfterMeet);
    platform.dialogAnswers.push_back((out / "ring").string());
    ClickButton(4022);  // the ring results file
    ASSERT_TRUE(fs::exists(out / "ring.agr"));

    ShowPage(kPageMeet);
    platform.answers.assign(3, true);
    platform.dialogAnswers.push_back((out / "for.ags").string());
    ClickButton(4020);  // "Åpne et lagret Stevne"
    ASSERT_NE(test::RunCli({"results", Saved(), "--class", std::to_string(kAgilitySmall1)}).out, ringResults);
    platform.dialogAnswers.push_back((out / "ring.agr").string());
    ClickButton(4024);  // "Importer Ring Resultater"
    EXPECT_EQ(test::RunCli({"results", Saved(), "--class", std::to_string(kAgilitySmall1)}).out, ringResults);
    ShowPage(kPageDuringMeet);
    PickFrom(kClassList, kAgilitySmall1);
    EXPECT_EQ(GetText(widgets(), kCourseLength), "150");
}

}  // namespace
}  // namespace kavalto
