/*
 * Places a section's columns left to right, each at its wanted x unless the texts or titles placed
 * before it would come within kColumnGap of it, and gives the font sizes one step down.
 */
#include "bigscreen/big_screen_columns.h"

#include <algorithm>

namespace kavalto {

std::vector<int32_t> PlaceColumns(const std::vector<ColumnNeed>& needs) {
    std::vector<int32_t> x;
    x.reserve(needs.size() + 1);
    int32_t end = 0;        // right end of the columns placed (texts and titles)
    int32_t groupEnd = 0;   // right end of the group titles placed
    bool any = false;
    for (const ColumnNeed& need : needs) {
        int32_t at = need.wantX;
        const int32_t left = std::min(0, need.titleOffset);
        // A title reaching left of its column counts: with the previous end at 130 and titleOffset
        // -5, a column wanted at 100 moves to 130 + 8 + 5 = 143.
        if (any) at = std::max(at, end + kColumnGap - left);
        if (need.groupWidth > 0 && groupEnd > 0) at = std::max(at, groupEnd + kColumnGap - need.groupOffset);
        x.push_back(at);
        const int32_t cells = need.clipped ? need.cellWidth - kClipSlack : need.cellWidth;
        end = std::max(at + cells, at + need.titleOffset + need.titleWidth);
        if (need.groupWidth > 0) groupEnd = at + need.groupOffset + need.groupWidth;
        any = true;
    }
    x.push_back(any ? std::max(end, groupEnd) : 0);
    return x;
}

SectionFonts SmallerFonts(const SectionFonts& fonts) {
    SectionFonts smaller;
    smaller.row = fonts.row - 1;
    smaller.place = fonts.place - 1;
    // The title size never exceeds the new row size minus one: row 12 brings title 11.
    smaller.title = std::min(fonts.title, smaller.row - 1);
    return smaller;
}

}  // namespace kavalto
