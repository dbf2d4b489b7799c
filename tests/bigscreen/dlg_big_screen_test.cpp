// The big-screen window: the monitor it goes to, its size in the
// preferences, showing and hiding, the clock, and its paint.
#include "bigscreen/dlg_big_screen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "app/app_state.h"
#include "gui_support/scripted_platform.h"
#include "meet/class_catalogue.h"
#include "support/meet_builder.h"
#include "ui/surface_image.h"

namespace kavalto::test {
namespace {

constexpr ScreenRect kPrimary{0, 0, 1920, 1080};

// The main window sits at (100, 100) on the primary screen, and one equipage is entered in class 8
// so the window has something to show.
class BigScreenWindow : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    std::unique_ptr<AppState> app = std::make_unique<AppState>();
    QWidget mainWindow;
    std::unique_ptr<CDlgBigScreen> big;

    void SetUp() override {
        SetInitialMeet(app->meet);
        app->meet.notifier = &platform;
        app->platform = &platform;
        mainWindow.setGeometry(100, 100, 1200, 800);
        big = std::make_unique<CDlgBigScreen>(*app, &mainWindow);
        const int e = AddEquipage(app->meet, "Aks", 2);
        Enter(app->meet, e, 8, 0, 101);
    }
    void TearDown() override { big.reset(); }

