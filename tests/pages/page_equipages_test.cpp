// The equipage page with real mouse and key events: the fields and their
// autosave, the class boxes and their start numbers, size, levels and sex,
// the season mark, late entries, deleting, the draw, stepping and arrival,
// the empty mode, and the menus, lists and mail it leads to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "meet/journal.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "pages/page_counter.h"
#include "printing/print_request.h"
#include "support/registration_meet.h"

namespace kavalto {
namespace {

using Names = std::vector<std::string>;

constexpr int kAgilitySmall1 = 12;
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmallOpen = 15;
constexpr int kAgilityMedium1 = 16;
constexpr int kAgilityMedium2 = 17;
constexpr int kHoppMedium1 = 4;
constexpr int kAgilityMediumOpen = 19;
constexpr int kHoppMediumOpen = 7;

// Box, start number box and handler field of each entry.
constexpr int32_t kAgilityBox = 4050, kAgilityOpenBox = 4051, kHoppBox = 4052, kHoppOpenBox = 4053;

class EquipagePage : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
    }

    // A private meet with Small and Medium classes in the first run:
    // "Tass" (Small bitch, Agility 1 and Hopp 1, numbers 2401 and 1),
    // "Rex" (Small male), "Luna" (Small bitch, Agility 1, number 2402).
    void SmallMeet() {
        MeetState& m = meet();
        m.info.meetForm = 0;
        for (const int slot : {kAgilitySmall1, kHoppSmall1, kAgilitySmallOpen, 3, kAgilityMedium1, kAgilityMedium2,
                               kHoppMedium1, kAgilityMediumOpen, kHoppMediumOpen}) {
            m.classes[static_cast<size_t>(slot)].inRun[0] = 1;
        }
        const int tass = test::AddEquipage(m, "Tass");
        CopyText(Dog(tass).handlerName, "Kari Nordmann");
        CopyText(Dog(tass).email, "kari@example.no");
        test::Enter(m, tass, kAgilitySmall1, 0, 2401).startOrder[0] = 0;
        test::Enter(m, tass, kHoppSmall1, 0, 1).startOrder[0] = 0;
        const int rex = test::AddEquipage(m, "Rex");
        Dog(rex).sex = 1;
        CopyText(Dog(rex).handlerName, "Per Berg");
        const int luna = test::AddEquipage(m, "Luna");
        CopyText(Dog(luna).handlerName, "Ola Hansen");
        test::Enter(m, luna, kAgilitySmall1, 0, 2402).startOrder[0] = 1;
    }

    EquipageRecord& Dog(int index) const { return meet().equipages[static_cast<size_t>(index)]; }
    ClassEntry& Entry(int index, int kind) const { return Dog(index).entries[kind]; }
    bool Enabled(int32_t id) const {
        const int32_t index = FindButton(bar(), id);
        return index >= 0 && bar().buttons[static_cast<size_t>(index)].enabled != 0;
    }
    bool Visible(int32_t id) const {
        const int32_t index = FindButton(bar(), id);
        return index >= 0 && bar().buttons[static_cast<size_t>(index)].visible != 0;
    }
    bool Checked(int32_t id) const { return IsPressed(bar(), id); }
    std::string Text(int32_t id) const { return GetText(widgets(), id); }
    std::string BoxText(int32_t id) const { return FindValueBox(widgets(), id)->text; }
    bool FieldEnabled(int32_t id) const { return FindTextField(widgets(), id)->enabled != 0; }
    bool ChoiceEnabled(int32_t id) const { return FindDropDown(widgets(), id)->enabled != 0; }
    // The counter as the page draws it.
    std::string Counter() {
        return RecordCounterText(view()->pageContext(), meet().currentEquipage, meet().equipageCount());
    }

    void ShowEquipage(int index) {
        meet().currentEquipage = index;
        ShowPage(3);
    }
    // Another page answers as pages 7 and 9 do: it sets what was picked and
    // shows page 3 again.
    void ComeBackFrom(int32_t page) {
        view()->SetPage(page);
        Settle();
        view()->SetPage(3);
        Settle();
    }
};

