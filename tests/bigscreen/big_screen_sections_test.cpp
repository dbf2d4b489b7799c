// The start list, the next starters and the results on the big screen, and
// the main view's results list around a big-screen paint.
#include <gtest/gtest.h>

#include <algorithm>

#include "big_screen_fixture.h"
#include "rules/result_list.h"

namespace kavalto::test {
namespace {

using BigScreenSections = BigScreenTest;

// Each case re-runs SetUp so its five starters go into a freshly made meet. With none run only the
// start list shows; with 2 of 5 run the next starters and results show; with 5 of 5 only the
// results show.
TEST_F(BigScreenSections, WhatShowsFollowsHowManyHaveRun) {
    const struct {
        const char* name;
        int withResult;        // of five starters, the first ones have run
        bool startList, nextStarters, results;
    } cases[] = {
        {"none has run", 0, true, false, false},
        {"some have run", 2, false, true, true},
        {"all have run", 5, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The first withResult starters get a time. The rest keep the all-zero default Outcome,
        // which is the not-yet-run case.
        for (int i = 0; i < 5; ++i) Starter(kHopp, "Hund" + std::to_string(i), i < c.withResult ? Outcome{3600 + i} : Outcome{});
        Paint();
        EXPECT_EQ(Shows("Start Liste"), c.startList);
        EXPECT_EQ(Shows("Neste Startende"), c.nextStarters);
        EXPECT_EQ(Shows("Resultater"), c.results);
    }
}

TEST_F(BigScreenSections, TheStartListShowsEveryStarterInStartOrder) {
    // Starter gives each new dog the next start order, so these three get 0, 1 and 2 before the
    // lines below reorder them. Bris is not present but stays on the full start list.
    const int a = Starter(kHopp, "Aks");
    const int b = Starter(kHopp, "Bris", {0, 0, 0, 0, 1});
    const int c = Starter(kHopp, "Cora");
    // Cora starts first.
    meet.equipages[c].entries[kEntryHopp].startOrder[0] = 0;
    meet.equipages[a].entries[kEntryHopp].startOrder[0] = 1;
    meet.equipages[b].entries[kEntryHopp].startOrder[0] = 2;
    Paint();
    const DrawnText* heading = Find("Start Liste");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 30);
    // At the default width of 1280 a column is 1280 / 25 = 51 pixels. So X(1) is 81, X(7) is 387
    // and X(13) is 693, and the test expects exactly the three names at X(1).
    const std::vector<const DrawnText*> dogs = Column(X(1));
    ASSERT_EQ(dogs.size(), 3u) << "a starter not present is on the full start list";
    EXPECT_EQ(dogs[0]->text, "Cora");
    EXPECT_EQ(dogs[1]->text, "Aks");
    EXPECT_EQ(dogs[2]->text, "Bris");
    // Rows of 16 from 36 below the section's top, the name one size smaller.
    EXPECT_EQ(dogs[0]->y, heading->y - 10 + 36);
    EXPECT_EQ(dogs[1]->y - dogs[0]->y, 16);
    EXPECT_EQ(dogs[0]->size, 15);
    const DrawnText* number = Find(std::to_string(100 + c));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->x, 30);
    EXPECT_EQ(number->y, dogs[0]->y - 2);
    // The start number is clipped to three columns, which is 153 pixels at this width; the club
    // further down is clipped to six, or 306.
    EXPECT_EQ(number->clipWidth, 3 * (frame.width / 25));
    const DrawnText* handler = Find("F\xF8rer Cora");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->x, X(7));
    EXPECT_EQ(handler->size, 14);
    const DrawnText* club = Find("Klubb Cora");
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->x, X(13));
    EXPECT_EQ(club->clipWidth, 6 * (frame.width / 25));
}

