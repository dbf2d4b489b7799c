// The chooser with real mouse and key events: its four openings with their
// buttons, key and heading; the rows as shown; the search word typed from
// any key; the member refusals; the class menu; and what goes back to the
// page that opened it.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/text_tables.h"
#include "list_pages_fixture.h"
#include "meet/class_catalogue.h"
#include "rules/start_order.h"
#include "ui/class_menu.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

constexpr int kHoppSmall2 = 1;
constexpr int kHoppMedium2 = 5;
constexpr int kAgilitySmall1 = 12;
constexpr int kAgilitySmall2 = 13;
constexpr int kTeamSmall = 24;

enum : int32_t {
    kByRegNo = 4030,
    kByDogName = 4028,
    kByHandler = 4031,
    kByStartNo = 4032,
    kByTeamName = 4027,
    kByClub = 4029,
    kChooseClass = 4034,
    kAllClasses = 4033,
    kExit = 4067,
    kSearch = 212,
};

struct Dog {
    const char* name;
    const char* handler;
    const char* regNo;
    int slot;
    int startNo;
};

// Small dogs of the first run, most in Hopp Small 2; Tass also in Agility
// Small 2; Fido in the team "Lynet"; Rex a late entry without a class.
constexpr Dog kDogs[] = {
    {"Tass", "Anne Berg", "NO100", kHoppSmall2, 8012},
    {"Bamse", "Øyvind", "SE200", kHoppSmall2, 8120},
    {"Luna", "Åse", "NO300", kHoppSmall2, 8125},
    {"Fido", "Æsa", "DK400", kHoppSmall2, 8200},
    {"Anton", "Per", "FI500", kHoppSmall2, 8300},
    {"Vimse", "Vera", "NO600", kHoppSmall2, 8400},
    {"Stor", "Ivar", "NO700", kHoppMedium2, 8500},
};

class ParticipantsPage : public test::ListPagesHarness {
protected:
    void SetUp() override {
        ListPagesHarness::SetUp();
        OpenProgram();
        MeetState& m = meet();
        m.info.singleRun = 0;
        m.info.currentRun = 0;
        for (const Dog& d : kDogs) {
            const int e = test::AddEquipage(m, d.name, d.slot == kHoppMedium2 ? 1 : 0);
            CopyText(m.equipages[static_cast<size_t>(e)].handlerName, Utf8ToCp1252(d.handler));
            CopyText(m.equipages[static_cast<size_t>(e)].regNo, Utf8ToCp1252(d.regNo));
            test::Enter(m, e, d.slot, 0, d.startNo);
        }
        test::Enter(m, 0, kAgilitySmall2, 0, 8013);
        CopyText(m.equipages[0].entries[2].handler, "Anne Agility");
        const int rex = test::AddEquipage(m, "Rex");
        m.equipages[static_cast<size_t>(rex)].lateEntry = 1;
        CopyText(m.equipages[static_cast<size_t>(rex)].entries[2].handler, "Rolf");
        const int team = test::AddTeam(m, "Lynet", kTeamSmall, 3);
        m.teams[static_cast<size_t>(team)].startNo = 9001;
        test::AddTeam(m, "", kTeamSmall);
        ShowPage(kPageEquipages);
    }

    void Open(ParticipantChoice mode = {}) {
        OpenParticipantChooser(context(), mode);
        Settle();
        ASSERT_EQ(view()->page(), kPageParticipants);
    }
    std::string Title() { return Cp1252ToUtf8(LookupLabelText(meet(), 701)); }
    // Key by key, as the keyboard sends them to whatever has the focus then
    // (the first begins the search field's edit box).
    void Type(const std::string& word) {
        for (const char c : word) TypeText(std::string(1, c));
    }
    std::string SearchWord() { return Cp1252ToUtf8(GetText(widgets(), kSearch)); }
    const ParticipantChoice& Picked() const { return app->pageLinks.chooser; }
};

