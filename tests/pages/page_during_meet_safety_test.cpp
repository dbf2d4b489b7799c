// Nothing typed on the results page is lost or taken for something else:
// a value that cannot be read stays in its field and is told, a starter
// with a result says so before a key is pressed, and the start-number jump
// tells where it went or that it found nobody.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/cp1252.h"
#include "page_during_meet_fixture.h"
#include "ui/surface.h"
#include "ui/widget_parts.h"

namespace kavalto {
namespace {

using namespace test;

class TypingSafety : public DuringMeetTest {};

TEST_F(TypingSafety, AValueThatCannotBeReadStaysOpenIsToldAndEscBringsBackTheRecord) {
    Run(0, kHoppSmall1).time = 5600;
    Run(0, kHoppSmall1).faults = 1;
    Key(Qt::Key_Up);  // the first starter shown again, with that result
    const struct {
        const char* name;
        int32_t field;
        bool addToShown;   // the caret put after the shown value, as a click then End does
        const char* typed; // empty: the field emptied
        const char* told;
        const char* recorded;
    } cases[] = {
        {"two decimal points", kTimeField, true, "40.11", "Ugyldig tid: 56.0040.11", "56.00"},
        {"a letter O for a zero", kTimeField, false, "4O.11", "Ugyldig tid: 4O.11", "56.00"},
        {"an empty Feil", kFaultsField, false, "", "Ugyldig antall feil: feltet er tomt", "1"},
        {"a letter in Vegr.", kRefusalsField, false, "1x", "Ugyldig antall vegringer: 1x", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickItem(c.field);
        if (c.addToShown) {
            Key(Qt::Key_End);
        } else {
            PressKey(Qt::Key_A, Qt::ControlModifier);
            Key(Qt::Key_Backspace);
        }
        TypeText(c.typed);
        Key(Qt::Key_Return);
        EXPECT_EQ(EditingField(widgets()), c.field) << "the field stays open";
        EXPECT_EQ(Current(), 0) << "Enter does not move on";
        EXPECT_EQ(Status(), c.told);
        EXPECT_EQ(SavedRun(0, kHoppSmall1).time, 5600);
        EXPECT_EQ(SavedRun(0, kHoppSmall1).faults, 1);
        EXPECT_EQ(SavedRun(0, kHoppSmall1).refusals, 0);
        EXPECT_TRUE(Journal().empty()) << "nothing was stored";

        Key(Qt::Key_Escape);
        EXPECT_EQ(EditingField(widgets()), -1);
        EXPECT_EQ(Field(c.field), c.recorded);
        EXPECT_EQ(Status(), "Har resultat: 56.00, 1 feil");
    }
}

TEST_F(TypingSafety, AValueLeftUnreadableByAClickElsewhereIsNotStoredAndSaysSo) {
    Key(Qt::Key_Return);
    TypeText("33..1");
    ClickButton(kNext);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Run(0, kHoppSmall1).time, 0);
    EXPECT_EQ(Status(), "Ugyldig tid: 33..1 – ikke lagret");
}

TEST_F(TypingSafety, MoreThanTwoDecimalsAreCutToHundredthsAsBefore) {
    Key(Qt::Key_Return);
    TypeText("38.521");
    Key(Qt::Key_Return);
    EXPECT_EQ(SavedRun(0, kHoppSmall1).time, 3852);
    ClickButton(kFirst);
    EXPECT_EQ(Field(kTimeField), "38.52");
}

TEST_F(TypingSafety, AStarterWithAResultSaysSoAndFramesTid) {
    const TextField& time = *FindTextField(widgets(), kTimeField);
    const Rect r = FieldRect(widgets(), ui(), time);
    const auto framed = [&] {
        view()->repaint();
        return PixelAt(Screen(), r.x - 4, r.y + r.height / 2) == ui().skin.colours.obsText;
    };
    const struct {
        const char* name;
        int time, faults, refusals, disqualified, notPresent;
        const char* told;
    } cases[] = {
        {"a time and faults", 4011, 2, 0, 0, 0, "Har resultat: 40.11, 2 feil"},
        {"refusals and Disk", 0, 0, 1, 1, 0, "Har resultat: 1 vegr., Disk"},
        {"not present", 0, 0, 0, 0, 1, "Har resultat: Ikke Møtt"},
        {"nothing yet", 0, 0, 0, 0, 0, "5 Ekvipasjer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRun(meet(), 2, kHoppSmall1, 0, c.time, c.faults, c.refusals, c.disqualified, c.notPresent);
        ClickButton(kFirst);
        EnterText(kStartNoField, "8003");
        ASSERT_EQ(Current(), 2);
        EXPECT_EQ(Status(), c.told);
        EXPECT_EQ(framed(), c.time + c.faults + c.refusals + c.disqualified + c.notPresent != 0);
        Key(Qt::Key_Escape);
    }
}

TEST_F(TypingSafety, TheStartNumberJumpTellsWhereItWentOrThatNobodyHasTheNumber) {
    ClickButton(kNext);
    ASSERT_EQ(Current(), 1);

    // Nobody: the number stays marked in St.Nr., so the next figures are
    // not taken as a time for the dog shown.
    EnterText(kStartNoField, "999");
    EXPECT_EQ(Status(), "Startnummer 999 finnes ikke i dette løpet");
    EXPECT_EQ(EditingField(widgets()), kStartNoField);
    EXPECT_EQ(Current(), 1);
    TypeText("8002");
    Key(Qt::Key_Return);
    EXPECT_EQ(EditingField(widgets()), kTimeField);
    EXPECT_EQ(Current(), 1);

    // Esc on an unknown number puts the starter's own number back.
    Key(Qt::Key_Escape);
    EnterText(kStartNoField, "998", Qt::Key_Escape);
    EXPECT_EQ(Field(kStartNoField), "8002");
    EXPECT_EQ(Status(), "Startnummer 998 finnes ikke i dette løpet");

    // Another class: named.
    EnterText(kStartNoField, "8101");
    EXPECT_EQ(meet().currentClass, kAgilitySmall1);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(Status(), "Startnummer 8101 er i " + Cp1252ToUtf8(FieldText(meet().classLongName[kAgilitySmall1])) +
                            ": byttet til den klassen");
}

// A journal that cannot be written (a folder in its place) is told in the
// status line, naming the file; the results are stored and saved as ever.
TEST_F(TypingSafety, AJournalThatCannotBeWrittenIsToldAndTheWorkGoesOn) {
    std::filesystem::create_directories(JournalPath(app->dataFolder));
    Letter('F');
    Letter('F');
    EXPECT_EQ(SavedRun(0, kHoppSmall1).faults, 2);
    const std::string told = Status();
    EXPECT_NE(told.find("Current.log"), std::string::npos) << told;
    EXPECT_NE(told.find("kan ikke skrives"), std::string::npos) << told;
}

// The jump to a dog that has a result, and a new time typed at once: the
// new time is stored, the old one is in the journal.
TEST_F(TypingSafety, ANewTimeTypedAfterAJumpReplacesTheOldOneWhichTheJournalKeeps) {
    Run(2, kHoppSmall1).time = 5600;
    EnterText(kStartNoField, "8003");
    EXPECT_EQ(Status(), "Har resultat: 56.00");
    TypeText("40.11");
    Key(Qt::Key_Return);
    EXPECT_EQ(SavedRun(2, kHoppSmall1).time, 4011);
    const std::vector<JournalLine> lines = Journal();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].startNo, 8003);
    EXPECT_EQ(lines[0].name, "Cato");
    EXPECT_EQ(lines[0].field, "time");
    EXPECT_EQ(lines[0].oldValue, "56.00");
    EXPECT_EQ(lines[0].newValue, "40.11");
    EXPECT_EQ(lines[0].source, "key");
}

}  // namespace
}  // namespace kavalto
