/*
 * Works out where each button sits and how much screen it covers, from its style, its placement
 * and the window's grid metrics, and stacks the left panel's buttons. ButtonRect gives the face,
 * HitRect widens a check box by its caption for hit tests, and ButtonArea gives the area drawn or
 * restored around a button. StackSideButtons writes each stacked button's row, which ButtonRect
 * then reads as its y, and it runs only while `relayout` is set. An index or style out of range
 * gives a zero-size rectangle, which callers treat as not placed.
 */
#include "ui/button_geometry.h"

#include "app/text_tables.h"
#include "meet/meet_state.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

struct Size {
    int32_t width;
    int32_t height;
};

// The table is indexed by the ButtonStyle value 0 to 9. Text buttons are 0 × 0 here and are
// measured from their caption instead; spacers stay 0 × 0.
constexpr Size kSizes[] = {{110, 34}, {132, 26}, {132, 33}, {30, 30}, {22, 22},
                           {130, 18}, {21, 21},  {0, 0},    {129, 5}, {0, 0}};

constexpr Rect kUnplaced{-1, -1, 0, 0};

bool InGridRange(int32_t i) { return i >= 0 && i < kGridCells; }

int32_t TopBarX(int32_t slot) {
    // Slots are 115 apart from x 158, with 10 extra before each of slots 4, 5 and 6: slot 3 → 503,
    // slot 4 → 628, slot 6 → 878.
    return 158 + slot * 115 + (slot >= 4 ? 10 : 0) + (slot >= 5 ? 10 : 0) + (slot >= 6 ? 10 : 0);
}

}  // namespace

std::string ButtonCaption(const Button& button, UiContext& ui) {
    if (ui.meet == nullptr) return {};
    return LookupButtonText(*ui.meet, button.id);
}

int32_t CaptionSize(const Button& button, const UiContext& ui) {
    return 1 + (InPageGrid(button) ? ui.grid.normalFontSize : ui.grid.smallFontSize);
}

Rect ButtonRect(const ButtonBar& bar, UiContext& ui, int32_t index) {
    if (index < 0 || index >= bar.count) return kUnplaced;
    const Button& b = bar.buttons[static_cast<size_t>(index)];
    if (b.sizeStyle < kStyleTab || b.sizeStyle > kStyleSpacer) return kUnplaced;
    const GridMetrics& g = ui.grid;
    // With bodyTop 73, this adds (73 − 43) / 3 = 10 to the heights of tabs, side buttons and most
    // grid buttons. Integer division truncates.
    const int32_t extra = (g.bodyTop - 43) / 3;
    Rect r{0, 0, kSizes[b.sizeStyle].width, kSizes[b.sizeStyle].height};
    if (b.sizeStyle == kStyleText) {
        r.width = TextWidth(true, g.smallFontSize + 3, ButtonCaption(b, ui));
        r.height = g.smallFontSize + 3;
    }

    if (InPageGrid(b)) {
        if (!InGridRange(b.row)) return kUnplaced;
        r.y = g.rowY[static_cast<size_t>(b.row)];
        // A group above 100 moves the button down 2 px per unit: group 105 → 10 px.
        if (b.group > 100) r.y += b.group * 2 - 200;
        const float normal = static_cast<float>(g.normalFontSize);
        if (b.sizeStyle == kStyleCheck) {
            // With normal font size 12, a check box is 19 wide (1.5 × 12 + 1) and 21 high (1.5 ×
            // 12 + 3), truncated to whole pixels.
            r.width = static_cast<int32_t>(1.5f * normal + 1);
            r.height = static_cast<int32_t>(1.5f * normal + 3);
        } else if (b.sizeStyle == kStyleSquare) {
            r.width = static_cast<int32_t>(1.5f * normal + 5);
            r.height = static_cast<int32_t>(1.5f * normal + 2);
            r.y += 1;
        } else {
            r.height += extra;
        }
        if (b.placement == kPlaceGrid) {
            if (!InGridRange(b.column)) return kUnplaced;
            r.x = g.columnX[static_cast<size_t>(b.column)];
        } else if (b.placement == kPlaceAfterPrevious) {
            if (index == 0) return kUnplaced;
            // This recurses back through any chain of after-previous buttons to the first one
            // placed otherwise, then leaves a 10 px gap.
            const Rect previous = ButtonRect(bar, ui, index - 1);
            r.x = previous.x + previous.width + 10;
        } else {
            // With no hook, or a hook answering a negative right edge, the button is unplaced;
            // otherwise it sits 4 px after the item.
            const int32_t right = ui.hooks.layoutItemRight ? ui.hooks.layoutItemRight(b.column) : -1;
            if (right < 0) return kUnplaced;
            r.x = right + 4;
        }
        return r;
    }

    if (b.sizeStyle == kStyleTab) {
        r.x = TopBarX(b.column);
        r.y = g.bodyTop - r.height - 3;
        // The extra height is added after y is fixed, so the tab's top stays 3 px above its
        // nominal bottom and the tab grows downward.
        r.height += extra;
        return r;
    }
    if (b.sizeStyle == kStyleSide || b.sizeStyle == kStyleSideTwoLines || b.sizeStyle == kStyleSeparator) {
        r.width = g.panelWidth - 10;
        r.height += extra;
    }
    // The anchors: column -1 sits 38 px from the right edge and row -1 sits 48 px from the bottom.
    r.x = b.column == -1 ? g.clientWidth - 38 : b.column;
    r.y = b.row == -1 ? g.clientHeight - 48 : b.row;
    return r;
}

