/*
 * Drives the real main window through the shell fixture against a temporary data folder. The
 * checks cover the window's first look, reading the autosave on first paint, writing it on close,
 * the minimum size and stored placement, file drops and the logo link. Every test calls Start
 * before OpenWindow, because the window is built on the AppState that Start creates. Tests that
 * loop reset the frame at the end of each pass, so the next Start builds a fresh window on a fresh
 * AppState. Autosave contents are checked by reading the file back into a newly made meet.
 */
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "app/termination_signals.h"
#include "app/window_placement.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "shell_fixture.h"
#include "support/sample_meet.h"
#include "ui/surface.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

class MainFrame : public test::ShellTest {
protected:
    // "Current.agi" as a previous run left it.
    void LeaveAutosave(int equipages) {
        // Writes a meet with the given number of equipages straight to the autosave path before
        // Start, so the program finds it as an earlier run left it; a failed save aborts only this
        // helper, as gtest's ASSERT does in a void function.
        MeetState saved;
        test::MakeFreshMeet(saved);
        for (int i = 0; i < equipages; ++i) test::AddEquipage(saved, "Tidligere " + std::to_string(i));
        // The data folder may not exist yet before Start, and the save needs it.
        fs::create_directories(DataFolder());
        ASSERT_TRUE(SaveMeetFile(saved, Autosave().string()));
    }
    int EquipagesInAutosave() {
        MeetState read;
        test::MakeFreshMeet(read);
        // EXPECT rather than ASSERT so the helper can still return a count when the read fails.
        EXPECT_TRUE(LoadMeetFile(read, Autosave().string()).ok);
        return read.equipageCount();
    }
    void SendMouse(QEvent::Type type, QPoint point) {
        // A move reports no held buttons, while a press reports the left button held, matching
        // what the desktop would send.
        QMouseEvent event(type, point, frame->view()->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Sent straight to the view, not through the window system, so every move arrives even
        // when the point is unchanged.
        QCoreApplication::sendEvent(frame->view(), &event);
    }
};

TEST_F(MainFrame, OpensWithTitleNoMenuAndTheViewPainted) {
    Start();
    OpenWindow();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Kavalto");
    EXPECT_EQ(frame->menuWidget(), nullptr);
    EXPECT_EQ(frame->centralWidget(), frame->view());
    EXPECT_TRUE(app->windowReady);
    EXPECT_TRUE(frame->acceptDrops());
    EXPECT_EQ(frame->view()->screenImage().size(), frame->view()->size());
    // OpenWindow has already waited for this, so the screen image is sized and drawn before the
    // pixels are read.
    EXPECT_FALSE(frame->view()->firstPaintPending());
    // The navigation tabs lie on the top bar over the rendered background.
    const UiContext& ui = frame->view()->ui();
    // Counts pixels of the top 48 rows, right of x = 150, that differ from the rendered
    // background; the tabs must change more than 6 × 110 × 10 = 6600 of them.
    int tabPixels = 0;
    for (int32_t y = 0; y < 48; ++y) {
        for (int32_t x = 150; x < ui.screen.width; ++x) {
            if (!(PixelAt(ui.screen, x, y) == PixelAt(ui.background, x, y))) ++tabPixels;
        }
    }
    EXPECT_GT(tabPixels, 6 * 110 * 10);
}

TEST_F(MainFrame, FirstPaintReadsTheAutosave) {
    // Three equipages are on disk before Start; the test name and the restored flag show they come
    // in at the first paint.
    LeaveAutosave(3);
    Start();
    OpenWindow();
    EXPECT_TRUE(app->meetRestored);
    ASSERT_EQ(app->meet.equipageCount(), 3);
    // Index 2 is the third equipage, named with suffix 2 by LeaveAutosave's loop.
    EXPECT_EQ(FieldText(app->meet.equipages[2].dogName), "Tidligere 2");
}

TEST_F(MainFrame, AnUnreadableAutosaveIsToldOnceAndKeptAside) {
    fs::create_directories(DataFolder());
    // Only the opening text of the format, with nothing after it, so the read must fail.
    std::ofstream(Autosave()) << "VHX Kavalto Stevne Format";  // cut short
    Start();
    OpenWindow();
    // Exactly one warning, even though the window has been opened and painted.
    EXPECT_EQ(platform.warnings.size(), 1u);
    EXPECT_EQ(app->meet.equipageCount(), 0);
    ASSERT_TRUE(Close());
    // After the close the data folder holds exactly one file with the set-aside prefix, so the bad
    // file was moved aside once and not overwritten by the close's autosave.
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(DataFolder())) {
        if (entry.path().filename().string().starts_with("Current-ulesbar-")) ++setAside;
    }
    EXPECT_EQ(setAside, 1);
}