TEST_F(ParticipantsPage, EachOpeningHasItsSortButtonsKeyAndClassButtons) {
    const struct {
        const char* what;
        ParticipantChoice mode;
        std::vector<int32_t> shown;
        std::vector<int32_t> gone;
        int32_t pressed;
        bool classButtons;
        const char* title;
    } cases[] = {
        {"plain", {}, {kByRegNo, kByDogName, kByHandler, kByStartNo}, {kByTeamName, kByClub}, kByRegNo, true,
         "Sortert etter hundens registrerings nummer."},
        {"teams", {.teamMode = true}, {kByStartNo, kByTeamName, kByClub}, {kByRegNo, kByDogName, kByHandler},
         kByTeamName, true, "Sortert etter lagets navn"},
        // The team key does not suit equipages: the handler's name instead.
        {"members", {.memberMode = true}, {kByRegNo, kByHandler}, {kByClub}, kByHandler, false,
         "Sortert etter førers navn"},
        {"final pick", {.memberMode = true, .finalPick = true}, {kByStartNo}, {kByTeamName}, kByHandler, false,
         "Sortert etter førers navn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.mode);
        for (const int32_t id : c.shown) EXPECT_TRUE(Has(id)) << id;
        for (const int32_t id : c.gone) EXPECT_FALSE(Has(id)) << id;
        EXPECT_TRUE(IsPressed(bar(), c.pressed));
        EXPECT_EQ(Enabled(kChooseClass), c.classButtons);
        EXPECT_EQ(Enabled(kAllClasses), c.classButtons);
        EXPECT_TRUE(Enabled(kExit));
        EXPECT_FALSE(NavigationEnabled());
        EXPECT_EQ(Title(), c.title);
        ClickButton(kExit);
        ASSERT_EQ(view()->page(), kPageEquipages);
        EXPECT_TRUE(NavigationEnabled());
    }
}

TEST_F(ParticipantsPage, TheRowsShowEachEntryOnceAndAClasslessLateEntryWithAQuestionMark) {
    Open();
    // Seven dogs, Tass twice (Hopp and Agility), Rex without a class.
    ASSERT_EQ(panel().rows, 9);
    ClickButton(kByStartNo);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"8012", "8013", "8120", "8125", "8200", "8300", "8400", "8500", ""}));
    EXPECT_EQ(Cell(0, 0), "HS2");
    EXPECT_EQ(Cell(0, 3), "Tass");
    EXPECT_EQ(Cell(1, 0), "AS2");
    EXPECT_EQ(Cell(1, 4), "Anne Agility") << "the row's own entry's handler";
    EXPECT_EQ(Cell(8, 0), "?");
    EXPECT_EQ(Cell(8, 3), "Rex");
    EXPECT_EQ(Cell(8, 4), "Rolf") << "a row without a class shows the Agility entry's handler";

    // A class that does not take part in the run shows no start numbers.
    meet().classes[kAgilitySmall2].inRun[0] = 0;
    EXPECT_EQ(Cell(1, 1), "");
}

TEST_F(ParticipantsPage, TeamRowsShowUnknownForAnEmptyNameOrClub) {
    Open({.teamMode = true});
    ClickButton(kByStartNo);
    ASSERT_EQ(panel().rows, 2);
    const int32_t lynet = RowWith(2, "Lynet");
    ASSERT_GE(lynet, 0);
    EXPECT_EQ(Cell(lynet, 1), "9001");
    EXPECT_EQ(Cell(lynet, 3), "(Ukjent)");
    EXPECT_EQ(Cell(1 - lynet, 2), "(Ukjent)");
    ClickRow(lynet);
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(Picked().pickedTeam, 0);
    EXPECT_EQ(Picked().pickedEquipage, -1);
}

