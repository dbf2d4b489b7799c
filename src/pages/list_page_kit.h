// What the pages that other pages open share (the chooser, the lists, the
// start list editor): the navigation tabs are out of use while they are
// shown, a bold title and column headings over the list panel, and the
// panel's cells placed in the page grid.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/page.h"

namespace kavalto {

// The six navigation tabs enabled again, or not.
void EnableNavigationTabs(PageContext& page, bool on);

// x of grid column k, and the width of n grid columns.
int32_t GridX(const PageContext& page, int32_t column);
int32_t GridWidth(const PageContext& page, int32_t columns);

// The page's heading: bold, in the colour and size given, at grid column 1.
void DrawPageHeading(PageContext& page, int32_t row, int32_t size, bool obs, std::string_view cp1252);
// A page title: bold, 1.5 times the normal size, in the high text colour.
void DrawPageTitle(PageContext& page, int32_t row, std::string_view cp1252);
// A column heading over a list: bold, the normal size and a sixth of it,
// in the high text colour, clipped to the column.
void DrawColumnHeading(PageContext& page, int32_t x, int32_t width, int32_t row, std::string_view cp1252);

// The list panel as a page starts it: shown at the grid row, no rows
// chosen, plain text in every cell; then reset.
struct PanelColumn {
    int32_t column = 0;          // grid column of the cell
    int32_t width = 0;           // in grid columns
};
void ShowListPanel(PageContext& page, int32_t id, int32_t topRow, int32_t rows, std::span<const PanelColumn> columns);
// A row about to be filled: every cell empty, placed in the grid as it is
// now (the window may have changed size since the panel was shown).
void BeginRow(PageContext& page, std::span<const PanelColumn> columns);
// The cell's text, cut to the cell's buffer (code page 1252).
void SetCellText(PageContext& page, int32_t cell, std::string_view cp1252);
void SetCellNumber(PageContext& page, int32_t cell, int32_t value);

}  // namespace kavalto
