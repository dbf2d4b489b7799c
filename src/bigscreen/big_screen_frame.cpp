/*
 * Builds the grid of one big-screen paint and sends every text and line to the surface, recording
 * each text drawn when the frame was given a list.
 */
#include "bigscreen/big_screen_frame.h"

#include "ui/text_drawing.h"

namespace kavalto {

BigScreenFrame::BigScreenFrame(Surface& s, MeetState& m, const BigScreenState& st, std::vector<DrawnText>* d)
    : surface(s), meet(m), state(st), drawn(d), width(s.width), height(s.height), unit(s.width / 25) {
    x[0] = 30;
    // A 1000-pixel width gives unit 40 and columns at 30 to 830.
    for (int k = 1; k < 21; ++k) x[k] = x[k - 1] + unit;
}

void FrameText(BigScreenFrame& frame, Colour colour, int32_t size, int32_t x, int32_t y, std::string_view text,
               int32_t clipWidth, bool bold) {
    // An empty text is neither drawn nor recorded.
    if (text.empty()) return;
    if (clipWidth > 0) {
        DrawTextBox(frame.surface, colour, bold, size, x, y, clipWidth, text);
    } else {
        DrawText(frame.surface, colour, bold, size, x, y, text);
    }
    if (frame.drawn != nullptr) frame.drawn->push_back({std::string(text), x, y, size, bold, colour, clipWidth});
}

void FrameLine(BigScreenFrame& frame, Colour colour, int32_t x1, int32_t x2, int32_t y) {
    HorizontalLine(frame.surface, colour, x1, x2, y);
}

}  // namespace kavalto
