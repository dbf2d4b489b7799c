// The columns of a big-screen section. Each column stands at its place in
// the screen's grid, or just right of the column before it where the texts
// are wider than the grid leaves room for; when the last column would then
// run past the right edge, the texts get a smaller font, and at the
// smallest the clipped name columns give up room. No two texts of a row
// ever overlap, at any size of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavalto {

inline constexpr int32_t kColumnGap = 8;       // pixels between a column and the next
inline constexpr int32_t kClipSlack = 10;      // what a clipped text leaves free at its right

// What a column needs, measured at one font size.
struct ColumnNeed {
    int32_t wantX = 0;           // its place in the grid
    int32_t cellWidth = 0;       // the widest text of its rows (a clipped column: its clip width)
    bool clipped = false;        // its texts are cut at cellWidth (they end kClipSlack before it)
    int32_t titleOffset = 0;     // the column title's x relative to the column's
    int32_t titleWidth = 0;
    int32_t groupOffset = 0;     // a title over a group of columns starting here (on its own line)
    int32_t groupWidth = 0;      // 0: none
};

// The x of each column, each at or right of its wanted x; the answer's
// last element is the right end of the last column.
std::vector<int32_t> PlaceColumns(const std::vector<ColumnNeed>& needs);

// The font sizes a section's texts are drawn at.
struct SectionFonts {
    int32_t row = 14;            // names and values
    int32_t place = 16;          // the placement
    int32_t title = 12;          // column titles
};
inline constexpr int32_t kSmallestRowFont = 8;

// The sizes one step smaller than `fonts`.
SectionFonts SmallerFonts(const SectionFonts& fonts);

}  // namespace kavalto