// Closing autosaves the meet, unless Ctrl is held down.
TEST_F(MainFrame, CloseAutosavesUnlessCtrlIsHeld) {
    // Both passes share one fixture, so the data folder persists between them; LeaveAutosave
    // rewrites it to two equipages at the start of each pass.
    for (const bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl ? "Ctrl held" : "no Ctrl");
        LeaveAutosave(2);
        Start();
        OpenWindow();
        test::AddEquipage(app->meet, "Ny");
        platform.ctrlHeld = ctrl;
        ASSERT_TRUE(Close());
        EXPECT_TRUE(app->closing);
        // Without Ctrl the file holds 2 + 1 = 3 equipages; with Ctrl it keeps the 2 written before
        // Start.
        EXPECT_EQ(EquipagesInAutosave(), ctrl ? 2 : 3);
        // The window is destroyed before ExitApp tears down the app it was built on.
        frame.reset();
        ExitApp(*app);

        // The next start shows the meet as last autosaved.
        platform.ctrlHeld = false;
        Start();
        OpenWindow();
        EXPECT_EQ(app->meet.equipageCount(), ctrl ? 2 : 3);
        // Destroyed without a close, so this second start writes nothing; the next pass's Start
        // replaces the app.
        frame.reset();
    }
}

TEST_F(MainFrame, ATerminationSignalClosesTheWindowAndAutosaves) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        LeaveAutosave(1);
        Start();
        OpenWindow();
        test::AddEquipage(app->meet, "Ny");
        // Binds the signals to this frame; the matching Stop call below undoes it, so a later pass
        // or test is never closed by a leftover handler.
        CloseOnTerminationSignals(*frame);
        std::raise(signal);
        // Polls at most 200 rounds of 5 ms of event processing until the window hides, since the
        // test waits on the event loop for the close.
        for (int i = 0; i < 200 && frame->isVisible(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        StopClosingOnTerminationSignals();
        EXPECT_FALSE(frame->isVisible());
        // One autosaved equipage plus the one added: 2.
        EXPECT_EQ(EquipagesInAutosave(), 2);
        frame.reset();
    }
}

TEST_F(MainFrame, ClosingBeforeTheAutosaveWasReadLeavesItAlone) {
    LeaveAutosave(4);
    Start();
    // Built but never shown, so no first paint reads the autosave, and the close must not replace
    // it with the still empty meet.
    frame = std::make_unique<CMainFrame>(*app);  // never shown, never painted
    ASSERT_TRUE(Close());
    EXPECT_EQ(EquipagesInAutosave(), 4);
}

TEST_F(MainFrame, AFailedAutosaveLetsTheOperatorKeepTheWindowOpen) {
    Start();
    // The data folder is a file: nothing can be written into it.
    fs::remove_all(DataFolder());
    std::ofstream(DataFolder()) << "ikke en mappe";
    OpenWindow();

    // With no scripted answer the question's default is taken, and that refuses the close.
    EXPECT_FALSE(Close()) << "the default answer keeps the window";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(app->closing);
    // The failure reason travels inside the one question; no separate warning box precedes it.
    EXPECT_TRUE(platform.warnings.empty()) << "one question, no box before it";
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_NE(platform.choices[0].question.find("IKKE LAGRET: "), std::string::npos);  // why it failed
    EXPECT_NE(platform.choices[0].question.find("avslutte likevel"), std::string::npos);

    // Answer index 1 is picked for the next question, so this close goes through without saving.
    platform.choiceAnswers = {1};  // "Avslutt uten å lagre"
    EXPECT_TRUE(Close());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrame, DraggingStopsAtTheMinimumSize) {
    Start();
    OpenWindow();
    // 500 × 400 is below the minimum in both directions, so both sides clamp.
    frame->resize(500, 400);
    EXPECT_EQ(frame->size(), QSize(kMinFrameWidth, kMinFrameHeight));
    frame->resize(1000, 720);
    EXPECT_EQ(frame->size(), QSize(1000, 720));
}

