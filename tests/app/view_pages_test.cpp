// Pages of the main view: activation, switching, dispatch, keys and the
// close, with the real window and a recording page.
#include <gtest/gtest.h>

#include <fstream>

#include "pages/page_counter.h"
#include "pages/pages.h"
#include "pages/record_stepping.h"
#include "support/meet_builder.h"
#include "ui/navigation_buttons.h"
#include "view_fixture.h"

namespace kavalto {
namespace {

using test::kTestPushButton;

class ViewPages : public test::ViewTest {};

TEST_F(ViewPages, TheFirstPaintActivatesPageOneWithItsTabChosen) {
    OpenRecordingWindow();
    // Only page 1's activation is logged at the first paint; no earlier page is turned off.
    EXPECT_EQ(recorder.log, std::vector<std::string>{"on 1"});
    EXPECT_EQ(view()->page(), kPageMeet);
    // Tab 4011 is page 1's, as the table in the next test shows.
    EXPECT_TRUE(IsPressed(bar(), 4011));
    EXPECT_NE(FindButton(bar(), kTestPushButton), -1);
}

TEST_F(ViewPages, EachNavigationTabLeavesThePageAndActivatesItsOwn) {
    OpenRecordingWindow();
    const struct {
        int32_t tab;
        int32_t page;
    } tabs[] = {{4012, 2}, {4013, 3}, {4015, 4}, {4006, 5}, {4007, 6}, {4011, 1}};
    // Tracks the page being left, which must be logged as "off" before the new page is logged as
    // "on".
    int32_t shown = kPageMeet;
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        recorder.log.clear();
        Click(ButtonCentre(t.tab));
        EXPECT_EQ(recorder.log,
                  (std::vector<std::string>{"off " + std::to_string(shown), "on " + std::to_string(t.page)}));
        EXPECT_EQ(view()->page(), t.page);
        EXPECT_EQ(view()->previousPage(), shown);
        // The radio group leaves exactly the new page's tab chosen.
        for (int32_t i = 0; i < 6; ++i) {
            // Six navigation buttons make up the radio group.
            const int32_t id = NavigationButtons()[i].id;
            EXPECT_EQ(IsPressed(bar(), id), id == t.tab) << id;
        }
        EXPECT_TRUE(recorder.events.empty()) << "navigation is the view's, not the page's";
        shown = t.page;
    }
}

TEST_F(ViewPages, PressingTheShownPagesTabDeactivatesAndReactivatesIt) {
    OpenRecordingWindow();
    Click(ButtonCentre(4013));
    recorder.log.clear();
    Click(ButtonCentre(4013));
    // Clicking the tab of the page already shown still turns it off and then on again, and the tab
    // stays pressed.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"off 3", "on 3"}));
    EXPECT_EQ(view()->page(), kPageEquipages);
    EXPECT_TRUE(IsPressed(bar(), 4013));
}

// A switch composes the whole window in one go: no widget shows itself on
// its own meanwhile.
TEST_F(ViewPages, ASwitchPaintsTheWholeWindowWithoutSelfRedraws) {
    // Forty rows, so the panel is shown and its rows are filled during the switch.
    OpenRecordingWindow(40);
    std::vector<Rect> presented;
    auto present = ui().hooks.present;
    // Wraps the present hook to record each rectangle while still passing it on, so output carries
    // on as before.
    ui().hooks.present = [&](const Rect& r) {
        presented.push_back(r);
        present(r);
    };
    recorder.filledRows.clear();
    view()->SetPage(kPageLists);
    // Nothing was presented during SetPage, and the view is no longer in a painting state
    // afterwards.
    EXPECT_TRUE(presented.empty());
    EXPECT_FALSE(ui().painting);
    EXPECT_FALSE(recorder.filledRows.empty()) << "the page's own step drew its rows";
}

TEST_F(ViewPages, NoPageSwitchOnceClosingHasBegunOrForANumberThatIsNoPage) {
    OpenRecordingWindow();
    recorder.log.clear();
    // 0, one past the count and −1 are no pages: each call is ignored, with no off or on logged.
    for (const int32_t page : {0, kPageCount + 1, -1}) view()->SetPage(page);
    EXPECT_TRUE(recorder.log.empty());
    app->closing = true;
    // While closing, even a valid page is refused and page 1 stays current.
    view()->SetPage(kPageTeams);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(view()->page(), kPageMeet);
    app->closing = false;
}

TEST_F(ViewPages, EveryOtherEventGoesToTheCurrentPage) {
    OpenRecordingWindow();
    view()->SetPage(kPageLists);
    const PageEvent events[] = {
        {kEventPopupChoice, 4061, 415}, {kEventOptionPicked, 3, 2}, {kEventButton, 4080, 0}, {PageEventType{99}, 1, 1}};
    for (const PageEvent& e : events) view()->Dispatch(e);
    EXPECT_EQ(recorder.events, std::vector<PageEvent>(std::begin(events), std::end(events)));
}

TEST_F(ViewPages, TheUserGuideButtonOpensTheGuideOfTheProgramFolder) {
    std::filesystem::create_directories(platform.programFolder);
    // A file with the guide's name is placed in the program folder before the window opens; the
    // button must hand that path to the platform.
    std::ofstream(std::filesystem::path(platform.programFolder) / "Kavalto Brukerveiledning.pdf") << "%PDF";
    OpenRecordingWindow();
    Click(ButtonCentre(kUserGuideButtonId));
    ASSERT_EQ(platform.openedFiles.size(), 1u);
    EXPECT_TRUE(platform.openedFiles[0].ends_with("Kavalto Brukerveiledning.pdf"));
    EXPECT_TRUE(recorder.events.empty());
}

// The participant list takes them into its search word instead (below).
TEST_F(ViewPages, ResultKeysReachEveryPageButTheParticipantListInEitherCase) {
    OpenRecordingWindow();
    for (int32_t page = 1; page <= kPageCount; ++page) {
        if (page == kPageParticipants) continue;
        SCOPED_TRACE(page);
        view()->SetPage(page);
        recorder.events.clear();
        Type(Qt::Key_V, "v");
        Type(Qt::Key_F, "F");
        Type(Qt::Key_D, "d");
        Type(Qt::Key_I, "I");
        EXPECT_EQ(recorder.events, (std::vector<PageEvent>{{kEventRefusal, 0, 0}, {kEventFault, 0, 0}, {kEventDisqualify, 0, 0}, {kEventNotPresent, 0, 0}}));
    }
}

TEST_F(ViewPages, OtherCharactersStartTheSearchOnlyOnTheParticipantList) {
    OpenRecordingWindow();
    Type(Qt::Key_A, "a");
    // On page 1 an ordinary letter produces no event.
    EXPECT_TRUE(recorder.events.empty());
    view()->SetPage(kPageParticipants);
    Type(Qt::Key_A, "a");
    Type(Qt::Key_Return, "\r");
    Type(Qt::Key_Escape, "\x1b");
    // The letter, Return and Escape together yield only this one committed event for field 212.
    EXPECT_EQ(recorder.events, (std::vector<PageEvent>{{kEventFieldCommitted, 212, 0}}));
}

// V, F, D and I begin the search word there like any other letter.
TEST_F(ViewPages, ResultLettersStartTheSearchOnTheParticipantList) {
    OpenRecordingWindow();
    for (const char* letter : {"v", "F", "d", "I"}) {
        SCOPED_TRACE(letter);
        view()->SetPage(kPageParticipants);
        recorder.events.clear();
        // The key code is Key_unknown, so only the text decides; a single letter alone already
        // gives the committed event, which means Return and Escape above add none.
        Type(Qt::Key_unknown, letter);
        EXPECT_EQ(recorder.events, (std::vector<PageEvent>{{kEventFieldCommitted, 212, 0}}));
    }
}

// Uses the program's own pages, not recording ones, opened once per test in SetUp.
class ProgramPages : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start();
        OpenWindow();
    }
    void Key(Qt::Key key) {
        // Sent without text, so only the key code counts.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(frame->view(), &press);
    }
};

