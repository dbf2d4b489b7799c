// The team page with real mouse and key events: new late teams, the fields,
// the size boxes and their class moves, members picked on the participant
// list (a test page stands in its place and gives the answer), removed and
// reordered, a team deleted with its start orders kept whole, navigation,
// the print menus, and the second run's locks.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "mail/mailto_address.h"
#include "pages/page_counter.h"
#include "pages/page_links.h"
#include "printing/print_request.h"
#include "ui/class_menu.h"

namespace kavalto {
namespace {

// Class slot indices: two individual classes whose dogs become members, and the three team
// classes.
constexpr int kAgilitySmall1 = 12;
constexpr int kAgilityMedium1 = 16;
constexpr int kTeamSmall = 24;
constexpr int kTeamMedium = 25;
constexpr int kTeamLarge = 26;

constexpr int32_t kNewTeam = 4042;
constexpr int32_t kDeleteTeam = 4115;
constexpr int32_t kSmall = 4158;
constexpr int32_t kMedium = 4159;
constexpr int32_t kLarge = 4160;
// Per-member ids, one for each of the four places of a team, in place order.
constexpr int32_t kChoose[4] = {4070, 4071, 4072, 4073};
constexpr int32_t kRemove[4] = {4091, 4092, 4093, 4094};
constexpr int32_t kNameBox[4] = {117, 120, 123, 126};
constexpr int32_t kStartNoBox[4] = {115, 118, 121, 124};
constexpr int32_t kHandler[4] = {116, 119, 122, 125};

// Page 7 as far as this page sees it: opened with a mode, left with an answer.
struct ChooserStandIn {
    int opened = 0;
    ParticipantChoice mode;
};
// The activate lambda captures nothing, so the record lives at namespace scope and SetUp resets it
// for each test.
ChooserStandIn chooserSeen;

PageFunctions StandInChooser() {
    PageFunctions page;
    page.activate = [](PageContext& c, void*, bool on) {
        // Only switching on counts; LoadPage with empty arguments gives a page with no widgets.
        if (!on) return;
        ++chooserSeen.opened;
        chooserSeen.mode = c.app.pageLinks.chooser;
        LoadPage(c, {}, {});
    };
    return page;
}

class TeamsPage : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        // Reset first, or counts from an earlier test would carry over.
        chooserSeen = {};
        chooser = StandInChooser();
        OpenProgram(kPageParticipants, &chooser);
        meet().info.meetForm = 0;
        // Both team classes and the two Agility level 1 classes are put in run 0.
        meet().classes[kTeamSmall].inRun[0] = 1;
        meet().classes[kTeamMedium].inRun[0] = 1;
        meet().classes[kAgilitySmall1].inRun[0] = 1;
        meet().classes[kAgilityMedium1].inRun[0] = 1;
    }

    // A dog entered in its Agility level 1 class with a start number and handler.
    int Dog(const char* name, int size, int32_t startNo, const char* handler) {
        const int e = test::AddEquipage(meet(), name, size);
        // Size 0 enters Agility Small 1, any other size Agility Medium 1.
        ClassEntry& entry = test::Enter(meet(), e, size == 0 ? kAgilitySmall1 : kAgilityMedium1, 0, startNo);
        CopyText(entry.handler, handler);
        return e;
    }
    // A team of the class at a start position, its members in the team class.
    int Team(const char* name, int slot, int32_t position, int m0 = -1, int m1 = -1, int m2 = -1, int m3 = -1) {
        const int t = test::AddTeam(meet(), name, slot, m0, m1, m2, m3);
        TeamRecord& team = meet().teams[static_cast<size_t>(t)];
        team.startOrder[0] = position;
        // Team t gets 4801 + t, so team 0 has the number a new team gets in TeamsPage's first
        // test.
        team.startNo = 4801 + t;
        return t;
    }
    const TeamRecord& TeamAt(int t) const { return meet().teams[static_cast<size_t>(t)]; }
    const ClassEntry& TeamEntry(const MeetState& m, int e) const {
        return m.equipages[static_cast<size_t>(e)].entries[kEntryTeam];
    }
    const Button& ButtonOf(int32_t id) const {
        const int32_t index = FindButton(bar(), id);
        EXPECT_GE(index, 0) << id;
        // A missing id is reported, and button 0 is returned so nothing is indexed with -1.
        return bar().buttons[static_cast<size_t>(index < 0 ? 0 : index)];
    }
    bool Checked(int32_t id) const { return ButtonOf(id).pressed != 0; }
    bool Enabled(int32_t id) const { return ButtonOf(id).enabled != 0; }
    std::string Box(int32_t id) { return FindValueBox(widgets(), id)->text; }
    std::string Field(int32_t id) { return GetText(widgets(), id); }