// Aks has a time and Bris is disqualified, so both count as run, and Cora and Embla are absent.
// Dina, Frida, Gry and Hera have not run, and the next starters are the first three of those in
// start order, so Hera is left out.
TEST_F(BigScreenSections, NextStartersAreAtMostThreeAndNeverAbsent) {
    Starter(kHopp, "Aks", {3500});
    Starter(kHopp, "Bris", {0, 0, 0, 1});       // disqualified: has run
    Starter(kHopp, "Cora", {0, 0, 0, 0, 1});    // "Ikke Møtt"
    Starter(kHopp, "Dina");
    Starter(kHopp, "Embla", {0, 0, 0, 0, 1});
    Starter(kHopp, "Frida");
    Starter(kHopp, "Gry");
    Starter(kHopp, "Hera");
    Paint();
    const DrawnText* heading = Find("Neste Startende");
    ASSERT_NE(heading, nullptr);
    const DrawnText* results = Find("Resultater");
    ASSERT_NE(results, nullptr);
    std::vector<const DrawnText*> next;
    // Column(X(1)) also holds the names in the result rows, so only names above the results
    // heading count as next starters.
    for (const DrawnText* t : Column(X(1))) {
        if (t->y < results->y) next.push_back(t);
    }
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0]->text, "Dina");
    EXPECT_EQ(next[1]->text, "Frida");
    EXPECT_EQ(next[2]->text, "Gry");
    // Rows of 18, 17 and 16, the name one size smaller.
    EXPECT_EQ(next[0]->size, 17);
    EXPECT_EQ(next[1]->size, 16);
    EXPECT_EQ(next[2]->size, 15);
    EXPECT_EQ(next[1]->y - next[0]->y, 18);
    EXPECT_EQ(next[2]->y - next[1]->y, 17);
    // Cora and Embla are absent: they are among the results as such.
    EXPECT_FALSE(Shows("Hera"));
    // The results start 30 below the last of them.
    EXPECT_EQ(results->y, next[2]->y + 16 + 30);
}

// Aks has run and Bris is absent, so no one is left to start. The heading is still drawn, but
// every name in the X(1) column lies below the results heading.
TEST_F(BigScreenSections, OnlyAbsentStartersLeftShowsNoNextStarter) {
    Starter(kHopp, "Aks", {3500});
    Starter(kHopp, "Bris", {0, 0, 0, 0, 1});
    Paint();
    const DrawnText* heading = Find("Neste Startende");
    const DrawnText* results = Find("Resultater");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(results, nullptr);
    for (const DrawnText* t : Column(X(1))) EXPECT_GT(t->y, results->y) << t->text;
}

TEST_F(BigScreenSections, ALongStartListStopsAtTheBottom) {
    // A hundred starters with no results keep the start list on screen. The frame is only 400
    // high, so the lower limit is 400 - 16 = 384.
    for (int i = 0; i < 100; ++i) Starter(kHopp, "Hund" + std::to_string(i));
    Paint(1280, 400);
    const std::vector<const DrawnText*> dogs = Column(X(1));
    ASSERT_FALSE(dogs.empty());
    // The last row is the first to end past H - 16; the one before it does not.
    EXPECT_GT(dogs.back()->y + 16, 400 - 16);
    EXPECT_LE(dogs[dogs.size() - 2]->y + 16, 400 - 16);
    EXPECT_LT(dogs.size(), 100u);
}