// Up and Down walk the records without wrapping; the team's class follows.
TEST_F(ProgramPages, UpAndDownStepThroughEquipagesAndTeamsWithoutWrapping) {
    MeetState& meet = app->meet;
    for (int i = 0; i < 3; ++i) test::AddEquipage(meet, "Hund " + std::to_string(i));
    // Two teams carrying classes 25 and 26.
    test::AddTeam(meet, "Lag A", 25);
    test::AddTeam(meet, "Lag B", 26);

    frame->view()->SetPage(kPageEquipages);
    meet.currentEquipage = 0;
    const struct {
        Qt::Key key;
        int32_t expected;
    } equipageSteps[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const auto& step : equipageSteps) {
        Key(step.key);
        EXPECT_EQ(meet.currentEquipage, step.expected);
    }

    frame->view()->SetPage(kPageTeams);
    meet.currentTeam = 0;
    // Class 3 belongs to neither team, so the class following the team is seen at once.
    meet.currentClass = 3;
    Key(Qt::Key_Down);
    EXPECT_EQ(meet.currentTeam, 1);
    // Stepping to team 1 brings that team's class, 26; Up later brings back team 0's class, 25.
    EXPECT_EQ(meet.currentClass, 26);
    Key(Qt::Key_Down);
    EXPECT_EQ(meet.currentTeam, 1);
    Key(Qt::Key_Up);
    EXPECT_EQ(meet.currentClass, 25);
}

