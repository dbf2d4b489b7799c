// Typing over a value the page already shows, without selecting it first:
// every way "Tid" opens on a starter with a recorded time has its whole
// text marked, so the figures typed replace it instead of trailing it
// (where "40.0038,5" would be a value nobody meant); on a starter without a
// time it opens empty.
#include <gtest/gtest.h>

#include "page_during_meet_fixture.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

using namespace test;

enum class Way {
    ChosenRow,
    EnterOnThePrevious,
    EnterOnTheLast,
    StartNumberJump,
    StartNumberIntoAnotherClass,
    NextButtonThenEnter,
    ArrowDownThenEnter,
    ClassChangeThenEnter,
    BackFromTheParticipantList,
    NextWithoutResult,
};

class Overtyping : public DuringMeetTest {
protected:
    // Brings a starter's "Tid" up for editing the way the operator does.
    void Reach(Way way) {
        switch (way) {
        case Way::ChosenRow: {
            view()->repaint();
            const ListPanel& panel = view()->listPanel();
            const int32_t row = 2;
            ClickAt({panel.x + 200, panel.y + 5 + row * panel.rowHeight + panel.rowHeight / 2});
            break;
        }
        case Way::EnterOnThePrevious:
            ClickButton(kFirst);
            Key(Qt::Key_Return);
            Key(Qt::Key_Return);
            break;
        case Way::EnterOnTheLast:
            ClickButton(kLast);
            Key(Qt::Key_Return);
            Key(Qt::Key_Return);
            break;
        case Way::StartNumberJump:
            EnterText(kStartNoField, "8003");
            break;
        case Way::StartNumberIntoAnotherClass:
            EnterText(kStartNoField, "8102");
            break;
        case Way::NextButtonThenEnter:
            ClickButton(kFirst);
            ClickButton(kNext);
            Key(Qt::Key_Return);
            break;
        case Way::ArrowDownThenEnter:
            ClickButton(kFirst);
            Key(Qt::Key_Down);
            Key(Qt::Key_Down);
            Key(Qt::Key_Return);
            break;
        case Way::ClassChangeThenEnter:
            PickClass(kAgilitySmall1);
            Key(Qt::Key_Return);
            break;
        case Way::BackFromTheParticipantList: {
            ClickButton(kFind);
            ParticipantChoice& answer = app->pageLinks.chooser;
            answer.pickedEquipage = 3;
            answer.pickedClass = kHoppSmall1;
            answer.pickedKind = EntryOfClass(kHoppSmall1);
            view()->SetPage(kPageDuringMeet);
            Settle();
            Key(Qt::Key_Return);
            break;
        }
        case Way::NextWithoutResult:
            ClickButton(kFirst);
            ClickButton(kNextOpen);
            break;
        }
    }
};

TEST_F(Overtyping, TabFromBanelengdeLetsStandardTidBeTypedOver) {
    ASSERT_EQ(meet().classes[kHoppSmall1].standardTime[0], 4000);
    ClickItem(kCourseLength);
    TypeText("160");
    Key(Qt::Key_Tab);
    ASSERT_EQ(EditingField(widgets()), kStandardTime);
    TypeText("38,5");
    Key(Qt::Key_Return);
    const MeetState saved = AutosavedMeet();
    EXPECT_EQ(saved.classes[kHoppSmall1].courseLength[0], 160);
    EXPECT_EQ(saved.classes[kHoppSmall1].standardTime[0], 3850);
    EXPECT_EQ(Field(kStandardTime), "38.50");
    // Each change of the course data is a line of the journal.
    const std::vector<JournalLine> lines = Journal();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].field + " " + lines[0].oldValue + " " + lines[0].newValue, "courseLength 150 160");
    EXPECT_EQ(lines[1].field + " " + lines[1].oldValue + " " + lines[1].newValue, "standardTime 40.00 38.50");
    EXPECT_EQ(lines[1].classSlot, kHoppSmall1);
}

// Every starter of Hopp Small 1 and Agility Small 1 already has 39.99
// (but Eik, the last, who has none); the operator reaches one and types a
// new time straight away.
TEST_F(Overtyping, EveryWayIntoTidLetsTheTimeTypedReplaceTheRecordedOne) {
    const auto recordAll = [this] {
        for (int e = 0; e < 4; ++e) Run(e, kHoppSmall1).time = 3999;
        Run(0, kAgilitySmall1).time = 3999;
        Run(1, kAgilitySmall1).time = 3999;
    };
    const struct {
        const char* name;
        Way way;
        int slot;
        int equipage;  // -1: whichever the row holds
        const char* opened;
    } cases[] = {
        {"a row chosen in the list", Way::ChosenRow, kHoppSmall1, -1, "39.99"},
        {"Enter on the row before", Way::EnterOnThePrevious, kHoppSmall1, 1, "39.99"},
        {"a start number and Enter", Way::StartNumberJump, kHoppSmall1, 2, "39.99"},
        {"a start number of another class", Way::StartNumberIntoAnotherClass, kAgilitySmall1, 1, "39.99"},
        {"the next button, then Enter", Way::NextButtonThenEnter, kHoppSmall1, 1, "39.99"},
        {"the arrow down, then Enter", Way::ArrowDownThenEnter, kHoppSmall1, 2, "39.99"},
        {"another class, then Enter", Way::ClassChangeThenEnter, kAgilitySmall1, 0, "39.99"},
        {"back from the participant list, then Enter", Way::BackFromTheParticipantList, kHoppSmall1, 3, "39.99"},
        {"Enter on the last starter, who has no time", Way::EnterOnTheLast, kHoppSmall1, 4, ""},
        {"the next starter without a result", Way::NextWithoutResult, kHoppSmall1, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recordAll();
        if (meet().currentClass != kHoppSmall1) PickClass(kHoppSmall1);
        Reach(c.way);
        ASSERT_EQ(EditingField(widgets()), kTimeField);
        ASSERT_EQ(meet().currentClass, c.slot);
        const int e = Current();
        if (c.equipage >= 0) {
            ASSERT_EQ(e, c.equipage);
        }
        EXPECT_EQ(Field(kTimeField), c.opened);
        TypeText("41,5");
        Key(Qt::Key_Escape);
        EXPECT_EQ(Run(e, c.slot).time, 4150);
        EXPECT_EQ(SavedRun(e, c.slot).time, 4150);
        EXPECT_EQ(Field(kTimeField), "41.50");
        Run(e, c.slot).time = 0;
    }
}

}  // namespace
}  // namespace kavalto