Rect HitRect(const ButtonBar& bar, UiContext& ui, int32_t index) {
    Rect r = ButtonRect(bar, ui, index);
    const Button& b = bar.buttons[static_cast<size_t>(index)];
    if (b.sizeStyle == kStyleCheck && r.width > 0) {
        r.width += TextWidth(true, CaptionSize(b, ui), ButtonCaption(b, ui)) + 20;
    }
    return r;
}

Rect ButtonArea(const ButtonBar& bar, UiContext& ui, int32_t index) {
    const Rect r = ButtonRect(bar, ui, index);
    // A zero-size area keeps its position so that callers still get the corner.
    if (r.width < 1 || r.height < 1) return Rect{r.x, r.y, 0, 0};
    const Button& b = bar.buttons[static_cast<size_t>(index)];
    switch (b.sizeStyle) {
    case kStyleText:
        return Rect{r.x, r.y, r.width + 10, r.height + 4};
    case kStyleSeparator:
    case kStyleSmallIcon:
        return Rect{r.x, r.y - 2, r.width, r.height};
    case kStyleSpacer:
        return Rect{r.x, r.y, 0, 0};
    case kStyleCheck:
        return Rect{r.x, r.y - 6,
                    r.width + 10 + TextWidth(true, CaptionSize(b, ui), ButtonCaption(b, ui)) + 10, r.height + 6};
    case kStyleOption:
        return Rect{r.x, r.y - 6, r.width, r.height + 16};
    default:
        return Rect{r.x, r.y - 6, r.width, r.height + 6};
    }
}

void StackSideButtons(ButtonBar& bar, UiContext& ui) {
    if (!bar.relayout) return;
    bar.relayout = false;
    // The meet clock, where a page shows it, stands above the side buttons.
    const int32_t start = ui.skin.logo.height + (ui.clockInPanel ? 80 : 50);
    const int32_t limit = ui.grid.clientHeight - 15;
    // The spacing may become zero or negative on a small window; it stops at
    // a floor so that a panel that cannot fit still ends.
    for (int32_t spacing = 8;; --spacing) {
        int32_t y = start;
        int32_t previousY = start;
        int32_t sized = 0;
        for (int32_t i = 0; i < bar.count; ++i) {
            Button& b = bar.buttons[static_cast<size_t>(i)];
            if (!b.visible || !IsStacked(b)) continue;
            // A same-line button takes the y of the previous stacked button, so it does not move
            // the column down.
            if (b.placement == kPlaceSameLine) y = previousY;
            b.row = y;
            previousY = y;
            if (b.sizeStyle == kStyleSpacer) {
                // For a spacer, the column value is its gap.
                y += b.column;
                continue;
            }
            y += ButtonRect(bar, ui, i).height + spacing;
            ++sized;
            // A separator that follows adds 3 px of room above it.
            if (i + 1 < bar.count && bar.buttons[static_cast<size_t>(i + 1)].sizeStyle == kStyleSeparator) y += 3;
        }
        // The spacing drops by 1 from 8 and the pass repeats until the buttons fit. The loop also
        // stops when no button was sized, or when the spacing reaches -40.
        if (y <= limit || sized == 0 || spacing <= -40) break;
    }
}

}  // namespace kavalto