TEST(RecordStepping, NoRecordsOrAnotherKeyKeepTheIndex) {
    // With zero records both keys return 0, and kOther leaves index 1 of 3 at 1.
    EXPECT_EQ(SteppedRecord(0, 0, PageKey::kDown), 0);
    EXPECT_EQ(SteppedRecord(0, 0, PageKey::kUp), 0);
    EXPECT_EQ(SteppedRecord(1, 3, PageKey::kOther), 1);
}

TEST_F(ProgramPages, TheEquipageAndTeamCountersShowWhichOfHowMany) {
    MeetState& meet = app->meet;
    PageContext& page = frame->view()->pageContext();
    EXPECT_EQ(RecordCounterText(page, 0, 0), "(0 av 0)");
    for (int i = 0; i < 12; ++i) test::AddEquipage(meet, "Hund");
    // The zero-based index 2 of 12 shows as the third; with no records the counter shows 0, not 1.
    EXPECT_EQ(RecordCounterText(page, 2, 12), "(3 av 12)");

    // Drawn in the obs text colour at column 23 of row 1.
    meet.currentEquipage = 2;
    frame->view()->SetPage(kPageEquipages);
    const UiContext& ui = frame->view()->ui();
    int green = 0;
    // Counts obs-text-coloured pixels in row 1's band, font size plus 4 high and 120 wide from
    // column 23.
    for (int32_t y = ui.grid.rowY[1]; y < ui.grid.rowY[1] + ui.grid.normalFontSize + 4; ++y) {
        for (int32_t x = ui.grid.columnX[23]; x < ui.grid.columnX[23] + 120; ++x) {
            if (PixelAt(ui.screen, x, y) == ui.skin.colours.obsText) ++green;
        }
    }
    EXPECT_GT(green, 20);
}

TEST_F(ProgramPages, LeavingTheDuringTheMeetPageHidesTheListPanel) {
    frame->view()->SetPage(kPageDuringMeet);
    // Forced shown on page 5 so the switch away is what hides it.
    frame->view()->listPanel().shown = true;
    frame->view()->SetPage(kPageAfterMeet);
    EXPECT_FALSE(frame->view()->listPanel().shown);
}

TEST_F(ViewPages, CloseLeavesThePageFirstAndACancelledCloseBringsItBack) {
    OpenRecordingWindow();
    view()->SetPage(kPageClasses);
    recorder.log.clear();
    // The meet cannot be saved and the operator keeps the window open.
    std::filesystem::remove_all(DataFolder());
    std::ofstream(DataFolder()) << "ikke en mappe";
    // Declines the offer to close without saving, so the window stays open.
    platform.answers.push_back(false);
    EXPECT_FALSE(Close());
    // The close turns off page 2 (classes), and the refused close turns it on again.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"off 2", "on 2"}));
    EXPECT_FALSE(app->closing);
}

// The clock counts the one-second ticks only while it runs and shows
// itself on the during-the-meet page alone.
TEST_F(ViewPages, TheMeetClockCountsTicksWhileItRunsAndShowsOnPageFive) {
    OpenRecordingWindow();
    // A tick before StartClock does not count.
    view()->ClockTimerTick();
    EXPECT_EQ(view()->meetClock().seconds, 0);
    view()->StartClock();
    view()->ClockTimerTick();
    view()->ClockTimerTick();
    EXPECT_EQ(view()->meetClock().seconds, 2);

    const UiContext& u = ui();
    // The clock box: 28 rows starting 50 pixels below the logo, in the left 150 columns.
    const int32_t top = u.skin.logo.height + 50;
    auto yellowInClockBox = [&] {
        int n = 0;
        for (int32_t y = top; y < top + 28; ++y) {
            for (int32_t x = 0; x < 150; ++x) n += PixelAt(u.screen, x, y) == u.skin.colours.highText ? 1 : 0;
        }
        return n;
    };
    // Lets page 1 finish painting before its pixels are read.
    Settle();
    EXPECT_EQ(yellowInClockBox(), 0) << "page 1 shows no clock";
    view()->SetPage(kPageDuringMeet);
    EXPECT_GT(yellowInClockBox(), 20);
    // Two counted seconds show as "0.02".
    EXPECT_STREQ(view()->meetClock().text, "0.02");

    view()->StopClock();
    EXPECT_FALSE(view()->meetClock().running);
    // A tick after StopClock leaves the count at 2.
    view()->ClockTimerTick();
    EXPECT_EQ(view()->meetClock().seconds, 2);
}

}  // namespace
}  // namespace kavalto