TEST_F(ParticipantsPage, SortingByHandlerPutsÅBeforeÆBeforeØ) {
    Open();
    ClickButton(kByHandler);
    EXPECT_EQ(Title(), "Sortert etter førers navn");
    const std::vector<std::string> handlers = Column(4);
    const auto at = [&](const std::string& name) { return std::find(handlers.begin(), handlers.end(), name) - handlers.begin(); };
    EXPECT_LT(at("Vera"), at("Åse"));
    EXPECT_LT(at("Åse"), at("Æsa"));
    EXPECT_LT(at("Æsa"), at("Øyvind"));
    ClickButton(kByDogName);
    EXPECT_EQ(Title(), "Sortert etter hundens navn");
    EXPECT_EQ(Cell(0, 3), "Anton");
}

TEST_F(ParticipantsPage, TypedDigitsAndLettersJumpToTheBestRowWhichEnterChooses) {
    Open();
    ClickButton(kByStartNo);
    Type("81");
    EXPECT_EQ(SearchWord(), "81");
    EXPECT_EQ(Cell(panel().selectedRow, 1), "8120");
    TypeText("2");
    EXPECT_EQ(Cell(panel().selectedRow, 1), "8120") << "\"812\" still finds the first of 8120 and 8125";
    TypeText("5");
    EXPECT_EQ(Cell(panel().selectedRow, 1), "8125");
    // The word again from the start: the handler "Anne Berg" before the dog "Anton".
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("an");
    EXPECT_EQ(Cell(panel().selectedRow, 3), "Tass");
    TypeText("t");
    EXPECT_EQ(Cell(panel().selectedRow, 3), "Anton");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(Picked().pickedEquipage, 4);
    EXPECT_EQ(Picked().pickedClass, kHoppSmall2);
    EXPECT_EQ(Picked().pickedKind, 0);
    EXPECT_EQ(Picked().pickedStartNo, 8300);
}

