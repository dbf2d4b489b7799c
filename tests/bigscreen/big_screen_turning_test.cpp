// The big-screen window turns the pages of a long results list on its
// timer, as often as the settings say.
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <memory>

#include "app/app_state.h"
#include "app/program_info.h"
#include "bigscreen/dlg_big_screen.h"
#include "gui_support/scripted_platform.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

// Class slot 8 is the class both tests show.
constexpr int kHopp = 8;
// Two screens are reported, so Show finds an extra monitor.
constexpr ScreenRect kPrimary{0, 0, 1920, 1080};
constexpr ScreenRect kExtra{1920, 0, 1024, 768};

// Points QSettings' user scope at a temporary folder, so the page-seconds value written here stays
// inside the test. It also gives class 8 twelve results, more than a low window holds on one page.
class BigScreenTurning : public ::testing::Test {
protected:
    std::filesystem::path config = MakeTempFolder("big-screen-settings");
    ScriptedPlatform platform;
    std::unique_ptr<AppState> app = std::make_unique<AppState>();
    std::unique_ptr<CDlgBigScreen> big;

    void SetUp() override {
        // The path is set before any QSettings object is made, so every later read and write goes
        // to the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.string()));
        SetInitialMeet(app->meet);
        app->meet.notifier = &platform;
        app->platform = &platform;
        platform.monitors.screens = {kPrimary, kExtra};
        big = std::make_unique<CDlgBigScreen>(*app);
        // Twelve results: more than a low window holds.
        for (int i = 0; i < 12; ++i) {
            const int e = AddEquipage(app->meet, "Hund " + std::to_string(i), 2);
            Enter(app->meet, e, kHopp, 0, 101 + i).startOrder[0] = i;
            SetRun(app->meet, e, kHopp, 0, 3000 + 10 * i);
        }
    }
    void TearDown() override {
        big.reset();
        std::filesystem::remove_all(config);
    }
    // A null value removes the key. sync writes the change out before the window reads it in Show.
    void SetPageSeconds(const char* value) {
        QSettings settings(kSettingsOrganisation, kSettingsApplication);
        if (value == nullptr) {
            settings.remove("BigScreen/PageSeconds");
        } else {
            settings.setValue("BigScreen/PageSeconds", value);
        }
        settings.sync();
    }
};

// Show reads the page seconds each time it is called. A missing key, text that is not a number, a
// negative value or 99999 all fall back to 10. Surrounding spaces are accepted, and 0 is kept as
// it is.
TEST_F(BigScreenTurning, ThePageSecondsComeFromTheSettings) {
    const struct {
        const char* value;
        int32_t seconds;
    } cases[] = {{nullptr, 10}, {"0", 0}, {"5", 5}, {" 30 ", 30}, {"fem", 10}, {"-3", 10}, {"99999", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "not set" : c.value);
        SetPageSeconds(c.value);
        ASSERT_TRUE(big->Show(kHopp, false));
        EXPECT_EQ(big->PageSeconds(), c.seconds);
    }
}

// TurnPage advances to (page + 1) mod pages. With 3 pages the turns give 1, 2, 0, and one more
// turn gives 1. A new Show then resets the page to 0.
TEST_F(BigScreenTurning, TheTimerTurnsThePagesRoundAndANewShowBeginsAtTheFirst) {
    ASSERT_TRUE(big->Show(kHopp, false));
    ASSERT_TRUE(big->ComposeFrame(1024, 400));
    const int32_t pages = big->ResultPages();
    ASSERT_GT(pages, 1);
    for (int32_t turn = 1; turn <= pages; ++turn) {
        big->TurnPage();
        EXPECT_EQ(big->state().resultsPage, turn % pages);
    }
    big->TurnPage();
    ASSERT_EQ(big->state().resultsPage, 1);
    ASSERT_TRUE(big->Show(kHopp, false));
    EXPECT_EQ(big->state().resultsPage, 0);

    // A list that fits has nothing to turn.
    ASSERT_TRUE(big->ComposeFrame(1024, 1400));
    EXPECT_EQ(big->ResultPages(), 1);
    big->TurnPage();
    EXPECT_EQ(big->state().resultsPage, 0);
}

}  // namespace
}  // namespace kavalto::test
