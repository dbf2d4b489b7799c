// The expansion of print requests into print items.
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/print_request.h"
#include "rules/start_order.h"

// Requests are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kavalto::test {
namespace {

// Slots 0 and 12 are individual classes and 24 is the team class passed to AddTeam; these values
// show up as the first field of expanded items.
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;
constexpr int kTeamSmall = 24;

// Mirrors the four ints of PrintItem so expected expansions can be written as brace lists; the
// defaulted == lets EXPECT_EQ compare whole vectors.
struct Item {
    int type, first, second, third;
    bool operator==(const Item&) const = default;
};

// The request is taken by value so each call starts from a fresh request; BuildPrintItems fills
// request.items, which are cut down to type and three fields.
std::vector<Item> Expand(MeetState& meet, PrintRequest request) {
    BuildPrintItems(meet, request);
    std::vector<Item> out;
    for (const PrintItem& i : request.items) out.push_back({i.type, i.first, i.second, i.third});
    return out;
}

// gtest uses this PrintTo to show an Item in failure messages instead of its raw bytes.
void PrintTo(const Item& i, std::ostream* os) { *os << "{" << i.type << "," << i.first << "," << i.second << "," << i.third << "}"; }

// Three dogs in Hopp Small 1 (start numbers 3, 1, 2), two of them in
// Agility Small 1, the last one a late entry; one team of the first three.
class PrintRequestTest : public ::testing::Test {
protected:
    MeetState meet;
    void SetUp() override {
        MakePrintMeet(meet);
        for (int i = 0; i < 3; ++i) {
            AddEquipage(meet, "Hund" + std::to_string(i));
            // Equipage 0 gets start number 3 and the others their index, so Hopp Small 1's start
            // order is 1, 2, 0, as the scribe forms show.
            Enter(meet, i, kHoppSmall1, 0, i == 0 ? 3 : i);
        }
        Enter(meet, 0, kAgilitySmall1, 0, 10);
        Enter(meet, 2, kAgilitySmall1, 0, 11);
        // Equipage 2 is the only late entry, so lateOnly requests pick just its items.
        meet.equipages[2].lateEntry = 1;
        AddTeam(meet, "Laget", kTeamSmall, 0, 1, 2);
        meet.teams[0].startNo = 20;
        // Ordering runs after every entry and the team exist, so start order holds for the forms
        // and lists expanded below.
        OrderAllClasses(meet);
    }
};

TEST_F(PrintRequestTest, SingleFormsAndEntryForms) {
    EXPECT_EQ(Expand(meet, {.kind = kPrintEquipageEntryForm}), (std::vector<Item>{{0, 0, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintStatistics}), (std::vector<Item>{{18, 0, 0, 0}}));
    // team = -1 still gives one team entry form item carrying -1; all = true with team 0 still
    // gives one item, and team 5, past the only team, gives none.
    EXPECT_EQ(Expand(meet, {.kind = kPrintTeamEntryForms, .team = -1}), (std::vector<Item>{{1, 0, -1, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintTeamEntryForms, .team = 0}), (std::vector<Item>{{1, 0, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintTeamEntryForms, .all = true, .team = 0}), (std::vector<Item>{{1, 0, 0, 0}}));
    EXPECT_TRUE(Expand(meet, {.kind = kPrintTeamEntryForms, .team = 5}).empty());
}

// The sheet carries the run it was asked in; a run without classes has no sheet.
TEST_F(PrintRequestTest, StatisticsCarryTheirRunAndNeedAClassInIt) {
    // With singleRun 0 the meet has two runs, so currentRun and inRun[1] take effect.
    meet.info.singleRun = 0;
    const struct {
        int run;
        bool finalClass;
        std::vector<Item> items;
    } cases[] = {
        {0, false, {{18, 0, 0, 0}}},
        {1, true, {{18, 0, 1, 0}}},
        {1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        // Only Hopp Small 1 is toggled; the empty third case shows no other class of this meet is
        // in run 1.
        meet.classes[kHoppSmall1].inRun[1] = c.finalClass ? 1 : 0;
        meet.info.currentRun = c.run;
        EXPECT_EQ(Expand(meet, {.kind = kPrintStatistics}), c.items);
    }
}

TEST_F(PrintRequestTest, StartNumberCards) {
    // One equipage gives one type 4 card, all gives one per equipage (three), and a team gives a
    // type 5 card.
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartCards, .equipage = 1}), (std::vector<Item>{{4, 0, 1, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartCards, .all = true}).size(), 3u);
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartCards, .lateOnly = true}), (std::vector<Item>{{4, 0, 2, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartCards, .team = 0}), (std::vector<Item>{{5, 0, 0, 0}}));
}

TEST_F(PrintRequestTest, ScribeFormsInStartOrderWithinClassesAndSlotOrderAcross) {
    // Hopp Small 1 lists 1, 2, 0 by start numbers 1, 2, 3; Agility Small 1 lists 0 (start 10)
    // before 2 (start 11); the team form comes last because slot 24 follows 12.
    EXPECT_EQ(Expand(meet, {.kind = kPrintScribeForms, .all = true}),
              (std::vector<Item>{{6, 0, 1, 0}, {6, 0, 2, 0}, {6, 0, 0, 0}, {6, 12, 0, 2}, {6, 12, 2, 2}, {7, 24, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintScribeForms, .classSlot = kAgilitySmall1}),
              (std::vector<Item>{{6, 12, 0, 2}, {6, 12, 2, 2}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintScribeForms, .lateOnly = true}),
              (std::vector<Item>{{6, 0, 2, 0}, {6, 12, 2, 2}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintScribeForms, .all = true, .teamsOnly = true}),
              (std::vector<Item>{{7, 24, 0, 0}}));
    // oneEquipage with equipage 0 gives its form in each class it entered, 0 and 12.
    EXPECT_EQ(Expand(meet, {.kind = kPrintScribeForms, .oneEquipage = true, .equipage = 0}),
              (std::vector<Item>{{6, 0, 0, 0}, {6, 12, 0, 2}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintScribeForms, .team = 0, .equipage = -1}), (std::vector<Item>{{7, 24, 0, 0}}));
}

TEST_F(PrintRequestTest, StartListsOfTheFinalOnlyTheFinalsDiscipline) {
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartLists, .all = true}),
              (std::vector<Item>{{8, 0, 0, 0}, {8, 12, 0, 0}, {8, 24, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartLists, .all = true, .individualsOnly = true}),
              (std::vector<Item>{{8, 0, 0, 0}, {8, 12, 0, 0}}));
    // In run 1 with all three classes in it, only Hopp Small 1 and the team class are listed;
    // agilityFinal = 1 swaps Hopp for Agility.
    meet.info.singleRun = 0;
    meet.info.currentRun = 1;
    for (int slot : {kHoppSmall1, kAgilitySmall1, kTeamSmall}) meet.classes[slot].inRun[1] = 1;
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartLists, .all = true}), (std::vector<Item>{{8, 0, 0, 0}, {8, 24, 0, 0}}));
    meet.info.agilityFinal = 1;
    EXPECT_EQ(Expand(meet, {.kind = kPrintStartLists, .all = true}), (std::vector<Item>{{8, 12, 0, 0}, {8, 24, 0, 0}}));
}