    // Replaces the list of screens the scripted platform reports.
    void Monitors(std::initializer_list<ScreenRect> screens) {
        platform.monitors.screens = screens;
    }
    // Runs the pending events, so showing, resizing and moving have taken effect before the
    // checks.
    static void Settle() { QCoreApplication::processEvents(); }
};

// With only the primary screen, Show fails, gives exactly one warning, and leaves the window
// hidden and not positioned.
TEST_F(BigScreenWindow, WithoutAnExtraMonitorItSaysSoAndStaysHidden) {
    Monitors({kPrimary});
    EXPECT_FALSE(big->Show(8, false));
    EXPECT_EQ(platform.warnings, (std::vector<std::string>{"Ingen ekstra monitor funnet"}));
    EXPECT_FALSE(big->isVisible());
    EXPECT_FALSE(big->positioned());
}

// In every case the normal geometry equals the extra monitor's rectangle, whatever width and
// height the preferences hold (a smaller size, a larger one, or 0 for none).
TEST_F(BigScreenWindow, TheFirstShowPlacesItOnTheExtraMonitor) {
    const struct {
        const char* name;
        ScreenRect extra;
        int32_t prefWidth, prefHeight;
        int32_t width, height;
    } cases[] = {
        {"left of the main screen, a smaller size kept", {-1280, 0, 1280, 1024}, 1000, 700, 1280, 1024},
        {"above it, a kept size too large for it", {0, -768, 1024, 768}, 1600, 900, 1024, 768},
        {"right of it, no size kept", {1920, 0, 1280, 1024}, 0, 0, 1280, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case makes every Show a first show.
        big = std::make_unique<CDlgBigScreen>(*app, &mainWindow);
        Monitors({kPrimary, c.extra});
        app->prefs.bigScreenWidth = c.prefWidth;
        app->prefs.bigScreenHeight = c.prefHeight;
        ASSERT_TRUE(big->Show(8, false));
        Settle();
        EXPECT_TRUE(big->isVisible());
        EXPECT_TRUE(big->positioned());
        EXPECT_TRUE(platform.warnings.empty());
        // Maximizing is the window manager's; the placement is the program's.
        const QRect normal = big->isMaximized() ? big->normalGeometry() : big->geometry();
        EXPECT_EQ(normal.topLeft(), QPoint(c.extra.left, c.extra.top));
        EXPECT_EQ(normal.size(), QSize(c.width, c.height));
        big->Hide();
    }
}

// Resizing by hand writes the new width and height into the preferences.
TEST_F(BigScreenWindow, ItsSizeGoesToThePreferencesWhenItChanges) {
    Monitors({kPrimary, {1920, 0, 1280, 1024}});
    ASSERT_TRUE(big->Show(8, false));
    Settle();
    big->resize(900, 640);
    Settle();
    EXPECT_EQ(app->prefs.bigScreenWidth, big->width());
    EXPECT_EQ(app->prefs.bigScreenHeight, big->height());
    EXPECT_EQ(big->width(), 900);
}

TEST_F(BigScreenWindow, HiddenAndShownAgainItKeepsItsPlaceAndClass) {
    Monitors({kPrimary, {1920, 0, 1280, 1024}});
    // Passing true asks for combined results, which the window keeps in its state.
    ASSERT_TRUE(big->Show(8, true));
    Settle();
    big->Hide();
    EXPECT_FALSE(big->isVisible());
    EXPECT_EQ(big->state().shownClass, 8);
    EXPECT_TRUE(big->state().showCombined);
    // ShowsClass is false while the window is hidden, even though shownClass still holds 8.
    EXPECT_FALSE(big->ShowsClass(8)) << "hidden, it shows nothing";

    big->move(2000, 40);
    ASSERT_TRUE(big->Show(20, false));
    Settle();
    EXPECT_TRUE(big->ShowsClass(20));
    EXPECT_FALSE(big->ShowsClass(8));
    const QRect normal = big->isMaximized() ? big->normalGeometry() : big->geometry();
    // Only the first Show places the window; after the move to (2000, 40) a later Show leaves it
    // where it was put.
    EXPECT_EQ(normal.topLeft(), QPoint(2000, 40)) << "moved only the first time";
}

// For the team class in the first run the combined request is dropped, while class 8 keeps it.
TEST_F(BigScreenWindow, ATeamClassInTheFirstRunIsShownWithoutCombining) {
    Monitors({kPrimary, {1920, 0, 1280, 1024}});
    ASSERT_TRUE(big->Show(kFirstTeamClass, true));
    EXPECT_FALSE(big->state().showCombined);
    ASSERT_TRUE(big->Show(8, true));
    EXPECT_TRUE(big->state().showCombined);
}

TEST_F(BigScreenWindow, TheClockShowsWhileItRuns) {
    // Composes a frame into a list of drawn texts and reports whether the clock label is among
    // them.
    auto clockShown = [this] {
        std::vector<DrawnText> drawn;
        EXPECT_TRUE(big->ComposeFrame(1280, 800, &drawn));
        for (const DrawnText& t : drawn) {
            if (t.text == "Briefing: ") return true;
        }
        return false;
    };
    big->SetClockRunning(true);
    big->CopyClockText("0.07");
    EXPECT_TRUE(clockShown());
    EXPECT_EQ(big->state().clockText, "0.07");
    big->SetClockRunning(false);
    EXPECT_FALSE(clockShown());
}

// With a zero width or height, ComposeFrame returns false and the frame stays empty. The meet's
// result-list slot is also left at 20.
TEST_F(BigScreenWindow, AWindowOfNoSizeIsNotPainted) {
    app->meet.resultList.classSlot = 20;
    EXPECT_FALSE(big->ComposeFrame(0, 768));
    EXPECT_FALSE(big->ComposeFrame(1024, 0));
    EXPECT_TRUE(big->frame().empty());
    EXPECT_EQ(app->meet.resultList.classSlot, 20);
}

TEST_F(BigScreenWindow, ThePaintCopiesTheComposedFrame) {
    Monitors({kPrimary, {1920, 0, 1280, 1024}});
    app->prefs.bigScreenWidth = 640;
    app->prefs.bigScreenHeight = 400;
    ASSERT_TRUE(big->Show(8, false));
    Settle();
    // The grab is converted to RGB32 so it compares pixel for pixel with the composed frame,
    // converted by SurfaceImage.
    const QImage shown = big->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), big->size());
    const QImage composed = SurfaceImage(big->frame());
    ASSERT_EQ(composed.size(), shown.size());
    EXPECT_TRUE(composed == shown);
}

}  // namespace
}  // namespace kavalto::test