// Bris (35.12, no faults) is placed above Aks (38.50, one fault), and the disqualified Cora comes
// after the placed dogs. Dina has no result and gets no row.
TEST_F(BigScreenSections, ResultRowsShowPlacedAndEliminatedButNotTheUnrun) {
    Starter(kHopp, "Aks", {3850, 1});
    Starter(kHopp, "Bris", {3512});
    Starter(kHopp, "Cora", {0, 0, 0, 1});
    Starter(kHopp, "Dina");
    Paint();
    // Dina has not run: she is the next starter, not a result row.
    const DrawnText* results = Find("Resultater");
    ASSERT_NE(results, nullptr);
    std::vector<std::string> rows;
    for (const DrawnText* t : Column(X(1))) {
        if (t->y > results->y) rows.push_back(t->text);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Bris", "Aks", "Cora"}));

    const DrawnText* bris = Find("Bris");
    ASSERT_NE(bris, nullptr);
    // The first result row is 31 below the heading and the next one 35 further down, as the Aks
    // check shows. The name is clipped to six columns.
    EXPECT_EQ(bris->y, results->y + 31);
    EXPECT_EQ(bris->clipWidth, 6 * (frame.width / 25));
    const DrawnText* place = Find("1");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->x, 30);
    EXPECT_EQ(place->y, bris->y - 2);
    EXPECT_EQ(place->size, 16);
    const DrawnText* handler = Find("F\xF8rer Bris");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->x, X(7));
    // Handler and club are stacked in the middle column, 8 above and 7 below the line of the dog's
    // name.
    EXPECT_EQ(handler->y, bris->y - 8);
    const DrawnText* club = Find("Klubb Bris");
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->y, bris->y + 7);
    const DrawnText* time = Find("35.12");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->x, X(13));
    EXPECT_EQ(time->y, bris->y);
    // One fault shows as 5.00, 26 pixels into column 17, the same place as Cora's DISK. The column
    // titles sit 20 pixels into that column.
    const DrawnText* faults = Find("5.00");   // Aks: one fault
    ASSERT_NE(faults, nullptr);
    EXPECT_EQ(faults->x, X(17) + 26);
    EXPECT_EQ(Find("DISK")->x, X(17) + 26);
    const DrawnText* aks = Find("Aks");
    EXPECT_EQ(aks->y - bris->y, 35);
    for (const char* title : {"Tid", "Tidsfeil", "Feil", "Vegr.", "Tot Feil"}) EXPECT_TRUE(Shows(title)) << title;
    EXPECT_EQ(Find("Tidsfeil")->x, X(14) + 10);
    EXPECT_EQ(Find("Tot Feil")->x, X(17) + 20);
}

// Aks runs Hopp clean in 35.00 and Agility in 39.00 with one fault, so the sum is 74.00 and 5.00.
// The sum is in columns 13 and 14, Hopp in 16 and 17, and Agility in 19 and 20.
TEST_F(BigScreenSections, CombinedRowsShowTheSumAndBothParts) {
    const int a = Starter(kHopp, "Aks", {3500});
    Enter(meet, a, kAgility, 0, 500);
    Record(a, kAgility, {3900, 1});
    state.showCombined = true;
    Paint();
    EXPECT_TRUE(Shows("Sammenlagt"));
    EXPECT_EQ(Find("Hopp")->x, X(16) + 30);
    EXPECT_EQ(Find("Agility")->x, X(19) + 30);
    EXPECT_FALSE(Shows("Tidsfeil"));
    const DrawnText* aks = Find("Aks");
    ASSERT_NE(aks, nullptr);
    EXPECT_EQ(At(X(13), aks->y), "74.00");
    EXPECT_EQ(At(X(14), aks->y), "5.00");
    EXPECT_EQ(At(X(16), aks->y), "35.00");
    EXPECT_EQ(At(X(17), aks->y), "0.00");
    EXPECT_EQ(At(X(19), aks->y), "39.00");
    EXPECT_EQ(At(X(20), aks->y), "5.00");
}

// Two teams of three and a dog of the class in no team.
class BigScreenTeams : public BigScreenTest {
protected:
    // SetUp fills these: the two teams' indices, the dog in the class but in no team, and the six
    // members in order from L1 to U3.
    int lynx = -1, ulv = -1, alone = -1;
    int members[6] = {};

    void SetUp() override {
        BigScreenTest::SetUp();
        const char* dogs[6] = {"L1", "L2", "L3", "U1", "U2", "U3"};
        for (int i = 0; i < 6; ++i) members[i] = Starter(kTeamClass, dogs[i]);
        lynx = AddTeam(meet, "Lynx", kTeamClass, members[0], members[1], members[2]);
        ulv = AddTeam(meet, "Ulv", kTeamClass, members[3], members[4], members[5]);
        CopyText(meet.teams[lynx].club, "Lynxklubben");
        alone = Starter(kTeamClass, "Alene");
        state.shownClass = kTeamClass;
    }

