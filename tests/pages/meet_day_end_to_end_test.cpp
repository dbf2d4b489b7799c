// A club meet from the club's entries file to the statistics, through the
// program's own pages only: registration on pages 1 to 4 with the
// participant chooser, the meet day on page 5 with the chooser, the print
// list and the start list editor, the lists page and the after-meet page.
// Every step is made with the mouse and the keys; the records, "Current.agi"
// and the command line's dumps of it are read after the steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "list_pages_fixture.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "support/cli_runner.h"
#include "support/pdf_reader.h"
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
    const int team = meet().currentTeam;
    EnterText(kTeamName, "Sene Sprintere");
    ClickButton(kSmallBox);  // a new team takes part once its size is ticked
    ASSERT_EQ(meet().teams[static_cast<size_t>(team)].inRun[0], 1);
    ClickButton(kChoose[0]);
    ASSERT_EQ(view()->page(), kPageParticipants);
    EXPECT_TRUE(links().chooser.memberMode);
    const int32_t sprintRow = ChooserRowOf(late);
    ASSERT_GE(sprintRow, 0) << "the late entry is offered as a member";
    ClickRow(sprintRow);
    ASSERT_EQ(view()->page(), kPageTeams);
    EXPECT_EQ(meet().teams[static_cast<size_t>(team)].members[0], late);
    EXPECT_EQ(Entry(late, kTeamSmall).entered[0], 1);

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
}

}  // namespace
}  // namespace kavalto