TEST_F(MainFrame, OnASmallScreenTheMinimumIsTheScreen) {
    // An 800 × 600 screen gives a minimum of exactly that size; a 1920 × 1080 screen, or no
    // monitor data at all, gives 960 × 700.
    const struct {
        MonitorInfo monitors;
        QSize minimum;
    } cases[] = {
        {{{{0, 0, 800, 600}}, {0, 0, 800, 600}}, {800, 600}},
        {{{{0, 0, 1920, 1080}}, {0, 0, 1920, 1080}}, {960, 700}},
        {{}, {960, 700}},  // the desktop could not tell
    };
    for (const auto& c : cases) {
        platform.monitors = c.monitors;
        // Each case needs a new Start and window, because the monitor data is only taken up when
        // the window is set up.
        Start();
        OpenWindow();
        EXPECT_EQ(frame->minimumSize(), c.minimum);
        frame.reset();
    }
}

TEST_F(MainFrame, CloseRecordsTheNormalPlacementAndMaximizedState) {
    for (const bool maximize : {false, true}) {
        SCOPED_TRACE(maximize ? "maximized" : "normal");
        Start();
        OpenWindow();
        // The normal rectangle is set before maximizing, so the close must still record 70, 80,
        // 1000, 750 together with the maximized flag.
        frame->setGeometry(70, 80, 1000, 750);
        if (maximize) frame->showMaximized();
        ASSERT_TRUE(Close());
        EXPECT_EQ(app->prefs.window.left, 70);
        EXPECT_EQ(app->prefs.window.top, 80);
        EXPECT_EQ(app->prefs.window.width, 1000);
        EXPECT_EQ(app->prefs.window.height, 750);
        EXPECT_EQ(app->prefs.window.maximized, maximize ? 1 : 0);
        frame.reset();
    }
}

TEST_F(MainFrame, StoredMaximizedOpensMaximizedAndKeepsTheNormalPlacement) {
    Start();
    // Set after Start and before the window is shown; fields in the order the checks read them:
    // left, top, width, height, maximized.
    app->prefs.window = {70, 80, 1000, 750, 1};
    OpenWindow();
    EXPECT_TRUE(frame->isMaximized());
    ASSERT_TRUE(Close());
    EXPECT_EQ(app->prefs.window.left, 70);
    EXPECT_EQ(app->prefs.window.width, 1000);
    EXPECT_EQ(app->prefs.window.maximized, 1);
}

// The drop is accepted, yet the meet keeps its single autosaved equipage and no warning appears.
TEST_F(MainFrame, DroppedFilesAreTakenAndReadIntoNothing) {
    MeetState other;
    test::MakeSampleMeet(other);
    // Saved under the fixture root, outside the data folder, as a file from elsewhere would be.
    const fs::path dropped = root / "annet.ags";
    ASSERT_TRUE(SaveMeetFile(other, dropped.string()));
    LeaveAutosave(1);
    Start();
    OpenWindow();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped.string()))});
    const QPoint at(400, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());

    // Still the one equipage from the autosave, not the sample meet from the dropped file.
    EXPECT_EQ(app->meet.equipageCount(), 1);
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(MainFrame, ClickOnTheLogoOpensTheClubsWebSite) {
    Start();
    // Set before the window opens, ahead of any click on the logo.
    app->links.webAddress = "https://klubb.example/agility";
    OpenWindow();

    // (200, 60) lies outside the logo area: the cursor stays an arrow and a press opens nothing.
    SendMouse(QEvent::MouseMove, {200, 60});
    EXPECT_EQ(frame->view()->cursor().shape(), Qt::ArrowCursor);
    SendMouse(QEvent::MouseButtonPress, {200, 60});
    EXPECT_TRUE(platform.openedAddresses.empty());

    // (75, 60) lies inside: the hand cursor shows and a press opens the address exactly once.
    SendMouse(QEvent::MouseMove, {75, 60});
    EXPECT_EQ(frame->view()->cursor().shape(), Qt::PointingHandCursor);
    SendMouse(QEvent::MouseButtonPress, {75, 60});
    EXPECT_EQ(platform.openedAddresses, std::vector<std::string>{"https://klubb.example/agility"});
}

TEST(LogoArea, LiesInsideTheLeftPanelBelowTheTitle) {
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        {{11, 36}, true}, {{139, 134}, true}, {{10, 60}, false}, {{140, 60}, false},
        {{75, 35}, false}, {{75, 135}, false},
    };
    for (const auto& c : cases) {
        // With a second argument of 100 the cases bound the area to x 11 to 139 and y 36 to 134,
        // both inclusive; 10, 140, 35 and 135 fall outside.
        EXPECT_EQ(CKavaltoView::InLogoArea(c.point, 100), c.inside) << c.point.x() << "," << c.point.y();
    }
}

}  // namespace
}  // namespace kavalto