    // The chooser opened by the button, answering with a pick.
    void PickOnChooser(int32_t button, int32_t equipage, int32_t kind, int32_t startNo) {
        ClickButton(button);
        ASSERT_EQ(view()->page(), kPageParticipants);
        ParticipantChoice& answer = app->pageLinks.chooser;
        answer.pickedEquipage = equipage;
        answer.pickedKind = kind;
        answer.pickedClass = kind == kEntryTeam ? -1 : kAgilitySmall1;
        answer.pickedStartNo = startNo;
        view()->SetPage(kPageTeams);
        Settle();
    }

    PageFunctions chooser;
};

// With no teams the counter reads "(0 av 0)" and only kNewTeam is enabled. A new team goes into
// Team Small as a late entry with no members, not in the run, and it enables field 110 and button
// 4063.
TEST_F(TeamsPage, WithoutTeamsOnlyANewTeamCanBeMadeAndANewTeamIsALateEntryOfSmall) {
    ShowPage(4);
    EXPECT_EQ(RecordCounterText(view()->pageContext(), meet().currentTeam, meet().teamCount()), "(0 av 0)");
    EXPECT_TRUE(Enabled(kNewTeam));
    for (const int32_t id : {4039, 4057, 4058, 4063, 4081, kDeleteTeam, kSmall, kMedium, kLarge, 4047, 4045, 4044,
                             4046}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_EQ(FindTextField(widgets(), 110)->enabled, 0);

    ClickButton(kNewTeam);
    ASSERT_EQ(meet().teamCount(), 1);
    const MeetState saved = AutosavedMeet();
    for (const TeamRecord* t : {&TeamAt(0), &saved.teams[0]}) {
        EXPECT_EQ(t->classSlot, kTeamSmall);
        EXPECT_EQ(t->startNo, 4801) << "the first number of the private meet's class 24";
        EXPECT_EQ(t->inRun[0], 0);
        EXPECT_EQ(t->lateEntry, 1);
        for (const int32_t m : t->members) EXPECT_EQ(m, -1);
    }
    EXPECT_EQ(meet().currentClass, kTeamSmall);
    EXPECT_EQ(FindTextField(widgets(), 110)->enabled, 1);
    EXPECT_TRUE(Enabled(4063));
    EXPECT_FALSE(Checked(kSmall)) << "not yet in the run";
}

// A team put back into the first run starts last in its class, never on a
// position another team holds.
TEST_F(TeamsPage, ATeamPutBackIntoTheFirstRunStartsLastInItsClass) {
    // Ute shares position 0 with Først but is out of the run; showing the page puts it back in
    // after the two others, at 2.
    Team("Først", kTeamSmall, 0);
    Team("Andre", kTeamSmall, 1);
    const int out = Team("Ute", kTeamSmall, 0);
    meet().teams[static_cast<size_t>(out)].inRun[0] = 0;
    ShowPage(4);
    EXPECT_EQ(TeamAt(out).inRun[0], 1);
    EXPECT_EQ(TeamAt(out).startOrder[0], 2);
    EXPECT_EQ(AutosavedMeet().teams[static_cast<size_t>(out)].startOrder[0], 2);
}

// Each field is checked in memory and in the autosave. Field 116 is the handler of member place 0,
// so it is stored on Tass's team entry, not on the team.
TEST_F(TeamsPage, EveryFieldIsStoredAndAutosavedAndTheMailAddressEncoded) {
    const int a = Dog("Tass", 0, 101, "Ola");
    Team("Lynet", kTeamSmall, 0, a);
    ShowPage(4);
    EXPECT_FALSE(Enabled(4081)) << "no address yet";
    const struct {
        int32_t field;
        const char* typed;
        std::string (*stored)(const TeamRecord&);
    } cases[] = {
        {108, "L-17", [](const TeamRecord& t) { return std::string(t.teamNo); }},
        {110, "Lynraske", [](const TeamRecord& t) { return std::string(t.teamName); }},
        {111, "Bergen HK", [](const TeamRecord& t) { return std::string(t.club); }},
        {112, "Kari Hansen", [](const TeamRecord& t) { return std::string(t.contact); }},
        {113, "kari hansen@hk.no?cc=x", [](const TeamRecord& t) { return std::string(t.email); }},
        {116, "Per Olsen", [](const TeamRecord&) { return std::string(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EnterText(c.field, c.typed);
        // The handler has no team field to compare; it is checked below on the dog.
        if (c.field == 116) continue;
        EXPECT_EQ(c.stored(TeamAt(0)), c.typed);
        EXPECT_EQ(c.stored(AutosavedMeet().teams[0]), c.typed);
    }
    EXPECT_STREQ(TeamEntry(meet(), a).handler, "Per Olsen");
    EXPECT_STREQ(TeamEntry(AutosavedMeet(), a).handler, "Per Olsen");

    EXPECT_TRUE(Enabled(4081));
    ClickButton(4081);
    ASSERT_EQ(platform.openedAddresses.size(), 1u);
    // The space, "?" and "=" are percent-encoded and "@" is kept; multibyte UTF-8 is encoded byte
    // by byte with upper-case hex.
    EXPECT_EQ(platform.openedAddresses[0], "mailto:kari%20hansen@hk.no%3Fcc%3Dx");
    EXPECT_EQ(MailtoAddress("\xc3\xb8ystein@hk.no"), "mailto:%C3%B8ystein@hk.no");

    // A handler field of an empty place changes nothing.
    EnterText(119, "Ingen");
    for (const EquipageRecord& e : meet().equipages) EXPECT_STRNE(e.entries[kEntryTeam].handler, "Ingen");
}

// Switching Lynet to Medium puts it behind Mellom at position 1, sets size 1, empties its places
// and clears both dogs' team entries, and Tordenen moves up from 1 to 0 in Small.
TEST_F(TeamsPage, AnotherSizeMovesTheTeamToTheEndOfItsClassAndEmptiesItsMembers) {
    const int a = Dog("Tass", 0, 101, "Ola");
    const int b = Dog("Pus", 0, 102, "Kari");
    const int small = Team("Lynet", kTeamSmall, 0, a, b);
    const int behind = Team("Tordenen", kTeamSmall, 1);
    const int medium = Team("Mellom", kTeamMedium, 0);
    ShowPage(4);
    ASSERT_EQ(meet().currentTeam, small);
    EXPECT_TRUE(Checked(kSmall));

    ClickButton(kMedium);
    const MeetState saved = AutosavedMeet();
    for (const MeetState* m : {static_cast<const MeetState*>(&meet()), &saved}) {
        const TeamRecord& t = m->teams[static_cast<size_t>(small)];
        EXPECT_EQ(t.classSlot, kTeamMedium);
        EXPECT_EQ(t.size, 1);
        EXPECT_EQ(t.startOrder[0], 1) << "behind the Medium team already there";
        for (const int32_t member : t.members) EXPECT_EQ(member, -1);
        EXPECT_EQ(TeamEntry(*m, a).entered[0], 0);
        EXPECT_EQ(TeamEntry(*m, b).entered[0], 0);
        EXPECT_EQ(m->teams[static_cast<size_t>(behind)].startOrder[0], 0) << "moved up in Small";
        EXPECT_EQ(m->teams[static_cast<size_t>(medium)].startOrder[0], 0);
    }
    EXPECT_TRUE(Checked(kMedium));
    EXPECT_FALSE(Checked(kSmall));
    EXPECT_EQ(meet().currentClass, kTeamMedium);
    EXPECT_EQ(Box(kNameBox[0]), "");

    // Clearing the checked box takes the team out of the run's start list.
    ClickButton(kMedium);
    EXPECT_EQ(TeamAt(small).inRun[0], 0);
    EXPECT_EQ(AutosavedMeet().teams[static_cast<size_t>(small)].inRun[0], 0);
    for (const int32_t id : {kSmall, kMedium, kLarge}) EXPECT_FALSE(Checked(id)) << id;

    // Checked again in the same class: last again, with its own number kept.
    ClickButton(kMedium);
    EXPECT_EQ(TeamAt(small).inRun[0], 1);
    EXPECT_EQ(TeamAt(small).startOrder[0], 1);
    EXPECT_EQ(TeamAt(small).startNo, 4801 + small);
}

// A stored size of 7 is shown as Large and written back as 2.
TEST_F(TeamsPage, ASizeBeyondLargeIsShownAndStoredAsLarge) {
    const int t = Team("Store", kTeamLarge, 0);
    meet().classes[kTeamLarge].inRun[0] = 1;
    meet().teams[static_cast<size_t>(t)].size = 7;
    ShowPage(4);
    EXPECT_TRUE(Checked(kLarge));
    EXPECT_FALSE(Checked(kSmall));
    EXPECT_EQ(TeamAt(t).size, 2);
    EXPECT_EQ(AutosavedMeet().teams[static_cast<size_t>(t)].size, 2);
}

// Tass is in place 0, and Opptatt in another team. Each chooser answer below changes the team only
// where the comments say.
TEST_F(TeamsPage, MembersComeFromTheChooserAndAreRemovedAndReordered) {
    const int a = Dog("Tass", 0, 101, "Ola");
    const int b = Dog("Pus", 0, 102, "Kari");
    const int c = Dog("Bamse", 0, 103, "Per");
    const int elsewhere = Dog("Opptatt", 0, 104, "Siv");
    const int team = Team("Lynet", kTeamSmall, 0, a);
    Team("Annet", kTeamSmall, 1, elsewhere);
    ShowPage(4);
    ASSERT_EQ(meet().currentTeam, team);

    // A member for place 2: the team entry takes the class, the start
    // number and the handler of the entry picked.
    PickOnChooser(kChoose[1], b, kEntryAgility, 102);
    // The chooser was opened for a member of a Small team.
    EXPECT_TRUE(chooserSeen.mode.memberMode);
    EXPECT_EQ(chooserSeen.mode.memberSize, 0);
    EXPECT_EQ(TeamAt(team).members[1], b);
    {
        const MeetState saved = AutosavedMeet();
        const ClassEntry& entry = TeamEntry(saved, b);
        EXPECT_EQ(entry.entered[0], 1);
        EXPECT_EQ(entry.classSlot, kTeamSmall);
        EXPECT_EQ(entry.startNo, 102);
        EXPECT_STREQ(entry.handler, "Kari");
        EXPECT_EQ(saved.teams[static_cast<size_t>(team)].members[1], b);
    }
    EXPECT_EQ(Box(kNameBox[1]), "Pus");
    EXPECT_EQ(Box(kStartNoBox[1]), "102");
    EXPECT_EQ(Field(kHandler[1]), "Kari");

    // Another dog in the same place: the one before leaves the team class.
    PickOnChooser(kChoose[1], c, kEntryAgility, 103);
    EXPECT_EQ(TeamAt(team).members[1], c);
    EXPECT_EQ(TeamEntry(meet(), b).entered[0], 0);

    // A dog running in a team already ("#") is not taken.
    PickOnChooser(kChoose[2], elsewhere, kEntryAgility, 104);
    EXPECT_EQ(TeamAt(team).members[2], -1);
    // Nothing picked ("Avslutt"): nothing changes, the team stays shown.
    PickOnChooser(kChoose[2], -1, -1, 0);
    EXPECT_EQ(TeamAt(team).members[2], -1);
    EXPECT_EQ(meet().currentTeam, team);

    // Removing a member leaves its place empty; the others keep theirs.
    ClickButton(kRemove[0]);
    EXPECT_EQ(TeamAt(team).members[0], -1);
    EXPECT_EQ(TeamAt(team).members[1], c);
    EXPECT_EQ(TeamEntry(AutosavedMeet(), a).entered[0], 0);
    EXPECT_EQ(Box(kNameBox[0]), "");
    EXPECT_EQ(Box(kNameBox[1]), "Bamse");
    EXPECT_EQ(Box(kStartNoBox[1]), "103");

    // The move-down buttons swap neighbours.
    ClickButton(4107);
    EXPECT_EQ(TeamAt(team).members[0], c);
    EXPECT_EQ(TeamAt(team).members[1], -1);
    ClickButton(4107);
    ClickButton(4108);
    EXPECT_EQ(TeamAt(team).members[1], -1);
    EXPECT_EQ(TeamAt(team).members[2], c);
    EXPECT_EQ(AutosavedMeet().teams[static_cast<size_t>(team)].members[2], c);
}

// Button 4069 opens the chooser in team mode; the picked team is shown with its class. With no
// pick the shown team stays, arriving from page 1 shows team 0, and a chooser opened from the meet
// page does not steer this page.
TEST_F(TeamsPage, TheTeamShownOnArrivalFollowsTheChooserOrIsTheFirst) {
    Team("En", kTeamSmall, 0);
    Team("To", kTeamSmall, 1);
    const int third = Team("Tre", kTeamMedium, 0);
    ShowPage(4);
    ClickButton(4069);
    EXPECT_TRUE(chooserSeen.mode.teamMode);
    app->pageLinks.chooser.pickedTeam = third;
    view()->SetPage(kPageTeams);
    Settle();
    EXPECT_EQ(meet().currentTeam, third);
    EXPECT_EQ(meet().currentClass, kTeamMedium);
    EXPECT_EQ(Field(110), "Tre");

    // Nothing picked: the team stays.
    ClickButton(4069);
    view()->SetPage(kPageTeams);
    Settle();
    EXPECT_EQ(meet().currentTeam, third);

    // From anywhere else: the first team.
    ShowPage(1);
    ShowPage(4);
    EXPECT_EQ(meet().currentTeam, 0);

    // The chooser opened for another page answers that page, not this one.
    view()->SetPage(kPageMeet);
    view()->SetPage(kPageParticipants);
    app->pageLinks.chooser.pickedTeam = third;
    view()->SetPage(kPageTeams);
    Settle();
    EXPECT_EQ(meet().currentTeam, 0);
}

// Traced: 4044 goes 0 to 1, 4046 to 2; Down at the last stays 2; Up to 1; 4045 to 0; Up at the
// first stays 0; 4046 to 2; 4047 to 0. Clicks are only made on enabled buttons, since the end
// buttons switch off.
TEST_F(TeamsPage, TheNavigationStepsThroughTheTeams) {
    Team("En", kTeamSmall, 0);
    Team("To", kTeamMedium, 0);
    Team("Tre", kTeamSmall, 1);
    ShowPage(4);
    const struct {
        int32_t button;     // 0: a key
        Qt::Key key;
        int32_t shown;
    } steps[] = {
        {4044, Qt::Key_unknown, 1}, {4046, Qt::Key_unknown, 2}, {0, Qt::Key_Down, 2},
        {0, Qt::Key_Up, 1},         {4045, Qt::Key_unknown, 0}, {0, Qt::Key_Up, 0},
        {4046, Qt::Key_unknown, 2}, {4047, Qt::Key_unknown, 0},
    };
    for (const auto& s : steps) {
        if (s.button != 0) {
            if (Enabled(s.button)) ClickButton(s.button);
        } else {
            PressKey(s.key);
        }
        SCOPED_TRACE(s.shown);
        EXPECT_EQ(meet().currentTeam, s.shown);
        EXPECT_EQ(meet().currentClass, TeamAt(s.shown).classSlot);
        EXPECT_EQ(Field(110), std::string(TeamAt(s.shown).teamName));
        const bool first = s.shown == 0;
        const bool last = s.shown == 2;
        EXPECT_EQ(Enabled(4047), !first);
        EXPECT_EQ(Enabled(4045), !first);
        EXPECT_EQ(Enabled(4044), !last);
        EXPECT_EQ(Enabled(4046), !last);
    }
    // The counter is one-based: team 0 of 3 reads "(1 av 3)".
    EXPECT_EQ(RecordCounterText(view()->pageContext(), meet().currentTeam, meet().teamCount()), "(1 av 3)");
}

// Deleting a team: the members' team entries are cleared, the team leaves
// the start order of both runs, and the current team stays valid.
TEST_F(TeamsPage, DeletingATeamKeepsTheStartOrdersOfBothRunsWhole) {
    // The final runs in reverse, En 2, To 1, Tre 0. Deleting To leaves En 0 and Tre 1 in run 0,
    // and En 1 and Tre 0 in the final, with Pus's team entries cleared in both runs.
    const int a = Dog("Tass", 0, 101, "Ola");
    const int b = Dog("Pus", 0, 102, "Kari");
    const int c = Dog("Bamse", 0, 103, "Per");
    Team("En", kTeamSmall, 0, a);
    Team("To", kTeamSmall, 1, b);
    Team("Tre", kTeamSmall, 2, c);
    meet().info.singleRun = 0;
    meet().classes[kTeamSmall].inRun[1] = 1;
    for (int t = 0; t < 3; ++t) {
        meet().teams[static_cast<size_t>(t)].inRun[1] = 1;
        meet().teams[static_cast<size_t>(t)].startOrder[1] = 2 - t;  // the final runs in reverse
    }
    meet().equipages[static_cast<size_t>(b)].entries[kEntryTeam].entered[1] = 1;
    ShowPage(4);

    // The middle team; "No" first changes nothing.
    ClickButton(4044);
    // With no answer queued the question is declined and all three teams stay.
    ClickButton(kDeleteTeam);
    EXPECT_EQ(platform.questions.back(), "Slette dette laget. Er du sikker?");
    EXPECT_EQ(meet().teamCount(), 3);
    platform.answers.push_back(true);
    ClickButton(kDeleteTeam);
    const MeetState saved = AutosavedMeet();
    for (const MeetState* m : {static_cast<const MeetState*>(&meet()), &saved}) {
        ASSERT_EQ(m->teamCount(), 2);
        EXPECT_STREQ(m->teams[1].teamName, "Tre");
        EXPECT_EQ(m->teams[0].startOrder[0], 0);
        EXPECT_EQ(m->teams[1].startOrder[0], 1);
        EXPECT_EQ(m->teams[0].startOrder[1], 1);
        EXPECT_EQ(m->teams[1].startOrder[1], 0);
        EXPECT_EQ(TeamEntry(*m, b).entered[0], 0);
        EXPECT_EQ(TeamEntry(*m, b).entered[1], 0);
        EXPECT_EQ(TeamEntry(*m, c).entered[0], 1);
    }
    EXPECT_EQ(meet().currentTeam, 0) << "the one before is shown";
    EXPECT_EQ(Field(110), "En");

    // The first team: the page starts again on the new first.
    platform.answers.push_back(true);
    // Deleting the first team shows the new first, Tre, at position 0, and Tass's team entry is
    // cleared.
    ClickButton(kDeleteTeam);
    ASSERT_EQ(meet().teamCount(), 1);
    EXPECT_EQ(meet().currentTeam, 0);
    EXPECT_EQ(Field(110), "Tre");
    EXPECT_EQ(TeamAt(0).startOrder[0], 0);
    EXPECT_EQ(TeamEntry(AutosavedMeet(), a).entered[0], 0);

    // The last one: an empty page.
    platform.answers.push_back(true);
    ClickButton(kDeleteTeam);
    EXPECT_EQ(meet().teamCount(), 0);
    EXPECT_EQ(meet().currentTeam, 0);
    EXPECT_EQ(AutosavedMeet().teamCount(), 0);
    EXPECT_FALSE(Enabled(kDeleteTeam));
}

// With meetForm 1 the delete button is hidden, not only disabled.
TEST_F(TeamsPage, AClubMeetHasNoDeleteButton) {
    meet().info.meetForm = 1;
    Team("En", kTeamSmall, 0);
    ShowPage(4);
    EXPECT_EQ(ButtonOf(kDeleteTeam).visible, 0);
}

// With run 1 current, the team's class and members are locked, the member handler field is
// disabled and the team name stays editable; its run-0 entry is kept.
TEST_F(TeamsPage, TheSecondRunLocksTheTeamsClassesAndMembers) {
    const int a = Dog("Tass", 0, 101, "Ola");
    Team("En", kTeamSmall, 0, a);
    meet().info.singleRun = 0;
    meet().info.currentRun = 1;
    meet().classes[kTeamSmall].inRun[1] = 1;
    meet().teams[0].inRun[1] = 1;
    ShowPage(4);
    for (const int32_t id : {kNewTeam, kDeleteTeam, kSmall, kMedium, kLarge, kChoose[0], kRemove[0], 4107}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_EQ(FindTextField(widgets(), kHandler[0])->enabled, 0);
    EXPECT_EQ(FindTextField(widgets(), 110)->enabled, 1);
    EXPECT_EQ(meet().teams[0].inRun[0], 1);
}

// Each case opens a menu, clicks its entries in turn and checks the print request; 458 then a
// class code picks a single class. Team 1 is the team shown after 4044 from the first.
TEST_F(TeamsPage, ThePrintMenusAskWhatAndOpenThePrintList) {
    const int a = Dog("Tass", 0, 101, "Ola");
    Team("En", kTeamSmall, 0, a);
    Team("To", kTeamSmall, 1);
    const struct {
        int32_t button;
        std::vector<int32_t> choices;  // menu entries clicked in turn
        int32_t kind;
        bool all;
        int32_t team;                  // -2: not looked at
        int32_t classSlot;             // -1: not looked at
    } cases[] = {
        {4063, {451}, kPrintTeamEntryForms, false, 1, -1},
        {4063, {455}, kPrintTeamEntryForms, true, -2, -1},
        {4057, {456}, kPrintStartLists, true, -2, -1},
        {4057, {458, kClassCodeBase + kTeamSmall}, kPrintStartLists, false, -2, kTeamSmall},
        {4058, {451}, kPrintScribeForms, false, 1, -1},
        {4058, {458, kClassCodeBase + kTeamSmall}, kPrintScribeForms, false, -2, kTeamSmall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.choices.front());
        view()->SetPage(kPageTeams);
        Settle();
        ClickButton(4044);  // the second team
        // Cleared before each case so fields from the previous case cannot pass.
        app->printRequest = PrintRequest{};
        ClickButton(c.button);
        for (const int32_t code : c.choices) ClickPopupEntry(code);
        const PrintRequest& r = app->printRequest;
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.all, c.all);
        if (c.team != -2) {
            EXPECT_EQ(r.team, c.team);
        }
        if (c.classSlot != -1) {
            EXPECT_EQ(r.classSlot, c.classSlot);
        }
        if (c.kind != kPrintTeamEntryForms) {
            EXPECT_TRUE(r.teamsOnly);
        }
        EXPECT_GT(r.count(), 0);
        EXPECT_EQ(view()->page(), kPagePrintList);
    }

    // "Rediger Startlisten": a team class for the start list editor.
    view()->SetPage(kPageTeams);
    Settle();
    // 4039 opens a class menu; the chosen team class is handed to the editor through
    // pageLinks.editorClass.
    ClickButton(4039);
    ClickPopupEntry(kClassCodeBase + kTeamSmall);
    EXPECT_EQ(view()->page(), kPageStartListEditor);
    EXPECT_EQ(app->pageLinks.editorClass, kTeamSmall);
}

// Leaving the page takes over what is typed and numbers the team members
// of each team class in team order.
TEST_F(TeamsPage, LeavingTakesOverTheTypingAndOrdersTheTeamMembers) {
    const int a = Dog("Tass", 0, 101, "Ola");
    const int b = Dog("Pus", 0, 102, "Kari");
    Team("En", kTeamSmall, 1, a);
    Team("To", kTeamSmall, 0, b);
    ShowPage(4);
    ClickItem(110);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText("Uferdig");
    ShowPage(1);
    const MeetState saved = AutosavedMeet();
    EXPECT_STREQ(saved.teams[0].teamName, "Uferdig");
    EXPECT_EQ(TeamEntry(saved, b).startOrder[0], 0);
    EXPECT_EQ(TeamEntry(saved, a).startOrder[0], 1);
}

}  // namespace
}  // namespace kavalto
