// The lists page with real mouse events: the four lists and their order,
// a row handed back to the page that opened it, "Avslutt" with nothing, and
// the print button without a printer.
#include <gtest/gtest.h>

#include <algorithm>

#include "list_pages_fixture.h"
#include "pages/misc_list_rows.h"

namespace kavalto {
namespace {

constexpr int kHoppSmall2 = 1;
constexpr int kHoppSmallOpen = 3;
constexpr int kAgilitySmall2 = 13;
constexpr int kAgilitySmall3 = 14;
constexpr int kTeamSmall = 24;

enum : int32_t {
    kAllStarts = 4139,
    kAllParticipants = 4140,
    kAllDogs = 4142,
    kAllTeams = 4141,
    kPrint = 4083,
    kExit = 4067,
};

// Handlers whose order shows the byte order: capitals before small
// letters, Å before Æ before Ø, and those after every ASCII letter.
constexpr const char* kHandlers[] = {"Øyvind", "anne", "Åse", "Bjørn", "Æsa", "Zorro"};

void MakeListsMeet(MeetState& m) {
    m.info.singleRun = 0;
    m.info.currentRun = 0;
    for (int i = 0; i < 6; ++i) {
        const int e = test::AddEquipage(m, std::string("Hund") + static_cast<char>('F' - i));
        CopyText(m.equipages[static_cast<size_t>(e)].handlerName, Utf8ToCp1252(kHandlers[i]));
        CopyText(m.equipages[static_cast<size_t>(e)].club, "Klubb" + std::to_string(i));
        test::Enter(m, e, kHoppSmall2, 0, 8000 + i);
    }
    // Hund F runs three classes of the run; Hund E is in a final only.
    test::Enter(m, 0, kAgilitySmall2, 0, 8100);
    test::Enter(m, 0, kHoppSmallOpen, 0, 8101);
    test::Enter(m, 1, kAgilitySmall3, 1, 8102);
    test::AddTeam(m, "lynet", kTeamSmall, 1, 2);
    test::AddTeam(m, "Ørnene", kTeamSmall);
    test::AddTeam(m, "Alfa", kTeamSmall);
}

TEST(MiscListRows, StartsParticipantsDogsAndTeamsSortCaseSensitivelyEarlierRowFirst) {
    MeetState m;
    test::MakeFreshMeet(m);
    MakeListsMeet(m);
    const auto keys = [&](int kind) {
        std::vector<std::string> texts;
        for (const ParticipantListRow& row : BuildMiscListRows(m, kind)) {
            texts.push_back(Cp1252ToUtf8(MiscListKey(m, kind, row)));
        }
        return texts;
    };
    EXPECT_EQ(keys(kListAllParticipants), (std::vector<std::string>{"Bjørn", "Zorro", "anne", "Åse", "Æsa", "Øyvind"}));
    EXPECT_EQ(keys(kListAllDogs), (std::vector<std::string>{"HundA", "HundB", "HundC", "HundD", "HundE", "HundF"}));
    EXPECT_EQ(keys(kListAllTeams), (std::vector<std::string>{"Alfa", "lynet", "Ørnene"}));
    // Three entries of Hund F in the run; Hund E's final entry is not a
    // start of this run, its team entry is (and Hund D's).
    const std::vector<ParticipantListRow> starts = BuildMiscListRows(m, kListAllStarts);
    ASSERT_EQ(starts.size(), 10u);
    EXPECT_EQ(keys(kListAllStarts),
              (std::vector<std::string>{"Bjørn", "Zorro", "anne", "anne", "Åse", "Åse", "Æsa", "Øyvind", "Øyvind",
                                        "Øyvind"}));
    // Equal handlers keep the table order: entry 0 before 1 before 2.
    EXPECT_EQ(starts[7].classSlot, kHoppSmall2);
    EXPECT_EQ(starts[8].classSlot, kHoppSmallOpen);
    EXPECT_EQ(starts[9].classSlot, kAgilitySmall2);
}

class ListsPage : public test::ListPagesHarness {
protected:
    void SetUp() override {
        ListPagesHarness::SetUp();
        OpenProgram();
        MakeListsMeet(meet());
        ShowPage(kPageEquipages);
    }
    void Open() {
        OpenMiscellaneousLists(context());
        Settle();
        ASSERT_EQ(view()->page(), kPageLists);
    }
};

TEST_F(ListsPage, EachListShowsItsRowsInTheirOrder) {
    Open();
    EXPECT_TRUE(IsPressed(bar(), kAllStarts));
    EXPECT_FALSE(NavigationEnabled());
    // Hund F: three rows here (Hopp Small 2, Agility Small 2, Hopp Small Open),
    // one in each of the other lists.
    std::vector<std::string> dogs = Column(3);
    EXPECT_EQ(std::count(dogs.begin(), dogs.end(), "HundF"), 3);
    const int32_t first = RowWith(3, "HundF");
    EXPECT_EQ(Cell(first, 0), "HS2");
    EXPECT_EQ(Cell(first, 1), "8000");
    EXPECT_EQ(Cell(first, 2), "Øyvind");
    EXPECT_EQ(Cell(first, 4), "Klubb0");

    ClickButton(kAllParticipants);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Bjørn", "Zorro", "anne", "Åse", "Æsa", "Øyvind"}));
    ClickButton(kAllDogs);
    dogs = Column(0);
    EXPECT_EQ(std::count(dogs.begin(), dogs.end(), "HundF"), 1);
    EXPECT_EQ(Cell(5, 1), "Øyvind");
    ClickButton(kAllTeams);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Alfa", "lynet", "Ørnene"}));
    ClickButton(kExit);
    EXPECT_TRUE(NavigationEnabled());

    // The list last shown comes back.
    Open();
    EXPECT_TRUE(IsPressed(bar(), kAllTeams));
    EXPECT_EQ(panel().rows, 3);
}

TEST_F(ListsPage, AChosenRowGoesBackAndAvsluttReportsNothingAfterAnEarlierChoice) {
    Open();
    ClickButton(kAllDogs);
    ClickRow(RowWith(0, "HundB"));
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(links().listsPicked, 4);
    EXPECT_FALSE(links().listsPickedTeam);

    Open();
    ClickButton(kAllTeams);
    ClickRow(RowWith(0, "lynet"));
    EXPECT_EQ(links().listsPicked, 0) << "the team list hands back the team";
    EXPECT_TRUE(links().listsPickedTeam);

    Open();
    EXPECT_EQ(links().listsPicked, -1);
    EXPECT_FALSE(links().listsPickedTeam);
    ClickButton(kExit);
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(links().listsPicked, -1);
}

TEST_F(ListsPage, WithoutAPrinterNothingIsPrintedAndThePageStays) {
    platform.printer.reset();
    Open();
    ClickButton(kPrint);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"No Printer Device"});
    EXPECT_EQ(view()->page(), kPageLists);
    EXPECT_EQ(panel().rows, 10);
}

}  // namespace
}  // namespace kavalto
