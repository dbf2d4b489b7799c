/*
 * Chooses screens by geometry alone. ScreenOfWindow finds the screen a window stands on, first by
 * its centre and then by the largest overlap. ExtraMonitor uses that screen to pick the first
 * other usable screen for the big screen. Sums of a left or top edge and a size are taken in
 * int64_t, so edges near the int32_t limits cannot overflow.
 */
#include "bigscreen/monitor_choice.h"

#include <algorithm>
#include <cstdint>

namespace kavalto {
namespace {

// The right and bottom edges are exclusive, so a centre on the border between two side-by-side
// screens belongs to the right or lower one.
bool Holds(const ScreenRect& r, int64_t x, int64_t y) {
    return x >= r.left && y >= r.top && x < int64_t{r.left} + r.width && y < int64_t{r.top} + r.height;
}

// Example: a = {0, 0, 100, 100} and b = {50, 50, 100, 100} give w = 100 - 50 = 50 and h = 50, so
// 2500. Disjoint or merely touching rectangles give w or h of zero or less, which yields 0.
int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
    const int64_t w = std::min<int64_t>(int64_t{a.left} + a.width, int64_t{b.left} + b.width) -
                      std::max<int64_t>(a.left, b.left);
    const int64_t h = std::min<int64_t>(int64_t{a.top} + a.height, int64_t{b.top} + b.height) -
                      std::max<int64_t>(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

bool Usable(const ScreenRect& r) { return r.width > 0 && r.height > 0; }

}  // namespace

ScreenRect ScreenOfWindow(const MonitorInfo& monitors, const ScreenRect& window) {
    const int64_t cx = int64_t{window.left} + window.width / 2;
    const int64_t cy = int64_t{window.top} + window.height / 2;
    for (const ScreenRect& screen : monitors.screens) {
        if (Usable(screen) && Holds(screen, cx, cy)) return screen;
    }
    // A zero-size screen overlaps nothing, so this pass needs no Usable check. Because the test is
    // strict, the earliest screen wins a tie.
    const ScreenRect* best = nullptr;
    int64_t most = 0;
    for (const ScreenRect& screen : monitors.screens) {
        const int64_t overlap = Overlap(screen, window);
        if (overlap > most) {
            most = overlap;
            best = &screen;
        }
    }
    return best != nullptr ? *best : monitors.primary();
}

std::optional<ScreenRect> ExtraMonitor(const MonitorInfo& monitors, const ScreenRect& mainWindow) {
    const ScreenRect main = ScreenOfWindow(monitors, mainWindow);
    for (const ScreenRect& screen : monitors.screens) {
        // A mirrored display has the same rectangle as the main window's screen, so the equality
        // test skips it along with that screen.
        if (Usable(screen) && !(screen == main)) return screen;
    }
    return std::nullopt;
}

}  // namespace kavalto