    // Member i gets its team's time plus i. So RunAll(0, 3000, 3300) gives L1 to L3 3000, 3001 and
    // 3002, and U1 to U3 3303, 3304 and 3305.
    void RunAll(int run, int lynxTime, int ulvTime) {
        for (int i = 0; i < 6; ++i) Record(members[i], kTeamClass, {(i < 3 ? lynxTime : ulvTime) + i}, run);
    }
};

TEST_F(BigScreenTeams, TheStartListNamesTheTeamInsteadOfTheClub) {
    Paint();
    // Each member's row shows its team's name at X(13): three times Lynx, then three times Ulv.
    // Alene's row has nothing there, so the column holds six texts, not seven.
    const std::vector<const DrawnText*> clubs = Column(X(13));
    ASSERT_EQ(clubs.size(), 6u) << "the dog in no team has no team name";
    EXPECT_EQ(clubs[0]->text, "Lynx");
    EXPECT_EQ(clubs[3]->text, "Ulv");
    EXPECT_TRUE(Shows("Alene"));
}

TEST_F(BigScreenTeams, FirstRunShowsOrdinaryResultsEvenWhenCombinedIsAsked) {
    RunAll(0, 3000, 3300);
    // With no second run set up, asking for the combined view leaves showCombined false. The paint
    // below must also fall back to the single-run heading and columns when the flag is forced on.
    ChooseShownClass(state, meet, kTeamClass, true);
    EXPECT_FALSE(state.showCombined);
    // Also when the mode was set before the run went back to the first.
    state.showCombined = true;
    Paint();
    EXPECT_TRUE(Shows("Klasse: " + LongName(kTeamClass)));
    EXPECT_TRUE(Shows("Banelengde: 180"));
    EXPECT_TRUE(Shows("Tidsfeil"));
    EXPECT_FALSE(Shows("Sammenlagt"));
    EXPECT_FALSE(Shows("1. L\xF8p"));
}

TEST_F(BigScreenTeams, TeamRowsAreBoldWithThePlaceMembersPlain) {
    RunAll(0, 3000, 3300);
    Record(alone, kTeamClass, {3100});
    Paint();
    const DrawnText* lynxRow = Find("Lynx");
    ASSERT_NE(lynxRow, nullptr);
    EXPECT_TRUE(lynxRow->bold);
    EXPECT_EQ(lynxRow->x, 30);
    const DrawnText* club = Find("Lynxklubben");
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->x, X(6));
    const DrawnText* place = Find("1");
    ASSERT_NE(place, nullptr);
    // The place goes at x 10, left of the team name at x 30. The team's club goes at X(6), the
    // same column as the members' handlers.
    EXPECT_EQ(place->x, 10);
    EXPECT_EQ(place->y, lynxRow->y - 2);
    const DrawnText* member = nullptr;
    for (const DrawnText& t : drawn) {
        if (t.text == "L2" && t.y > lynxRow->y) member = &t;
    }
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(member->bold);
    // Member rows follow the team row in steps of 21, so L1 is 21 below it and L2 is 42 below it.
    EXPECT_EQ(member->y - lynxRow->y, 2 * 21);
    const DrawnText* handler = Find("F\xF8rer L2");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->x, X(6));
    // The second team starts below a separating line: 21 for the last member and 14 more.
    const DrawnText* ulvRow = Find("Ulv");
    ASSERT_NE(ulvRow, nullptr);
    EXPECT_EQ(ulvRow->y - lynxRow->y, 4 * 21 + 14);
}