TEST_F(PrintRequestTest, ResultsAndCombinedResults) {
    EXPECT_EQ(Expand(meet, {.kind = kPrintResults, .all = true}),
              (std::vector<Item>{{10, 0, 0, 0}, {10, 12, 0, 0}, {11, 24, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintResults, .classSlot = kTeamSmall}), (std::vector<Item>{{11, 24, 0, 0}}));
    // A class and its twin give one combined item, for the first in slot order.
    EXPECT_EQ(Expand(meet, {.kind = kPrintCombined, .all = true}), (std::vector<Item>{{12, 0, 0, 0}}));
    // Asking for the twin's slot directly gives the combined item under slot 12.
    EXPECT_EQ(Expand(meet, {.kind = kPrintCombined, .classSlot = kAgilitySmall1}), (std::vector<Item>{{12, 12, 0, 0}}));
}

TEST_F(PrintRequestTest, JudgeListsOnePerRunWithResults) {
    meet.info.singleRun = 0;
    CopyText(meet.classes[kHoppSmall1].judge, "Dommer A");
    CopyText(meet.classes[kAgilitySmall1].judge, "Dommer B");
    meet.classes[kHoppSmall1].inRun[1] = 1;
    SetRun(meet, 1, kHoppSmall1, 0, 3000);
    Enter(meet, 1, kHoppSmall1, 1);
    SetRun(meet, 1, kHoppSmall1, 1, 3100);
    ASSERT_EQ(CollectJudges(meet), 3);  // "Dommer A", "Dommer B" and the team class's empty name
    // Judge 0 is "Dommer A": one list per run, 0 and 1, since equipage 1 has results in both runs.
    EXPECT_EQ(Expand(meet, {.kind = kPrintJudgeLists, .judge = 0}),
              (std::vector<Item>{{14, 0, 0, 0}, {14, 0, 1, 0}}));
    // Judge B's class has no placed or eliminated row yet.
    EXPECT_TRUE(Expand(meet, {.kind = kPrintJudgeLists, .judge = 1}).empty());
}

TEST_F(PrintRequestTest, JudgeSheetsOnlyWhereSomethingWasRun) {
    SetRun(meet, 0, kHoppSmall1, 0, 3000);
    SetRun(meet, 0, kAgilitySmall1, 0, 0, 0, 0, 0, 1);  // absent
    // A disqualified run counts as run, so equipage 2 gets a sheet in Agility Small 1, while
    // equipage 0's absent run gives none.
    SetRun(meet, 2, kAgilitySmall1, 0, 0, 0, 0, 1);
    EXPECT_EQ(Expand(meet, {.kind = kPrintJudgeSheets, .equipage = 0}), (std::vector<Item>{{16, 0, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintJudgeSheets, .all = true}),
              (std::vector<Item>{{16, 0, 0, 0}, {16, 12, 2, 2}}));
    // With no team runs there is no team sheet; after members 0 to 2 get runs a single type 17
    // sheet appears, also when asked by class.
    EXPECT_TRUE(Expand(meet, {.kind = kPrintJudgeSheets, .team = 0, .equipage = -1}).empty());
    for (int i = 0; i < 3; ++i) SetRun(meet, i, kTeamSmall, 0, 3000 + i);
    EXPECT_EQ(Expand(meet, {.kind = kPrintJudgeSheets, .team = 0, .equipage = -1}), (std::vector<Item>{{17, 0, 0, 0}}));
    EXPECT_EQ(Expand(meet, {.kind = kPrintJudgeSheets, .byClass = true, .classSlot = kTeamSmall}),
              (std::vector<Item>{{17, 0, 0, 0}}));
    // individualsOnly drops the type 17 team sheet that all would otherwise add.
    EXPECT_EQ(Expand(meet, {.kind = kPrintJudgeSheets, .all = true, .individualsOnly = true}),
              (std::vector<Item>{{16, 0, 0, 0}, {16, 12, 2, 2}}));
}

}  // namespace
}  // namespace kavalto::test
