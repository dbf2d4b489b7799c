/*
 * Lays out list pages on the UI grid: column positions and widths, headings in the skin's colours,
 * and the list panel's cells. ShowListPanel resets the panel and calls BeginRow, which fixes each
 * cell's x and width from the given columns; SetCellText and SetCellNumber then fill cells by
 * index.
 */
#include "pages/list_page_kit.h"

#include <algorithm>
#include <cstdio>

#include "ui/button_bar.h"
#include "ui/list_panel.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

// EnableNavigationTabs changes only the enabled flag of these tabs, and nothing is redrawn here.
constexpr int32_t kNavigationTabs[] = {4011, 4012, 4013, 4015, 4006, 4007};

}  // namespace

void EnableNavigationTabs(PageContext& page, bool on) {
    for (const int32_t id : kNavigationTabs) {
        const int32_t index = FindButton(page.bar, id);
        if (index >= 0) page.bar.buttons[static_cast<size_t>(index)].enabled = on ? 1 : 0;
    }
}

// Out-of-range columns are clamped to the grid, so -2 gives column 0.
int32_t GridX(const PageContext& page, int32_t column) {
    return page.ui.grid.columnX[static_cast<size_t>(std::clamp(column, 0, kGridCells - 1))];
}

// The width is truncated toward zero, so 3 columns of 41.5 give 124.
int32_t GridWidth(const PageContext& page, int32_t columns) {
    return static_cast<int32_t>(static_cast<float>(columns) * page.ui.grid.columnWidth);
}

void DrawPageHeading(PageContext& page, int32_t row, int32_t size, bool obs, std::string_view cp1252) {
    const ColourSet& colours = page.ui.skin.colours;
    DrawText(page.ui.screen, obs ? colours.obsText : colours.highText, true, size, GridX(page, 1),
             page.ui.grid.rowY[static_cast<size_t>(row)], cp1252);
}

void DrawPageTitle(PageContext& page, int32_t row, std::string_view cp1252) {
    // Titles are one and a half times the normal size, so 16 gives 24.
    DrawPageHeading(page, row, page.ui.grid.normalFontSize * 3 / 2, false, cp1252);
}

void DrawColumnHeading(PageContext& page, int32_t x, int32_t width, int32_t row, std::string_view cp1252) {
    const int32_t normal = page.ui.grid.normalFontSize;
    // Column headings are a sixth larger than normal, so 18 gives 21.
    DrawTextBox(page.ui.screen, page.ui.skin.colours.highText, true, normal + normal / 6, x,
                page.ui.grid.rowY[static_cast<size_t>(row)], width, cp1252);
}

void ShowListPanel(PageContext& page, int32_t id, int32_t topRow, int32_t rows, std::span<const PanelColumn> columns) {
    ListPanel& panel = page.panel;
    panel.id = id;
    panel.topRow = topRow;
    // A negative row count becomes 0.
    panel.rows = std::max(rows, 0);
    BeginRow(page, columns);
    panel.pictureMode = false;
    panel.picture = nullptr;
    panel.grey = false;
    panel.allGreen = 0;
    panel.cellOffset = 0;
    panel.reportHover = false;
    panel.hoverRow = -1;
    panel.shown = true;
    ResetListPanel(panel, page.ui);
}

void SetCellText(PageContext& page, int32_t cell, std::string_view cp1252) {
    // Out-of-range cells are ignored, and longer text is cut to leave room for the terminator.
    if (cell < 0 || cell >= kListCells) return;
    char* text = page.panel.cells[static_cast<size_t>(cell)].text;
    const size_t n = std::min(cp1252.size(), sizeof(ListCell::text) - 1);
    std::copy_n(cp1252.data(), n, text);
    text[n] = '\0';
}

void SetCellNumber(PageContext& page, int32_t cell, int32_t value) {
    if (cell < 0 || cell >= kListCells) return;
    ListCell& c = page.panel.cells[static_cast<size_t>(cell)];
    std::snprintf(c.text, sizeof c.text, "%d", value);
}

void BeginRow(PageContext& page, std::span<const PanelColumn> columns) {
    ListPanel& panel = page.panel;
    // Columns beyond kListCells are dropped, and every cell is cleared before the positions are
    // set.
    panel.cellCount = std::min(static_cast<int32_t>(columns.size()), kListCells);
    panel.cells = {};
    for (int32_t c = 0; c < panel.cellCount; ++c) {
        ListCell& cell = panel.cells[static_cast<size_t>(c)];
        cell.x = GridX(page, columns[static_cast<size_t>(c)].column);
        cell.width = GridWidth(page, columns[static_cast<size_t>(c)].width);
    }
}

}  // namespace kavalto