// Each of them begins the word when no field is being edited.
TEST_F(ParticipantsPage, TheResultLettersBeginTheSearchWordLikeAnyOther) {
    const struct {
        const char* letter;
        const char* dog;
    } cases[] = {{"D", "Fido"}, {"f", "Fido"}, {"I", "Stor"}, {"v", "Vimse"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        Open();
        ASSERT_EQ(EditingField(widgets()), -1);
        TypeText(c.letter);
        EXPECT_EQ(EditingField(widgets()), kSearch);
        EXPECT_EQ(SearchWord(), c.letter);
        EXPECT_EQ(Cell(panel().selectedRow, 3), c.dog);
        ClickButton(kExit);
    }
}

TEST_F(ParticipantsPage, AChosenRowGoesBackAndAvsluttGoesBackWithNothing) {
    Open();
    ClickButton(kByStartNo);
    ClickRow(1);
    ASSERT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(Picked().pickedEquipage, 0);
    EXPECT_EQ(Picked().pickedKind, 2);
    EXPECT_EQ(Picked().pickedClass, kAgilitySmall2);
    EXPECT_EQ(Picked().pickedStartNo, 8013);

    Open();
    ClickButton(kExit);
    ASSERT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(Picked().pickedEquipage, -1);
    EXPECT_EQ(Picked().pickedTeam, -1);
    EXPECT_EQ(Picked().pickedClass, -1);

    // The class-less row hands back no class.
    Open();
    ClickRow(RowWith(3, "Rex"));
    EXPECT_EQ(Picked().pickedEquipage, 7);
    EXPECT_EQ(Picked().pickedClass, -1);
    EXPECT_EQ(Picked().pickedKind, 4);
}

TEST_F(ParticipantsPage, InMemberModeADogInATeamIsMarkedAndCannotBeChosen) {
    meet().classes[kTeamSmall].inRun[0] = 1;
    Open({.memberMode = true, .memberSize = 0});
    const int32_t fido = RowWith(3, "Fido");
    ASSERT_GE(fido, 0);
    EXPECT_EQ(RowWith(3, "Stor"), -1) << "a medium dog is not listed";
    view()->Dispatch(PageEvent{kEventFillRow, fido, 0});
    EXPECT_TRUE(panel().markHash);
    view()->Dispatch(PageEvent{kEventFillRow, RowWith(3, "Bamse"), 0});
    EXPECT_FALSE(panel().markHash);

    ClickRow(fido);
    EXPECT_EQ(view()->page(), kPageParticipants);
    EXPECT_EQ(Picked().pickedEquipage, -1);
    // The class buttons do nothing.
    const int32_t rows = panel().rows;
    ClickButton(kChooseClass);
    EXPECT_FALSE(bar().popup.open);
    ClickButton(kAllClasses);
    EXPECT_EQ(panel().rows, rows);

    ClickRow(RowWith(3, "Bamse"));
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_EQ(Picked().pickedEquipage, 1);

    // Picking a finalist the team does not count.
    Open({.memberMode = true, .finalPick = true, .memberSize = 0});
    view()->Dispatch(PageEvent{kEventFillRow, RowWith(3, "Fido"), 0});
    EXPECT_FALSE(panel().markHash);
    ClickRow(RowWith(3, "Fido"));
    EXPECT_EQ(Picked().pickedEquipage, 3);
}

TEST_F(ParticipantsPage, TheClassMenuListsOneClassAndAlleKlasserAllAgainKeptBetweenOpenings) {
    Open();
    ClickButton(kChooseClass);
    ClickPopupEntry(kClassCodeBase + kAgilitySmall2);
    EXPECT_EQ(panel().rows, 2) << "Tass in Agility Small 2 and the late entry Rex";
    EXPECT_EQ(Cell(0, 3), "Tass");
    ClickButton(kByDogName);
    ClickButton(kExit);

    // The class and the key are as they were left.
    Open();
    EXPECT_EQ(panel().rows, 2);
    EXPECT_TRUE(IsPressed(bar(), kByDogName));
    ClickButton(kAllClasses);
    EXPECT_EQ(panel().rows, 9);
    ClickButton(kChooseClass);
    ClickPopupEntry(kClassCodeBase + kAgilitySmall2);
    ClickButton(kExit);

    // A class that no longer takes part in the run gives way to all classes.
    meet().classes[kAgilitySmall2].inRun[0] = 0;
    Open();
    EXPECT_EQ(panel().rows, 9);
}

TEST_F(ParticipantsPage, AHeldScrollArrowRepeats) {
    for (int i = 0; i < 80; ++i) {
        const int e = test::AddEquipage(meet(), "Hund" + std::to_string(i));
        test::Enter(meet(), e, kHoppSmall2, 0, 9100 + i);
    }
    Open();
    ASSERT_TRUE(panel().scrollable);
    const QPoint down(panel().scrollBarX + 11, panel().y - 10 + panel().height - 9);
    MoveTo(down + QPoint(1, 1));
    MoveTo(down);
    // No waiting here: the view's own 10 ms timer must not add ticks.
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(down));
    const int32_t step = panel().pageStep;
    EXPECT_EQ(panel().thumbPos, step);
    for (int i = 0; i < 51; ++i) view()->RepeatTimerTick();
    EXPECT_EQ(panel().thumbPos, 2 * step);
    Release(down);

    // The row found becomes the first shown, as far as the list goes.
    ClickButton(kByStartNo);
    for (const auto& [word, expected] : {std::pair{"9120", "9120"}, std::pair{"9179", "9179"}, std::pair{"8", "8012"}}) {
        SCOPED_TRACE(word);
        ClickButton(kByStartNo);
        Type(word);
        const int32_t found = panel().selectedRow;
        EXPECT_EQ(Cell(found, 1), expected);
        EXPECT_EQ(panel().firstRow, std::min(found, panel().rows - panel().visibleRows));
    }
}

}  // namespace
}  // namespace kavalto
