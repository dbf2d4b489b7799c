// Typing over a value the page already shows, without selecting it first:
// a field opened by Tab, by Enter or by choosing a row has its whole text
// marked, so the figures typed replace it instead of trailing it (where
// "40.0038,5" would quietly be read as 40.00).
#include <gtest/gtest.h>

#include "page_during_meet_fixture.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

using namespace test;

enum class Way { ChosenRow, EnterOnThePrevious, EnterOnTheLast };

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
}

// Every starter of Hopp Small 1 already has 39.99; the operator reaches
// one again and types a new time straight away.
TEST_F(Overtyping, ATimeAlreadyRecordedIsReplacedByTheTimeTyped) {
    for (int e = 0; e < 5; ++e) Run(e, kHoppSmall1).time = 3999;
    const struct {
        const char* name;
        Way way;
        int equipage;  // -1: whichever the row holds
    } cases[] = {
        {"a row chosen in the list", Way::ChosenRow, -1},
        {"Enter on the row before", Way::EnterOnThePrevious, 1},
        {"Enter on the last starter", Way::EnterOnTheLast, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reach(c.way);
        ASSERT_EQ(EditingField(widgets()), kTimeField);
        const int e = Current();
        if (c.equipage >= 0) {
            ASSERT_EQ(e, c.equipage);
        }
        TypeText("41,5");
        Key(Qt::Key_Escape);
        EXPECT_EQ(Run(e, kHoppSmall1).time, 4150);
        EXPECT_EQ(Field(kTimeField), "41.50");
        Run(e, kHoppSmall1).time = 3999;
    }
}

}  // namespace
}  // namespace kavalto
