// The drawing state of one big-screen paint, shared by the frame's parts:
// the column grid (unit u = width / 25, column k at 30 + k * u), the
// current y, and the text and line drawing that every part goes through.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bigscreen/big_screen_paint.h"

namespace kavalto {

struct BigScreenFrame {
    Surface& surface;
    MeetState& meet;
    const BigScreenState& state;
    std::vector<DrawnText>* drawn;
    int32_t width = 0;
    int32_t height = 0;
    int32_t unit = 0;
    int32_t x[21] = {};
    int32_t y = 0;
    bool combined = false;               // the mode as it applies in the current run
    std::vector<int32_t> startOrder;     // the class's entrants by position

    BigScreenFrame(Surface& s, MeetState& m, const BigScreenState& st, std::vector<DrawnText>* d);
};

// Bold unless told otherwise; a clip width of 0 draws the text whole.
void FrameText(BigScreenFrame& frame, Colour colour, int32_t size, int32_t x, int32_t y, std::string_view text,
               int32_t clipWidth = 0, bool bold = true);
void FrameLine(BigScreenFrame& frame, Colour colour, int32_t x1, int32_t x2, int32_t y);

// The sections below the title line; each leaves frame.y where it ended.
enum class StartListMode { kFull, kNext };
void DrawStartListSection(BigScreenFrame& frame, StartListMode mode);
// Draws the page of the results that the state asks for; answers how many
// pages the results take at this size.
int32_t DrawResultsSection(BigScreenFrame& frame);

}  // namespace kavalto
