/*
 * Draws the panel in one of two ways. In picture mode it restores the background, draws the scroll
 * bar and copies the page's picture starting at pixel line firstRow. Otherwise it asks the page to
 * fill each visible row (event 2), snapshots what the page set for every row, and plans cell
 * positions and one font step across all those snapshots. It then restores each snapshot in turn
 * and draws that row. The scroll bar is built from skin pieces tinted with the shade end colour
 * and lightened by hover and hold. Each draw recomputes geometry, scrollability and firstRow
 * first, so callers change thumbPos or rows and then simply draw.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

#include "ui/list_panel.h"
#include "ui/picture_drawing.h"
#include "ui/picture_ids.h"
#include "ui/skin_icons.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

constexpr Colour kGreen{0, 255, 0};
constexpr Colour kGrey{170, 170, 170};
constexpr Colour kRed{255, 0, 0};
constexpr int32_t kHoverRowShade = 120;
constexpr int32_t kArrowHeight = 18;
constexpr int32_t kThumbCap = 5;

const Picture& Piece(UiContext& ui, int32_t id) { return SkinIcon(ui.skin, id, UiNotifier(ui)); }

// A grey mask piece tinted with the shade end colour: the tint mixed 80 : 20
// with what lies under it, then lightened or darkened by the mask's value
// around 128. Rows firstRow .. lastRow - 1 of the piece only.
void DrawTinted(UiContext& ui, const Picture& piece, int32_t x, int32_t y, int32_t raise, int32_t firstRow,
                int32_t lastRow) {
    Surface& s = ui.screen;
    if (s.empty() || piece.empty()) return;
    const Colour tint = ui.skin.colours.shadeEnd;
    const uint8_t tintBytes[3] = {tint.blue, tint.green, tint.red};
    lastRow = std::min(lastRow, piece.height);
    // Only rows firstRow up to lastRow of the piece are drawn, and they are shifted up so that
    // piece row firstRow lands at y. Points outside the screen are skipped one by one.
    for (int32_t row = std::max(firstRow, 0); row < lastRow; ++row) {
        const int32_t ty = y + row - firstRow;
        if (ty < 0 || ty >= s.height) continue;
        uint8_t* target = s.Row(ty);
        for (int32_t col = 0; col < piece.width; ++col) {
            const int32_t tx = x + col;
            if (tx < 0 || tx >= s.width) continue;
            const uint8_t* p = piece.At(col, row);
            // Pixels of pure red (bytes in blue, green, red order: 0, 0, 255) are skipped, so the
            // screen under them stays as it was.
            if (p[2] == 255 && p[1] == 0 && p[0] == 0) continue;
            // The mask's first byte is the shade factor, raised for hover or hold and capped at
            // 255. For example, a mask value of 128 with both hover and hold gives 178.
            const int32_t factor = std::min(255, p[0] + raise);
            uint8_t* q = target + tx * 3;
            for (int k = 0; k < 3; ++k) {
                // Worked example: a tint byte of 200 over a screen byte of 100 gives (16000 +
                // 2000) / 100 = 180, which is then shaded by factor.
                const int32_t mixed = (tintBytes[k] * 80 + q[k] * 20) / 100;
                q[k] = ShadeValue(static_cast<uint8_t>(mixed), factor);
            }
        }
    }
}

void DrawWholePiece(UiContext& ui, int32_t pieceId, int32_t x, int32_t y, int32_t raise) {
    const Picture& piece = Piece(ui, pieceId);
    DrawTinted(ui, piece, x, y, raise, 0, piece.height);
}

// Hover adds 30 and holding adds 20, so a hovered, pressed part is raised by 50.
int32_t Raise(bool hovered, bool held) { return (hovered ? 30 : 0) + (held ? 20 : 0); }

void DrawThumb(ListPanel& panel, UiContext& ui, int32_t top) {
    const int32_t x = panel.scrollBarX;
    const int32_t length = panel.thumbLength;
    if (length <= 0) return;
    const int32_t raise = Raise(panel.thumbHover, panel.dragging);
    // The caps are at most 5 pixels and at most half the length, so the head and foot never
    // overlap. A thumb 8 pixels long gets 4-pixel caps.
    const int32_t cap = std::min(kThumbCap, length / 2);
    const Picture& head = Piece(ui, kPictureThumbTop);
    const Picture& middle = Piece(ui, kPictureThumbMiddle);
    const Picture& foot = Piece(ui, kPictureThumbBottom);
    DrawTinted(ui, head, x, top, raise, 0, cap);
    // The middle is stretched by repeating the piece's first row on every line between the caps.
    for (int32_t y = top + cap; y < top + length - cap; ++y) DrawTinted(ui, middle, x, y, raise, 0, 1);
    const int32_t footRows = std::min(foot.height, cap);
    // Only the foot's last footRows rows are drawn, placed so they end exactly at the thumb's
    // bottom.
    DrawTinted(ui, foot, x, top + length - footRows, raise, foot.height - footRows, foot.height);
    // A grip of a light line over a dark line, eight pixels wide, marks the middle of thumbs at
    // least 12 pixels long.
    if (length >= 12) {
        const int32_t grip = top + length / 2;
        for (int32_t gx = x + 7; gx < x + 15; ++gx) {
            Shade(ui.screen, gx, grip - 1, 200);
            Shade(ui.screen, gx, grip, 50);
        }
    }
}

void DrawScrollBar(ListPanel& panel, UiContext& ui) {
    const int32_t x = panel.scrollBarX;
    // In list mode the bar starts 10 pixels above panel.y; in picture mode it starts at panel.y.
    const int32_t top = panel.pictureMode ? panel.y : panel.y - 10;
    const int32_t downTop = top + panel.height - kArrowHeight;
    DrawWholePiece(ui, kPictureScrollUp, x, top, Raise(panel.upHover, panel.upHeld));
    DrawWholePiece(ui, kPictureScrollDown, x, downTop, Raise(panel.downHover, panel.downHeld));
    const Picture& track = Piece(ui, kPictureScrollTrack);
    for (int32_t y = top + kArrowHeight; y < downTop; ++y) DrawTinted(ui, track, x, y, 0, 0, 1);
    // thumbPos counts from 20 pixels below the bar's top.
    DrawThumb(panel, ui, top + 20 + panel.thumbPos);
    const Picture& up = Piece(ui, kPictureGlyphUp);
    const Picture& down = Piece(ui, kPictureGlyphDown);
    // The arrow glyphs are centred inside the two arrow areas.
    DrawPicture(ui.screen, up, x + (panel.scrollBarWidth - up.width) / 2, top + (kArrowHeight - up.height) / 2, 0, 0,
                true);
    DrawPicture(ui.screen, down, x + (panel.scrollBarWidth - down.width) / 2,
                downTop + (kArrowHeight - down.height) / 2, 0, 0, true);
}

// A cell's text may fill all 100 bytes with no terminator, so the length is bounded by the array.
std::string_view CellText(const ListCell& cell) { return {cell.text, strnlen(cell.text, sizeof cell.text)}; }

Colour RowColour(const ListPanel& panel, const UiContext& ui, int32_t row) {
    const ColourSet& colours = ui.skin.colours;
    // Precedence: the hovered row's colour wins, then all-green, then grey, then normal text.
    if (row == panel.hoverRow) return colours.highText;
    if (panel.allGreen != 0) return kGreen;
    if (panel.grey) return kGrey;
    return colours.normalText;
}

// What a page said of one row (event 2), kept for the second pass.
struct FilledRow {
    std::array<ListCell, kListCells> cells;
    bool bold, smaller, markHash, markDot, grey;
    int32_t cellOffset, allGreen;
};

// Snapshot and Restore copy the same fields. A row field added to one must also be added to the
// other, or the second pass will draw it with another row's value.
FilledRow Snapshot(const ListPanel& panel) {
    return {panel.cells, panel.bold, panel.smaller, panel.markHash, panel.markDot, panel.grey, panel.cellOffset,
            panel.allGreen};
}

void Restore(ListPanel& panel, const FilledRow& row) {
    panel.cells = row.cells;
    panel.bold = row.bold;
    panel.smaller = row.smaller;
    panel.markHash = row.markHash;
    panel.markDot = row.markDot;
    panel.grey = row.grey;
    panel.cellOffset = row.cellOffset;
    panel.allGreen = row.allGreen;
}

int32_t RowFontSize(const UiContext& ui, bool smaller, int32_t step) {
    // For example, a normal size of 12, the smaller flag and step 1 give 12 - 2 - 1 = 9.
    return ui.grid.normalFontSize - (smaller ? 2 : 0) - step;
}

// Where the cells of the shown rows stand: each where the page put it, or
// right of the cell before it where that one's widest text needs the room,
// at the largest font (at most four steps smaller) that keeps the last cell
// left of the scroll bar. Texts no step can fit are cut as the page's cells
// cut them.
struct CellPlan {
    std::array<ListCell, kListCells> cells{};
    int32_t fontStep = 0;
};

CellPlan PlanCells(const ListPanel& panel, const UiContext& ui, const std::vector<FilledRow>& rows) {
    const int32_t count = std::clamp(panel.cellCount, 0, kListCells);
    CellPlan plan;
    plan.cells = panel.cells;
    // With no filled rows the panel's own cells and step 0 are returned.
    if (rows.empty()) return plan;
    // The page's placement of the first shown row is the starting layout for every row.
    const std::array<ListCell, kListCells>& base = rows.front().cells;
    const int32_t right = panel.scrollBarX - 2;
    constexpr int32_t kGap = 6;
    constexpr int32_t kSteps = 4;
    auto widestText = [&](int32_t c, int32_t step) {
        int32_t widest = 0;
        for (const FilledRow& row : rows) {
            const ListCell& filled = row.cells[static_cast<size_t>(c)];
            const int32_t w = TextWidth(row.bold, RowFontSize(ui, row.smaller, step), CellText(filled));
            // A cell's widest text is taken over all shown rows. Left-aligned cells include the
            // row's cellOffset; empty texts count nothing, so a cell empty in every row measures 0
            // and is left where the page put it.
            if (w > 0) widest = std::max(widest, w + (filled.rightAligned ? 0 : row.cellOffset));
        }
        return widest;
    };
    // Left to right as the page placed them (a right-aligned cell by where
    // its widest text begins).
    std::vector<int32_t> order;
    for (int32_t c = 0; c < count; ++c) order.push_back(c);
    auto leftEdge = [&](int32_t c) {
        const ListCell& cell = base[static_cast<size_t>(c)];
        return cell.rightAligned ? cell.x - widestText(c, 0) : cell.x;
    };
    // A stable sort keeps the page's cell order when two cells start at the same place.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return leftEdge(a) < leftEdge(b); });
    for (int32_t step = 0; step <= kSteps; ++step) {
        std::array<ListCell, kListCells> cells = base;
        // Half of INT32_MIN leaves room for end + kGap + widest without overflow, so std::max
        // keeps the first cell's x.
        int32_t end = INT32_MIN / 2;   // the first cell stands where the page put it
        bool fits = true;
        for (const int32_t c : order) {
            ListCell& cell = cells[static_cast<size_t>(c)];
            const int32_t widest = widestText(c, step);
            if (widest == 0) continue;
            if (cell.rightAligned) {
                // A right-aligned cell's x is where its text ends, so it moves right until its
                // widest text begins kGap after the previous cell's end.
                cell.x = std::max(cell.x, end + kGap + widest);
                end = cell.x;
            } else {
                // Example: the previous cell ends at 100 and this cell's x is 90, so it moves to
                // 106; an x of 120 would stay.
                cell.x = std::max(cell.x, end + kGap);
                // The text box cuts 10 pixels before its width.
                cell.width = std::max(cell.width, widest + 10);
                end = cell.x + widest;
            }
        }
        // The end of the last cell in left-to-right order must not pass 2 pixels left of the
        // scroll bar.
        fits = end <= right;
        if (fits || step == kSteps) {
            if (fits) {
                plan.cells = cells;
                plan.fontStep = step;
            } else {
                // If even four steps smaller does not fit, the page's placement is kept at full
                // size (fontStep stays 0), and the text boxes cut what does not fit.
                plan.cells = base;
            }
            return plan;
        }
    }
    return plan;
}

void DrawRow(ListPanel& panel, UiContext& ui, int32_t row, int32_t top, const CellPlan& plan) {
    Surface& s = ui.screen;
    const ColourSet& colours = ui.skin.colours;
    const int32_t lineWidth = panel.width - 5;
    // The selection fill goes first, so the hover shade darkens or lightens it rather than being
    // covered by it.
    if (row == panel.selectedRow) FillRect(s, colours.selection, panel.x, top, lineWidth, panel.rowHeight);
    if (row == panel.hoverRow) ShadeRect(s, panel.x, top, lineWidth, panel.rowHeight, kHoverRowShade);
    const Colour colour = RowColour(panel, ui, row);
    const int32_t size = RowFontSize(ui, panel.smaller, plan.fontStep);
    const int32_t cells = std::clamp(panel.cellCount, 0, kListCells);
    for (int32_t c = 0; c < cells; ++c) {
        // Text and alignment come from this row's own cells; only x and width come from the shared
        // plan.
        ListCell cell = panel.cells[static_cast<size_t>(c)];
        cell.x = plan.cells[static_cast<size_t>(c)].x;
        cell.width = plan.cells[static_cast<size_t>(c)].width;
        const std::string_view text = CellText(cell);
        if (text.empty()) continue;
        const int32_t x = cell.x + panel.cellOffset;
        if (cell.rightAligned) {
            // Right-aligned text is drawn so that it ends at x.
            DrawText(s, colour, panel.bold, size, x - TextWidth(panel.bold, size, text), top, text);
        } else {
            DrawTextBox(s, colour, panel.bold, size, x, top, cell.width, text);
        }
    }
    // The hash mark and the red dot stand at fixed positions, independent of the cell plan.
    if (panel.markHash) DrawText(s, colours.obsText, panel.bold, size, kPictureLeft, top, "#");
    if (panel.markDot) FillRect(s, kRed, 165, top + 8, 5, 5);
}

void DrawPictureRows(ListPanel& panel, UiContext& ui) {
    const Rect area = ListPanelArea(panel);
    RestoreBackground(ui, area);
    if (panel.scrollable) DrawScrollBar(panel, ui);
    if (panel.picture != nullptr) {
        // The copy is as wide as the picture but stops 2 pixels before the scroll bar, and it runs
        // from panel.y to 25 pixels above the client area's bottom.
        const int32_t width = std::min(panel.picture->width, panel.scrollBarX - 2 - kPictureLeft);
        CopyRect(ui.screen, kPictureLeft, panel.y, width, ui.grid.clientHeight - panel.y - 25, *panel.picture, 0,
                 panel.firstRow);
    }
    Present(ui, area);
}

}  // namespace

void DrawListPanel(ListPanel& panel, UiContext& ui) {
    if (!panel.shown) return;
    ComputeListPanelGeometry(panel, ui);
    // Scrollability is recomputed on every draw from the current row counts.
    panel.scrollable = panel.visibleRows < panel.rows;
    NormaliseListPanel(panel);
    if (panel.pictureMode) {
        DrawPictureRows(panel, ui);
        return;
    }
    const Rect area = ListPanelArea(panel);
    RestoreBackground(ui, area);
    if (panel.scrollable) DrawScrollBar(panel, ui);
    // First every shown row's texts, then the cells placed for all of them.
    std::vector<FilledRow> rows;
    for (int32_t line = 0; line < panel.visibleRows; ++line) {
        const int32_t row = panel.firstRow + line;
        if (row >= panel.rows) break;
        // Only these four flags are cleared before the page fills the row; grey, cellOffset and
        // allGreen carry over from the row before unless the page sets them.
        panel.bold = false;
        panel.smaller = false;
        panel.markHash = false;
        panel.markDot = false;
        AskPage(ui, PageEvent{kEventFillRow, row, 0});
        // The snapshot right after the request keeps what the page wrote for this row before the
        // next request overwrites it.
        rows.push_back(Snapshot(panel));
    }
    const CellPlan plan = PlanCells(panel, ui, rows);
    // Rows start 5 pixels below panel.y. lastRowBottom becomes the top of the line after the last
    // drawn row.
    int32_t top = panel.y + 5;
    for (size_t line = 0; line < rows.size(); ++line, top += panel.rowHeight) {
        Restore(panel, rows[line]);
        DrawRow(panel, ui, panel.firstRow + static_cast<int32_t>(line), top, plan);
    }
    panel.lastRowBottom = top;
    Present(ui, area);
}

}  // namespace kavalto