TEST_F(BigScreenTeams, CombinedTeamsShowBothRunsAndNoTotalForAMemberOut) {
    // The second run is switched on for the meet, the class, each member's team entry and both
    // teams, and made the current run, so ChooseShownClass allows the combined view.
    meet.info.singleRun = 0;
    meet.info.currentRun = 1;
    meet.classes[kTeamClass].inRun[1] = 1;
    for (int i = 0; i < 6; ++i) meet.equipages[members[i]].entries[kEntryTeam].entered[1] = 1;
    meet.teams[lynx].inRun[1] = meet.teams[ulv].inRun[1] = 1;
    RunAll(0, 3000, 3300);
    RunAll(1, 3200, 3400);
    Record(members[1], kTeamClass, {0, 0, 0, 1}, 1);  // L2 disqualified in the second run
    ChooseShownClass(state, meet, kTeamClass, true);
    ASSERT_TRUE(state.showCombined);
    Paint();
    EXPECT_TRUE(Shows("Finale: Klasse: Sammenlagt " + LongName(kTeamClass)));
    EXPECT_EQ(Find("1. L\xF8p")->x, X(16) + 30);
    EXPECT_EQ(Find("2. L\xF8p")->x, X(19) + 30);
    // L1: 30.00 and 32.00, 62.00 in all.
    const DrawnText* l1 = nullptr;
    for (const DrawnText& t : drawn) {
        if (t.text == "L1" && t.x == 30) l1 = &t;
    }
    ASSERT_NE(l1, nullptr);
    EXPECT_EQ(At(X(16), l1->y), "30.00");
    EXPECT_EQ(At(X(19), l1->y), "32.00");
    EXPECT_EQ(At(X(13), l1->y), "62.00");
    // L2's row is 21 below L1's. Its first-run 30.01 still shows, while both sum columns show a
    // dash because of the disqualification in the second run.
    const int32_t l2 = l1->y + 21;
    EXPECT_EQ(At(X(16), l2), "30.01");
    EXPECT_EQ(At(X(20), l2), "DISK");
    EXPECT_EQ(At(X(13), l2), "-");
    EXPECT_EQ(At(X(14), l2), "-");
}

TEST_F(BigScreenSections, TheMainViewKeepsItsResultsList) {
    const int a = Starter(kHopp, "Aks", {3500});
    Starter(kHopp, "Bris", {3300});
    const int c = Starter(kAgility, "Cora", {4100});
    Starter(kAgility, "Dina", {3900, 1});
    Enter(meet, a, kAgility, 0, 500);
    Record(a, kAgility, {4000});
    // Cora, already in Agility, is entered in Hopp at start order 2, after Aks and Bris, and
    // disqualified there. Aks runs both classes for a combined 35.00 + 40.00 = 75.00; Bris runs
    // only Hopp.
    Enter(meet, c, kHopp, 0, 600).startOrder[0] = 2;
    Record(c, kHopp, {0, 0, 0, 1});

    // Page 5 shows the Agility class; the big screen the Hopp class, combined.
    BuildResultList(meet, kAgility, false);
    // A copy of the Agility list as the main view built it. The paint then shows a combined Hopp
    // list, and the checks below require meet.resultList to be unchanged field by field.
    const ResultList before = meet.resultList;
    state.shownClass = kHopp;
    state.showCombined = true;
    Paint();
    EXPECT_TRUE(Shows("Aks"));
    EXPECT_TRUE(Shows("75.00")) << "Aks combined";
    EXPECT_FALSE(Shows("Bris")) << "no Agility run, no combined result";

    const ResultList& after = meet.resultList;
    EXPECT_EQ(after.classSlot, kAgility);
    EXPECT_FALSE(after.combined);
    EXPECT_EQ(after.run, before.run);
    EXPECT_EQ(after.placedCount, before.placedCount);
    EXPECT_EQ(after.placedOrEliminatedCount, before.placedOrEliminatedCount);
    EXPECT_EQ(after.allCount, before.allCount);
    ASSERT_EQ(after.rows.size(), before.rows.size());
    for (size_t i = 0; i < before.rows.size(); ++i) {
        EXPECT_EQ(after.rows[i].equipage, before.rows[i].equipage) << i;
        EXPECT_EQ(after.rows[i].place, before.rows[i].place) << i;
    }
}

TEST_F(BigScreenSections, AFrameOfNoSizeIsNotPainted) {
    Starter(kHopp, "Aks", {3500});
    BuildResultList(meet, kAgility, false);
    // Free releases the earlier frame and, with a zero size, Create is skipped, so the frame stays
    // empty. Nothing is drawn, and the Agility list built before stays in place.
    Paint(0, 0);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(meet.resultList.classSlot, kAgility);
    EXPECT_TRUE(frame.empty());
}

}  // namespace
}  // namespace kavalto::test
