/*
 * Tests how the big screen chooses its monitor. ExtraMonitor gives the first screen other than the
 * one holding the main window, or nothing. ScreenOfWindow decides a window's screen by its centre,
 * then by the largest overlap, and falls back to the primary. A mirrored copy of the main window's
 * screen, or a screen of no size, does not count as extra. The Screens helper builds the
 * MonitorInfo each case passes in.
 */
#include "bigscreen/monitor_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>

namespace kavalto {

// Lets gtest print a ScreenRect in its failure messages.
inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << "[" << r.left << ", " << r.top << " " << r.width << " x " << r.height << "]";
}

namespace {

constexpr ScreenRect kPrimary{0, 0, 1920, 1080};

// Copies the list and lowers virtualScreen's left and top to the smallest screen origin; the other
// fields stay as MonitorInfo is constructed.
MonitorInfo Screens(std::initializer_list<ScreenRect> screens) {
    MonitorInfo info;
    info.screens = screens;
    for (const ScreenRect& s : screens) {
        info.virtualScreen.left = std::min(info.virtualScreen.left, s.left);
        info.virtualScreen.top = std::min(info.virtualScreen.top, s.top);
    }
    return info;
}

TEST(ExtraMonitor, IsAnyScreenBesidesTheMainWindowsWhereverItStands) {
    const ScreenRect right{1920, 0, 1280, 1024};
    const ScreenRect left{-1280, 0, 1280, 1024};
    const ScreenRect above{0, -768, 1024, 768};
    const ScreenRect below{300, 1080, 1024, 768};
    const ScreenRect onPrimary{100, 100, 1200, 800};
    const struct {
        const char* name;
        MonitorInfo monitors;
        ScreenRect mainWindow;
        std::optional<ScreenRect> chosen;
    } cases[] = {
        {"one screen", Screens({kPrimary}), onPrimary, std::nullopt},
        {"no screen at all", Screens({}), onPrimary, std::nullopt},
        {"to the right", Screens({kPrimary, right}), onPrimary, right},
        {"to the left", Screens({kPrimary, left}), onPrimary, left},
        {"above", Screens({kPrimary, above}), onPrimary, above},
        {"below", Screens({kPrimary, below}), onPrimary, below},
        {"main window on the other screen", Screens({kPrimary, right}), {2000, 50, 800, 600}, kPrimary},
        {"main window mostly off the desktop", Screens({kPrimary, left}), {-1500, 900, 400, 400}, kPrimary},
        {"a mirror of the main window's screen", Screens({kPrimary, kPrimary}), onPrimary, std::nullopt},
        {"a screen of no size", Screens({kPrimary, {1920, 0, 0, 0}}), onPrimary, std::nullopt},
        {"three screens: the first other one", Screens({kPrimary, left, right}), onPrimary, left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ScreenRect> chosen = ExtraMonitor(c.monitors, c.mainWindow);
        ASSERT_EQ(chosen.has_value(), c.chosen.has_value());
        if (chosen) {
            EXPECT_EQ(*chosen, *c.chosen);
        }
    }
}

TEST(ScreenOfWindow, TheCentreDecidesThenTheLargestOverlap) {
    const ScreenRect left{-1280, 0, 1280, 1024};
    const MonitorInfo monitors = Screens({kPrimary, left});
    // The centre (-700, 300) lies on the left screen, so the centre alone decides.
    EXPECT_EQ(ScreenOfWindow(monitors, {-1000, 100, 600, 400}), left);
    // Centre at (-1100, 1050) lies on no screen; most of it overlaps the left one.
    EXPECT_EQ(ScreenOfWindow(monitors, {-1300, 1000, 400, 100}), left);
    // On no screen at all: the primary.
    EXPECT_EQ(ScreenOfWindow(monitors, {5000, 5000, 100, 100}), kPrimary);
}

}  // namespace
}  // namespace kavalto
