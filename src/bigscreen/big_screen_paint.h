// The picture of the big screen: one class of the current run for the
// public, composed into a surface of any size. The sponsor, the class title
// with its course data and the running briefing clock, the start list or the
// next three starters, and the results (optionally combined).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bigscreen/banner_surface.h"
#include "meet/meet_state.h"
#include "ui/colour.h"
#include "ui/surface.h"

namespace kavalto {

inline constexpr Colour kBigScreenText{255, 255, 255};       // rows, lines under headings
inline constexpr Colour kBigScreenHeading{255, 255, 0};      // headings, column titles, title line
inline constexpr Colour kBigScreenHighlight{255, 128, 0};    // the clock value
inline constexpr Colour kBigScreenSponsorText{0, 0, 128};
inline constexpr Colour kBigScreenRowLine{192, 192, 192};

inline constexpr size_t kBigScreenClockLength = 50;

// What the big screen shows; the during-the-meet page and the clock fill it.
struct BigScreenState {
    int32_t shownClass = 0;
    bool showCombined = false;
    bool clockRunning = false;
    std::string clockText;       // code page 1252, at most kBigScreenClockLength characters
    int32_t resultsPage = 0;     // the page of a long results list shown (counted on; the paint wraps it)
};

// The class and mode of "Vis på Storskjerm" / "Vis sammenlagt på
// Storskjerm": a team class has no combined results in the first run.
void ChooseShownClass(BigScreenState& state, const MeetState& meet, int32_t classSlot, bool combined);

// The clock's text as the big screen keeps it (cut to 50 characters).
void CopyClockText(BigScreenState& state, std::string_view text);

// Kept between paints: the background picture at the last size and the
// sponsor banner scaled to the last width.
struct BigScreenCache {
    Surface background;
    BannerCache banner;
};

// One text as the paint drew it (for checking a frame by its texts).
struct DrawnText {
    std::string text;            // code page 1252
    int32_t x = 0;
    int32_t y = 0;
    int32_t size = 0;
    bool bold = true;
    Colour colour;
    int32_t clipWidth = 0;       // 0: not clipped
};

// Composes the whole frame into `frame` at the frame's own size. An empty
// frame is not painted. The meet's shared results list is built for the
// shown class while painting and is given back unchanged afterwards. When
// `drawn` is given, every text drawn is appended to it. Answers the number
// of pages the results take (1 when they fit or are not shown).
int32_t PaintBigScreen(Surface& frame, MeetState& meet, const BigScreenState& state, BigScreenCache& cache,
                    Notifier& notifier, std::vector<DrawnText>* drawn = nullptr);

}  // namespace kavalto
