// The during-the-meet page left for other pages and opened again: the
// operator finds the class being run, and its running briefing clock.
#include <gtest/gtest.h>

#include "page_during_meet_fixture.h"

namespace kavalto {
namespace {

using namespace test;
using DuringMeet = DuringMeetTest;

constexpr int32_t kMeetTab = 4011;       // "Registrere Stevnet"
constexpr int32_t kEquipagesTab = 4013;  // "Registrere Ekvipasjer"
constexpr int32_t kAfterMeetTab = 4007;  // "Etter Stevnet"
constexpr int32_t kDuringMeetTab = 4006; // "Under Stevnet"

TEST_F(DuringMeet, TheClassBeingRunIsShownAgainAfterATripToOtherPages) {
    PickClass(kAgilitySmall1);
    ClickButton(kClock);
    ASSERT_TRUE(view()->ClockRunning());
    for (const int32_t tab : {kMeetTab, kEquipagesTab, kAfterMeetTab}) {
        SCOPED_TRACE(tab);
        ClickButton(tab);
        ASSERT_NE(view()->page(), kPageDuringMeet);
        ClickButton(kDuringMeetTab);
        ASSERT_EQ(view()->page(), kPageDuringMeet);
        EXPECT_EQ(meet().currentClass, kAgilitySmall1);
        EXPECT_EQ(SelectedValue(widgets(), kClassList), kAgilitySmall1);
        EXPECT_TRUE(view()->ClockRunning()) << "the same class: the clock runs on";
    }

    // A class the run no longer offers gives way to the first one, and the
    // clock starts again from nothing for it.
    ClickButton(kMeetTab);
    meet().classes[kAgilitySmall1].inRun[0] = 0;
    ClickButton(kDuringMeetTab);
    EXPECT_EQ(meet().currentClass, kHoppSmall1);
    EXPECT_EQ(SelectedValue(widgets(), kClassList), kHoppSmall1);
    EXPECT_FALSE(view()->ClockRunning());
}

}  // namespace
}  // namespace kavalto