TEST_F(EquipagePage, ShowsTheEquipageAndEveryCommittedFieldIsInTheAutosaveAtOnce) {
    SmallMeet();
    ShowEquipage(0);
    EXPECT_EQ(Text(75), "Tass");
    EXPECT_EQ(Text(87), "Kari Nordmann");
    EXPECT_EQ(BoxText(96), "2401");
    EXPECT_EQ(BoxText(94), "1");
    EXPECT_EQ(BoxText(97), "");
    EXPECT_EQ(Text(100), "Kari Nordmann");  // the entry's own handler
    EXPECT_TRUE(Checked(kAgilityBox));
    EXPECT_FALSE(Checked(kAgilityOpenBox));
    EXPECT_TRUE(FieldEnabled(100));
    EXPECT_FALSE(FieldEnabled(101)) << "the handler of a class not entered";
    EXPECT_EQ(Counter(), "(1 av 3)");

    const struct {
        int32_t field;
        const char* typed;
        std::string_view (*stored)(const EquipageRecord&);
    } cases[] = {
        {74, "NO12345/19", [](const EquipageRecord& e) { return FieldText(e.regNo); }},
        {75, "Tassen", [](const EquipageRecord& e) { return FieldText(e.dogName); }},
        {76, "Tassi", [](const EquipageRecord& e) { return FieldText(e.callName); }},
        {77, "Sheltie", [](const EquipageRecord& e) { return FieldText(e.breed); }},
        {87, "Kari Berg", [](const EquipageRecord& e) { return FieldText(e.handlerName); }},
        {87, "Kari Berg", [](const EquipageRecord& e) { return FieldText(e.entries[kEntryTeam].handler); }},
        {83, "Storgata 1", [](const EquipageRecord& e) { return FieldText(e.address); }},
        {84, "0150 Oslo", [](const EquipageRecord& e) { return FieldText(e.place); }},
        {85, "Oslo HK", [](const EquipageRecord& e) { return FieldText(e.club); }},
        {86, "kari@hk.no", [](const EquipageRecord& e) { return FieldText(e.email); }},
        {100, "Per Berg", [](const EquipageRecord& e) { return FieldText(e.entries[kEntryAgility].handler); }},
        {98, "Ola Berg", [](const EquipageRecord& e) { return FieldText(e.entries[kEntryHopp].handler); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EnterText(c.field, c.typed);
        EXPECT_EQ(c.stored(Dog(0)), c.typed);
        EXPECT_EQ(c.stored(AutosavedMeet().equipages[0]), c.typed);
    }
    // The other entries keep their handlers; Tab commits as well.
    EXPECT_STREQ(Entry(0, kEntryHopp).handler, "Ola Berg");
    EnterText(75, "Tøffen", Qt::Key_Tab);
    EXPECT_STREQ(AutosavedMeet().equipages[0].dogName, "T\xF8" "ffen");
}

// Only a bitch can be in season: a male read from a file loses the mark, a
// bitch made male loses it, and a male's box cannot be ticked.
TEST_F(EquipagePage, AMaleNeverKeepsTheInSeasonMarkAndItsBoxIsDisabled) {
    SmallMeet();
    Dog(1).inSeason = 1;
    Dog(0).inSeason = 1;
    ShowEquipage(1);
    EXPECT_EQ(Dog(1).inSeason, 0);
    EXPECT_EQ(AutosavedMeet().equipages[1].inSeason, 0);
    EXPECT_FALSE(Enabled(4111));
    EXPECT_FALSE(Checked(4111));
    ClickButton(4111);
    EXPECT_EQ(Dog(1).inSeason, 0);
    EXPECT_FALSE(Checked(4111));

    PressKey(Qt::Key_Up);
    ASSERT_EQ(meet().currentEquipage, 0);
    EXPECT_TRUE(Enabled(4111));
    EXPECT_TRUE(Checked(4111));
    PickOption(5005, 1);  // "Hannhund"
    EXPECT_EQ(Dog(0).sex, 1);
    EXPECT_EQ(Dog(0).inSeason, 0);
    EXPECT_FALSE(Enabled(4111));
    EXPECT_FALSE(Checked(4111));
    EXPECT_EQ(AutosavedMeet().equipages[0].sex, 1);
    EXPECT_EQ(AutosavedMeet().equipages[0].inSeason, 0);
}

// A number once given stays with the entry; a new entry gets the class's
// next number; the handler is taken from the dog's handler only when empty.
TEST_F(EquipagePage, TickingAClassGivesAStartNumberOnlyWhenTheEntryHasNone) {
    SmallMeet();
    const struct {
        int dog;
        int32_t box;
        int kind;
        int32_t startNoBefore;
        const char* handlerBefore;
        int32_t startNoAfter;
        const char* handlerAfter;
        Names order;
    } cases[] = {
        // Rex joins Agility Small 1: the private meet's next number of the class.
        {1, kAgilityBox, kEntryAgility, 0, "", 2403, "Per Berg", {"Tass", "Luna", "Rex"}},
        // Rex left Hopp Small 1 once with number 7 and a handler of its own.
        {1, kHoppBox, kEntryHopp, 7, "Siri Berg", 7, "Siri Berg", {"Tass", "Rex"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Entry(c.dog, c.kind).startNo = c.startNoBefore;
        CopyText(Entry(c.dog, c.kind).handler, c.handlerBefore);
        ShowEquipage(c.dog);
        ClickButton(c.box);
        const ClassEntry& entry = Entry(c.dog, c.kind);
        EXPECT_EQ(entry.entered[0], 1);
        EXPECT_EQ(entry.startNo, c.startNoAfter);
        EXPECT_STREQ(entry.handler, c.handlerAfter);
        EXPECT_EQ(test::StartOrderNames(meet(), entry.classSlot, 0), c.order);
        EXPECT_EQ(BoxText(c.kind == kEntryHopp ? 94 : 96), std::to_string(c.startNoAfter));
        EXPECT_TRUE(FieldEnabled(c.kind == kEntryHopp ? 98 : 100));
        const MeetState saved = AutosavedMeet();
        EXPECT_EQ(saved.equipages[static_cast<size_t>(c.dog)].entries[c.kind].startNo, c.startNoAfter);
        EXPECT_EQ(test::StartOrderNames(saved, entry.classSlot, 0), c.order);
    }
    // Cleared: out of the start list, the gap closed, the number kept.
    ShowEquipage(0);
    ClickButton(kAgilityBox);
    EXPECT_EQ(Entry(0, kEntryAgility).entered[0], 0);
    EXPECT_EQ(Entry(0, kEntryAgility).startNo, 2401);
    EXPECT_EQ(test::StartOrderNames(meet(), kAgilitySmall1, 0), (Names{"Luna", "Rex"}));
    EXPECT_EQ(test::StartOrderFaults(meet()), "");
    EXPECT_EQ(BoxText(96), "");
    EXPECT_EQ(Text(100), "");
    EXPECT_EQ(AutosavedMeet().equipages[0].entries[kEntryAgility].entered[0], 0);
}

// The pointer going straight from a class box onto the handler field beside
// it leaves the box's hover mark behind; the click belongs to the field.
TEST_F(EquipagePage, AClickOnTheHandlerFieldNextToAClassBoxLeavesTheBoxAlone) {
    SmallMeet();
    ShowEquipage(1);
    ClickButton(kAgilityBox);
    ASSERT_EQ(Entry(1, kEntryAgility).entered[0], 1);
    ClickItem(100);
    EXPECT_EQ(Entry(1, kEntryAgility).entered[0], 1);
    EXPECT_TRUE(Checked(kAgilityBox));
    EXPECT_EQ(EditingField(widgets()), 100);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText("Per Berg jr.");
    PressKey(Qt::Key_Return);
    EXPECT_STREQ(AutosavedMeet().equipages[1].entries[kEntryAgility].handler, "Per Berg jr.");
}

// The size: a dog from the club's file asks first (and No changes nothing),
// a late entry is moved at once; all four entries go to the new size's
// classes with their entered marks, handlers and numbers.
TEST_F(EquipagePage, ASizeChangeAsksUnlessLateAndMovesAllFourEntries) {
    const struct {
        bool late;
        int32_t from, to;
        std::vector<bool> answers;
        const char* question;
        int32_t sizeAfter;
    } cases[] = {
        {false, 0, 1, {true}, "Sikker på at hunden har vokst?", 1},
        {false, 1, 0, {false}, "Sikker på at hunden har krympet?", 1},
        {true, 0, 1, {}, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.late);
        SetInitialMeet(meet());
        SmallMeet();
        test::Enter(meet(), 0, kAgilitySmallOpen, 0, 2410).startOrder[0] = 0;
        CopyText(Entry(0, kEntryAgilityOpen).handler, "Åse");
        Dog(0).lateEntry = c.late ? 1 : 0;
        if (c.from == 1) {
            // Already Medium, in Medium classes.
            SetInitialMeet(meet());
            SmallMeet();
            Dog(0).size = 1;
            Entry(0, kEntryAgility).classSlot = kAgilityMedium1;
            Entry(0, kEntryHopp).classSlot = kHoppMedium1;
        }
        platform.questions.clear();
        for (const bool a : c.answers) platform.answers.push_back(a);
        ShowEquipage(0);
        PickOption(308, c.to);
        if (c.question != nullptr) {
            ASSERT_EQ(platform.questions.size(), 1u);
            EXPECT_EQ(platform.questions[0], c.question);
        } else {
            EXPECT_TRUE(platform.questions.empty());
        }
        EXPECT_EQ(Dog(0).size, c.sizeAfter);
        EXPECT_EQ(SelectedValue(widgets(), 308), c.sizeAfter);
        EXPECT_EQ(AutosavedMeet().equipages[0].size, c.sizeAfter);
        EXPECT_EQ(test::StartOrderFaults(meet()), "");
        if (c.from == 0) {
            EXPECT_EQ(Entry(0, kEntryAgility).classSlot, kAgilityMedium1);
            EXPECT_EQ(Entry(0, kEntryHopp).classSlot, kHoppMedium1);
            EXPECT_EQ(Entry(0, kEntryAgilityOpen).classSlot, kAgilityMediumOpen);
            EXPECT_EQ(Entry(0, kEntryHoppOpen).classSlot, kHoppMediumOpen);
            EXPECT_EQ(Entry(0, kEntryAgilityOpen).entered[0], 1);
            EXPECT_STREQ(Entry(0, kEntryAgilityOpen).handler, "Åse");
            EXPECT_EQ(Entry(0, kEntryAgility).startNo, 2401);
            EXPECT_EQ(test::StartOrderNames(meet(), kAgilitySmall1, 0), (Names{"Luna"}));
            EXPECT_EQ(test::StartOrderNames(meet(), kAgilityMedium1, 0), (Names{"Tass"}));
            EXPECT_EQ(test::StartOrderNames(meet(), kAgilityMediumOpen, 0), (Names{"Tass"}));
            EXPECT_TRUE(test::StartOrderNames(meet(), kAgilitySmallOpen, 0).empty());
            EXPECT_EQ(AutosavedMeet().equipages[0].entries[kEntryAgilityOpen].classSlot, kAgilityMediumOpen);
            EXPECT_TRUE(Checked(kAgilityOpenBox));
        }
    }
}

// A file whose entry is entered in a class the dog's level does not
// select: the showing moves it there with its place, and saves it.
TEST_F(EquipagePage, AnEnteredClassThatIsNotTheDogsLevelMovesWhenShown) {
    SmallMeet();
    const int bella = test::AddEquipage(meet(), "Bella");
    test::Enter(meet(), bella, kHoppSmall1 + 1, 0, 201).startOrder[0] = 0;
    Dog(0).hoppLevel = 1;  // Tass, entered in Hopp Small 1
    ShowEquipage(0);
    EXPECT_EQ(Entry(0, kEntryHopp).classSlot, kHoppSmall1 + 1);
    EXPECT_EQ(Entry(0, kEntryHopp).entered[0], 1);
    EXPECT_EQ(test::StartOrderNames(meet(), kHoppSmall1 + 1, 0), (Names{"Bella", "Tass"}));
    EXPECT_EQ(test::StartOrderFaults(meet()), "");
    EXPECT_EQ(AutosavedMeet().equipages[0].entries[kEntryHopp].classSlot, kHoppSmall1 + 1);
}

// A size or level outside its range (a damaged file) selects no class:
// nothing is offered or stored until a size is picked.
TEST_F(EquipagePage, ASizeOrLevelOutsideItsRangeSelectsNoClass) {
    SmallMeet();
    Dog(1).size = 7;
    Dog(1).hoppLevel = -3;
    ShowEquipage(1);
    for (const int32_t id : {kAgilityBox, kHoppBox, kAgilityOpenBox, kHoppOpenBox}) EXPECT_FALSE(Enabled(id)) << id;
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(Entry(1, kind).classSlot, 0) << kind;
    platform.answers.push_back(true);
    PickOption(308, 1);
    EXPECT_EQ(Dog(1).size, 1);
    EXPECT_EQ(Entry(1, kEntryAgility).classSlot, kAgilityMedium1);
    EXPECT_TRUE(Enabled(kAgilityBox));
    EXPECT_FALSE(Enabled(kHoppBox));
    EXPECT_EQ(Entry(1, kEntryHopp).classSlot, 0);
    EXPECT_EQ(AutosavedMeet().equipages[1].size, 1);
}

TEST_F(EquipagePage, ALevelChangeMovesTheEnteredLevelClassOnly) {
    SmallMeet();
    Dog(0).size = 1;
    Entry(0, kEntryAgility).classSlot = kAgilityMedium1;
    Entry(0, kEntryHopp).classSlot = kHoppMedium1;
    ShowEquipage(0);
    PickOption(297, 1);  // "Klasse 2"
    EXPECT_EQ(Dog(0).agilityLevel, 1);
    EXPECT_EQ(Entry(0, kEntryAgility).classSlot, kAgilityMedium2);
    EXPECT_EQ(Entry(0, kEntryAgility).entered[0], 1);
    EXPECT_EQ(Entry(0, kEntryHopp).classSlot, kHoppMedium1);
    EXPECT_EQ(test::StartOrderNames(meet(), kAgilityMedium2, 0), (Names{"Tass"}));
    EXPECT_EQ(AutosavedMeet().equipages[0].entries[kEntryAgility].classSlot, kAgilityMedium2);
    EXPECT_TRUE(platform.questions.empty());
}

// Ticking the season box puts the dog last; with Ctrl and Alt the press
// closes the gaps of the start lists instead; in the final it moves the dog
// only in the final's orders.
TEST_F(EquipagePage, TheSeasonBoxMovesTheDogLastAndCtrlAltRepairsTheLists) {
    SmallMeet();
    const int bella = test::AddEquipage(meet(), "Bella");
    test::Enter(meet(), bella, kAgilitySmall1, 0, 2403).startOrder[0] = 2;
    ShowEquipage(0);
    ClickButton(4111);
    EXPECT_EQ(Dog(0).inSeason, 1);
    EXPECT_EQ(test::StartOrderNames(meet(), kAgilitySmall1, 0), (Names{"Luna", "Bella", "Tass"}));
    EXPECT_EQ(test::StartOrderNames(AutosavedMeet(), kAgilitySmall1, 0), (Names{"Luna", "Bella", "Tass"}));
    ClickButton(4111);  // cleared: stays where it is
    EXPECT_EQ(Dog(0).inSeason, 0);
    EXPECT_EQ(test::StartOrderNames(meet(), kAgilitySmall1, 0), (Names{"Luna", "Bella", "Tass"}));

    Entry(bella, kEntryAgility).startOrder[0] = 5;  // a gap: 1, 5, 2
    platform.ctrlHeld = platform.altHeld = true;
    ClickButton(4111);
    platform.ctrlHeld = platform.altHeld = false;
    EXPECT_EQ(Dog(0).inSeason, 0);
    EXPECT_FALSE(Checked(4111));
    EXPECT_EQ(test::StartOrderFaults(meet()), "");
    EXPECT_EQ(test::StartOrderFaults(AutosavedMeet()), "");
}

TEST_F(EquipagePage, InTheFinalTheSeasonBoxMovesTheDogOnlyInTheFinalsOrders) {
    test::MakeTeamsAndFinalMeet(meet());
    meet().info.currentRun = 1;
    const Names hoppFirst = test::StartOrderNames(meet(), test::kHoppLarge1, 0);
    ShowEquipage(3);  // "D": first in the final
    ClickButton(4111);
    EXPECT_EQ(test::StartOrderNames(meet(), test::kHoppLarge1, 1), (Names{"A", "F", "C", "D"}));
    EXPECT_EQ(test::StartOrderNames(meet(), test::kHoppLarge1, 0), hoppFirst);
    ShowEquipage(1);  // "B": not in the final
    ClickButton(4111);
    EXPECT_EQ(test::StartOrderNames(meet(), test::kHoppLarge1, 1), (Names{"A", "F", "C", "D"}));
    EXPECT_EQ(test::StartOrderNames(meet(), test::kHoppLarge1, 0), hoppFirst);
    EXPECT_EQ(test::StartOrderFaults(AutosavedMeet()), "");
}

// Deleting keeps every start order of both runs, every team and the shown
// index sound; the first re-enters the page, another shows the one before.
TEST_F(EquipagePage, DeletingTheFirstAMiddleAndTheLastKeepsTeamsStartOrdersAndIndexConsistent) {
    const struct {
        int index;
        const char* name;
        int shownAfter;
    } cases[] = {{0, "A", 0}, {2, "C", 1}, {5, "F", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MakeTeamsAndFinalMeet(meet());
        meet().info.meetForm = 0;
        const Names lag2 = test::MemberNames(meet(), 1);
        ShowEquipage(c.index);
        platform.answers.push_back(true);
        ClickButton(4114);
        EXPECT_EQ(platform.questions.back(), "Slette denne ekvipasjen. Er du sikker?");
        ASSERT_EQ(meet().equipageCount(), 5);
        EXPECT_EQ(meet().currentEquipage, c.shownAfter);
        EXPECT_EQ(view()->page(), 3);
        EXPECT_EQ(Text(75), FieldText(Dog(c.shownAfter).dogName));
        EXPECT_EQ(test::StartOrderFaults(meet()), "");
        Names lag2After = lag2;
        for (std::string& n : lag2After) {
            if (n == c.name) n = "-";
        }
        EXPECT_EQ(test::MemberNames(meet(), 1), lag2After);
        for (int i = 0; i < 5; ++i) EXPECT_STRNE(Dog(i).dogName, c.name);
        const MeetState saved = AutosavedMeet();
        ASSERT_EQ(saved.equipageCount(), 5);
        EXPECT_EQ(test::StartOrderFaults(saved), "");
        EXPECT_EQ(test::MemberNames(saved, 1), lag2After);
        for (int slot : {test::kHoppLarge1, test::kAgilityLarge1, test::kTeamLarge}) {
            for (int run : {0, 1}) {
                EXPECT_EQ(test::StartOrderNames(saved, slot, run), test::StartOrderNames(meet(), slot, run));
            }
        }
    }
    // No changes nothing.
    platform.answers.push_back(false);
    ClickButton(4114);
    EXPECT_EQ(meet().equipageCount(), 5);
}

// Without equipages only "Registrer en ny Ekvipasje" and "Slett
// Ekvipasjen" work; a new equipage is a late entry shown last.
TEST_F(EquipagePage, AnEmptyMeetShowsNothingButNewAndDeleteAndANewEquipageIsALateEntry) {
    meet().info.meetForm = 0;
    meet().classes[kAgilitySmall1].inRun[0] = 1;
    ShowPage(3);
    EXPECT_EQ(Counter(), "(0 av 0)");
    for (const int32_t id : {4016, 4039, 4059, 4057, 4058, 4147, 4081, 4111, 4050, 4047, 4044, 4069}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_TRUE(Enabled(4035));
    EXPECT_TRUE(Enabled(4114));
    EXPECT_FALSE(FieldEnabled(75));
    EXPECT_FALSE(ChoiceEnabled(5005));
    ClickButton(4114);  // nothing to delete, nothing asked
    EXPECT_TRUE(platform.questions.empty());

    for (int n = 1; n <= 2; ++n) {
        ClickButton(4035);
        ASSERT_EQ(meet().equipageCount(), n);
        EXPECT_EQ(meet().currentEquipage, n - 1);
        EXPECT_EQ(Dog(n - 1).lateEntry, 1);
        EXPECT_EQ(AutosavedMeet().equipageCount(), n);
        EXPECT_EQ(AutosavedMeet().equipages[static_cast<size_t>(n - 1)].lateEntry, 1);
    }
    EXPECT_EQ(Counter(), "(2 av 2)");
    EXPECT_TRUE(FieldEnabled(75));
    EXPECT_TRUE(ChoiceEnabled(5005));
    EXPECT_TRUE(Enabled(4050)) << "Agility Small 1 takes part";
    EXPECT_FALSE(Enabled(4051));
    EXPECT_TRUE(Enabled(4045));
    EXPECT_FALSE(Enabled(4044));
    EnterText(75, "Etternøler");
    ClickButton(4050);
    EXPECT_EQ(Entry(1, kEntryAgility).startNo, 2401);
    EXPECT_EQ(AutosavedMeet().equipages[1].entries[kEntryAgility].entered[0], 1);

    // Deleting them all brings the empty page back.
    for (int n = 0; n < 2; ++n) {
        platform.answers.push_back(true);
        ClickButton(4114);
    }
    EXPECT_EQ(meet().equipageCount(), 0);
    EXPECT_EQ(Counter(), "(0 av 0)");
    EXPECT_FALSE(Enabled(4050));
    EXPECT_FALSE(FieldEnabled(75));
    EXPECT_EQ(Text(75), "");
}

TEST_F(EquipagePage, AClubMeetHasNoDeleteNorDrawAndTheFinalChangesNoClasses) {
    SmallMeet();
    meet().info.meetForm = 1;
    ShowPage(3);
    EXPECT_FALSE(Visible(4016));
    EXPECT_FALSE(Visible(4114));
    EXPECT_TRUE(Visible(4035));

    meet().info.meetForm = 0;
    meet().info.singleRun = 0;
    meet().info.currentRun = 1;
    Entry(0, kEntryAgility).entered[1] = 1;
    meet().classes[kAgilitySmall1].inRun[1] = 1;
    ShowPage(3);
    for (const int32_t id : {4016, 4035, 4114, kAgilityBox, kHoppBox, kAgilityOpenBox, kHoppOpenBox}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    for (const int32_t id : {308, 297, 298}) EXPECT_FALSE(ChoiceEnabled(id)) << id;
    EXPECT_TRUE(ChoiceEnabled(5005));
    // The final's entries are shown.
    EXPECT_TRUE(Checked(kAgilityBox));
    EXPECT_FALSE(Checked(kHoppBox));
    EXPECT_EQ(BoxText(96), "2401");
    EXPECT_EQ(BoxText(94), "");
}

TEST_F(EquipagePage, TheButtonsAndTheArrowKeysStepWithoutWrapping) {
    SmallMeet();
    ShowEquipage(0);
    const struct {
        int32_t button;     // 0: a key
        Qt::Key key;
        int shown;
    } steps[] = {
        {4045, Qt::Key_unknown, 0}, {0, Qt::Key_Up, 0},   {4044, Qt::Key_unknown, 1}, {0, Qt::Key_Down, 2},
        {0, Qt::Key_Down, 2},       {4047, Qt::Key_unknown, 0}, {4046, Qt::Key_unknown, 2}, {0, Qt::Key_Up, 1},
    };
    for (const auto& s : steps) {
        if (s.button != 0) {
            ClickButton(s.button);
        } else {
            PressKey(s.key);
        }
        EXPECT_EQ(meet().currentEquipage, s.shown) << s.button << " " << s.key;
        EXPECT_EQ(Text(75), FieldText(Dog(s.shown).dogName));
        EXPECT_EQ(Counter(), "(" + std::to_string(s.shown + 1) + " av 3)");
        EXPECT_EQ(Enabled(4047), s.shown > 0);
        EXPECT_EQ(Enabled(4044), s.shown < 2);
    }
}

// Which equipage the page shows when it comes back from the chooser or the
// lists: the one picked there; nothing picked, or a team of the team list,
// keeps the one shown; an index beyond the end shows the first.
TEST_F(EquipagePage, ArrivalShowsThePickOfTheChooserOrTheListsButNoTeam) {
    SmallMeet();
    ShowEquipage(1);
    const struct {
        int32_t from;
        int32_t picked;
        bool team;
        int shown;
    } cases[] = {
        {7, 2, false, 2}, {7, -1, false, 2}, {7, 9, false, 2}, {9, 0, false, 0},
        {9, 2, true, 0},  {9, -1, false, 0}, {9, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.picked << " " << c.team);
        view()->SetPage(c.from);
        Settle();
        PageLinks& links = app->pageLinks;
        if (c.from == 7) links.chooser.pickedEquipage = c.picked;
        if (c.from == 9) {
            links.listsPicked = c.picked;
            links.listsPickedTeam = c.team;
        }
        view()->SetPage(3);
        Settle();
        EXPECT_EQ(meet().currentEquipage, c.shown);
        EXPECT_EQ(Text(75), FieldText(Dog(c.shown).dogName));
    }
    meet().currentEquipage = 7;
    ShowPage(3);
    EXPECT_EQ(meet().currentEquipage, 0);
}

TEST_F(EquipagePage, TheSearchAndTheListsButtonsOpenTheirPages) {
    SmallMeet();
    ShowEquipage(1);
    app->pageLinks.chooser.pickedEquipage = 2;
    ClickButton(4069);
    EXPECT_EQ(view()->page(), 7);
    EXPECT_EQ(app->pageLinks.chooser.pickedEquipage, -1) << "a fresh question";
    EXPECT_FALSE(app->pageLinks.chooser.memberMode);
    view()->SetPage(3);
    Settle();
    ClickButton(4147);
    EXPECT_EQ(view()->page(), 9);
    EXPECT_EQ(app->pageLinks.listsPicked, -1);
}

TEST_F(EquipagePage, TheDrawAsksAndNoChangesNothing) {
    SmallMeet();
    ShowEquipage(0);
    platform.answers.push_back(false);
    ClickButton(4016);
    EXPECT_EQ(platform.questions.back(), "Generere ny tilfeldig start rekkefølge. Er du sikker?");
    EXPECT_EQ(Entry(0, kEntryAgility).startNo, 2401);
    platform.answers.push_back(true);
    ClickButton(4016);
    // Agility Small 1 is the fifth class drawn, in blocks of 100.
    const int32_t tass = Entry(0, kEntryAgility).startNo;
    const int32_t luna = Entry(2, kEntryAgility).startNo;
    EXPECT_EQ(std::min(tass, luna), 400);
    EXPECT_EQ(std::max(tass, luna), 401);
    EXPECT_EQ(BoxText(96), std::to_string(tass));
    EXPECT_EQ(AutosavedMeet().equipages[0].entries[kEntryAgility].startNo, tass);
    EXPECT_EQ(test::StartOrderFaults(meet()), "");
    // The journal has the draw (and not the refused one) as one summary line.
    const JournalRead journal = ReadJournal(JournalPath(app->dataFolder));
    ASSERT_TRUE(journal.ok) << journal.error;
    ASSERT_EQ(journal.lines.size(), 1u);
    EXPECT_EQ(journal.lines[0].source, "draw");
    EXPECT_EQ(journal.lines[0].field, "summary");
}

// The menus: which cards, lists or forms, and the print list page on the
// request; a choice with nothing to print stays on the page.
TEST_F(EquipagePage, ThePrintMenusFillTheRequestForThePrintListPage) {
    SmallMeet();
    Dog(2).lateEntry = 1;
    const struct {
        int32_t button;
        std::vector<int32_t> choices;
        int32_t kind;
        bool all, lateOnly, oneEquipage;
        int32_t equipage;
        int32_t classSlot;
    } cases[] = {
        {4059, {448}, kPrintStartCards, false, false, false, 1, 0},
        {4059, {449}, kPrintStartCards, false, true, false, 1, 0},
        {4059, {454}, kPrintStartCards, true, false, false, 1, 0},
        {4057, {456}, kPrintStartLists, true, false, false, -1, 0},
        {4057, {458, 412 + kAgilitySmall1}, kPrintStartLists, false, false, false, -1, kAgilitySmall1},
        {4058, {448}, kPrintScribeForms, false, false, true, 0, 0},
        {4058, {449}, kPrintScribeForms, false, true, false, -1, 0},
        {4058, {456}, kPrintScribeForms, true, false, false, -1, 0},
        {4058, {458, 412 + kHoppSmall1}, kPrintScribeForms, false, false, false, -1, kHoppSmall1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.choices.back());
        ShowEquipage(c.equipage == 0 ? 0 : 1);
        ClickButton(c.button);
        for (const int32_t choice : c.choices) ClickPopupEntry(choice);
        ASSERT_EQ(view()->page(), 10);
        const PrintRequest& r = app->printRequest;
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.all, c.all);
        EXPECT_EQ(r.lateOnly, c.lateOnly);
        EXPECT_EQ(r.oneEquipage, c.oneEquipage);
        if (c.equipage >= 0) {
            EXPECT_EQ(r.equipage, c.equipage);
        }
        EXPECT_EQ(r.classSlot, c.classSlot);
        EXPECT_GT(r.count(), 0);
        view()->SetPage(3);
        Settle();
    }
    // Rex is entered nowhere: no scribe form for him.
    ShowEquipage(1);
    ClickButton(4058);
    ClickPopupEntry(448);
    EXPECT_EQ(view()->page(), 3);
}

TEST_F(EquipagePage, RedigerStartlistenOpensTheEditorOnTheChosenClass) {
    SmallMeet();
    ShowEquipage(0);
    ClickButton(4039);
    ASSERT_TRUE(bar().popup.open);
    for (int32_t i = 0; i + 1 < bar().popup.count; ++i) {
        const int32_t slot = bar().popup.entries[static_cast<size_t>(i)].code - 412;
        EXPECT_LT(slot, 24) << "individual classes only";
    }
    ClickPopupEntry(412 + kHoppSmall1);
    EXPECT_EQ(view()->page(), 11);
    EXPECT_EQ(app->pageLinks.editorClass, kHoppSmall1);
}

TEST_F(EquipagePage, SendEPostNeedsAnAtSignAndOpensAnEncodedMailtoAddress) {
    SmallMeet();
    ShowEquipage(1);
    EXPECT_FALSE(Enabled(4081));
    EnterText(86, "per.berg");
    EXPECT_FALSE(Enabled(4081));
    EnterText(86, "per@hk.no?bcc=alle@hk.no");
    EXPECT_TRUE(Enabled(4081));
    ClickButton(4081);
    ASSERT_EQ(platform.openedAddresses.size(), 1u);
    EXPECT_EQ(platform.openedAddresses[0], "mailto:per@hk.no%3Fbcc%3Dalle@hk.no");
}

// The team classes' dogs are put in their places whenever the page is left
// and before start lists or forms are chosen, and the autosave has them.
TEST_F(EquipagePage, LeavingOrPrintingOrdersTheTeamsDogsWithDogsInSeasonLast) {
    test::MakeTeamsAndFinalMeet(meet());
    meet().equipages[0].inSeason = 1;  // "A", the first dog of "Lag 1"
    ShowEquipage(0);
    ClickButton(4057);
    EXPECT_EQ(test::StartOrderNames(meet(), test::kTeamLarge, 0), (Names{"C", "E", "F", "B", "D", "A"}));
    EXPECT_EQ(test::StartOrderNames(AutosavedMeet(), test::kTeamLarge, 0), (Names{"C", "E", "F", "B", "D", "A"}));
    ClickPopupEntry(443);  // "Avbryt"

    meet().equipages[0].inSeason = 0;
    ShowPage(1);
    EXPECT_EQ(test::StartOrderNames(AutosavedMeet(), test::kTeamLarge, 0), (Names{"A", "C", "E", "F", "B", "D"}));
}

}  // namespace
}  // namespace kavalto
