// List boxes: up to 30 rows in a darkened frame, a title above and two
// footer lines below; a press chooses a row (15), a double click reports
// it (13 or 14).
#include <algorithm>

#include "meet/text_field.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"
#include "ui/widget_parts.h"

namespace kavalto {
namespace {

Rect ListRect(const ListBox& list) { return Rect{list.x, list.y, list.width, list.totalHeight}; }

// The title sits one row height plus 6 pixels above the frame. Footer 1 is 4 pixels below the
// frame, and footer 2 is one normal font height plus 2 below footer 1.
int32_t TitleY(const ListBox& list) { return list.y - list.rowHeight - 6; }
int32_t Footer1Y(const ListBox& list) { return list.y + list.totalHeight + 4; }
int32_t Footer2Y(const ListBox& list, const UiContext& ui) { return Footer1Y(list) + ui.grid.normalFontSize + 2; }

// The row whose band (4 pixels above its text to 4 below it) holds y; the
// band below the last row is row `count`, which cannot be chosen.
int32_t RowAt(const ListBox& list, const UiContext& ui, int32_t y) {
    // The loop runs to count inclusive so the band below the last row answers count. When bands
    // overlap, the upper row wins because it is met first.
    for (int32_t k = 0; k <= list.count; ++k) {
        const int32_t top = RowY(list, k);
        if (y >= top - 4 && y < top + ui.grid.normalFontSize + 4) return k;
    }
    return -1;
}

bool Active(const WidgetSet& set, const ListBox& list) {
    // Both the list's own flag and its layout item's visible flag must be set.
    return list.visible && set.items[static_cast<size_t>(list.item)].visible;
}

// Rejects -1 (no row under the mouse), count (the band below the last row) and every row of a
// disabled list.
bool ChoosableRow(const ListBox& list) { return list.enabled && list.hovered >= 0 && list.hovered < list.count; }

}  // namespace

Rect ListBoxArea(const WidgetSet& set, UiContext& ui, ListBox& list) {
    // Placing first keeps x, y and totalHeight current. The area is the frame plus the box of each
    // non-empty title or footer, measured at the sizes DrawListBox uses, footer 2 one size
    // smaller.
    PlaceListBox(set, ui, list);
    const int32_t normal = ui.grid.normalFontSize;
    Rect area = ListRect(list);
    const auto text = [&](std::string_view t, int32_t y, int32_t size) {
        if (!t.empty()) area = Union(area, Rect{list.x, y, TextWidth(false, size, t), TextHeight(false, size)});
    };
    text(FieldText(list.title), TitleY(list), normal);
    text(FieldText(list.footer1), Footer1Y(list), normal);
    text(FieldText(list.footer2), Footer2Y(list, ui), normal - 1);
    return area;
}

void DrawListBox(const WidgetSet& set, UiContext& ui, ListBox& list) {
    PlaceListBox(set, ui, list);
    const ColourSet& c = ui.skin.colours;
    Surface& s = ui.screen;
    const int32_t normal = ui.grid.normalFontSize;
    DrawText(s, c.highText, false, normal, list.x, TitleY(list), FieldText(list.title));
    const Rect r = ListRect(list);
    // The inside is darkened first, then outlined with a one-pixel frame in the normal text
    // colour.
    ShadeRect(s, r.x, r.y, r.width, r.height, kDarkenFactor);
    const int32_t right = r.x + r.width - 1;
    const int32_t bottom = r.y + r.height - 1;
    HorizontalLine(s, c.normalText, r.x, right, r.y);
    HorizontalLine(s, c.normalText, r.x, right, bottom);
    VerticalLine(s, c.normalText, r.x, r.y, bottom);
    VerticalLine(s, c.normalText, right, r.y, bottom);
    // The chosen row in the colour set's selected-row colours, as the list
    // panel shows it; the row under the mouse in the highlight text colour.
    for (int32_t k = 0; k < list.count; ++k) {
        const int32_t y = RowY(list, k);
        const bool chosen = list.enabled && k == list.chosen;
        // The fill stays inside the frame's outline: one pixel in on each side.
        if (chosen) FillRect(s, c.selection, r.x + 1, y, r.width - 2, list.rowHeight);
        Colour textColour = list.enabled ? c.normalText : c.disabledText;
        // A chosen row keeps the normal text colour even under the mouse.
        if (list.enabled && k == list.hovered && !chosen) textColour = c.highText;
        DrawTextBox(s, textColour, false, normal, r.x + 5, y + kListTextTop, r.width,
                    FieldText(list.rows[static_cast<size_t>(k)].text));
    }
    DrawText(s, c.highText, false, normal, list.x, Footer1Y(list), FieldText(list.footer1));
    DrawText(s, c.highText, false, normal - 1, list.x, Footer2Y(list, ui), FieldText(list.footer2));
}

bool HoverListBoxes(WidgetSet& set, UiContext& ui, int32_t x, int32_t y, bool claimed) {
    bool claims = false;
    for (int32_t i = 0; i < set.listBoxCount; ++i) {
        ListBox& list = set.listBoxes[static_cast<size_t>(i)];
        PlaceListBox(set, ui, list);
        // Only the first list under the mouse claims it, and none does if an earlier widget
        // already did. Every other list gets hovered -1, so moving off a list clears its highlight
        // through the redraw below.
        const bool inside = list.enabled && Active(set, list) && !claimed && !claims && Inside(ListRect(list), x, y);
        const int32_t row = inside ? RowAt(list, ui, y) : -1;
        if (row != list.hovered) {
            list.hovered = row;
            DrawItem(set, ui, list.item);
        }
        claims = claims || inside;
    }
    return claims;
}

bool PressListBoxes(WidgetSet& set, UiContext& ui, int32_t x, int32_t y) {
    for (int32_t i = 0; i < set.listBoxCount; ++i) {
        ListBox& list = set.listBoxes[static_cast<size_t>(i)];
        PlaceListBox(set, ui, list);
        if (!Active(set, list) || !Inside(ListRect(list), x, y)) continue;
        // A press inside an active list is always taken, even with no choosable row, so it does
        // not reach the widgets beneath. The row is the one the last hover found, not one worked
        // out from y.
        if (!ChoosableRow(list)) return true;
        // Open edits end before the choice changes and the page's event is sent.
        EndAllEdits(set, ui);
        list.chosen = list.hovered;
        SendFromLayout(ui, PageEvent{kEventListPress, list.id, 0});
        DrawItem(set, ui, list.item);
        return true;
    }
    return false;
}

bool DoubleClickListBoxes(WidgetSet& set, UiContext& ui, int32_t x, int32_t y) {
    for (int32_t i = 0; i < set.listBoxCount; ++i) {
        ListBox& list = set.listBoxes[static_cast<size_t>(i)];
        PlaceListBox(set, ui, list);
        if (!Active(set, list) || !Inside(ListRect(list), x, y)) continue;
        EndAllEdits(set, ui);
        // The row is worked out again from y, so a double click counts without a mouse move before
        // it. A disabled list keeps its old hovered value, which ChoosableRow rejects.
        if (list.enabled) list.hovered = RowAt(list, ui, y);
        if (!ChoosableRow(list)) return true;
        DrawItem(set, ui, list.item);
        list.chosen = list.hovered;
        // The list's alternate flag selects which of the two double-click events the page gets.
        SendFromLayout(ui, PageEvent{list.alternate ? kEventListDoubleClickAlternate : kEventListDoubleClick, list.id, 0});
        return true;
    }
    return false;
}

void ClearRows(WidgetSet& set, int32_t id) {
    ListBox* list = FindListBox(set, id);
    if (list == nullptr) return;
    // Hovered and chosen go back to -1 so no old index points past the new, shorter row count.
    list->count = 0;
    list->hovered = -1;
    list->chosen = -1;
}

void AddRow(WidgetSet& set, int32_t id, std::string_view cp1252, int32_t value) {
    ListBox* list = FindListBox(set, id);
    // A row for an unknown id, or past kMaxListRows, is dropped without notice.
    if (list == nullptr || list->count >= kMaxListRows) return;
    ListRow& row = list->rows[static_cast<size_t>(list->count++)];
    row.value = value;
    CopyText(row.text, cp1252);
}

void SetListTexts(WidgetSet& set, int32_t id, std::string_view title, std::string_view footer1,
                  std::string_view footer2) {
    ListBox* list = FindListBox(set, id);
    if (list == nullptr) return;
    CopyText(list->title, title);
    CopyText(list->footer1, footer1);
    CopyText(list->footer2, footer2);
}

int32_t ChosenRow(WidgetSet& set, int32_t id) {
    const ListBox* list = FindListBox(set, id);
    // -1 both for an unknown id and for a list with no chosen row.
    return list == nullptr ? -1 : list->chosen;
}

int32_t RowValue(WidgetSet& set, int32_t id, int32_t row) {
    const ListBox* list = FindListBox(set, id);
    // 0 for an unknown id or an out-of-range row, the same as a row whose value is 0.
    if (list == nullptr || row < 0 || row >= list->count) return 0;
    return list->rows[static_cast<size_t>(row)].value;
}

void SetAlternate(WidgetSet& set, int32_t id, bool on) {
    if (ListBox* list = FindListBox(set, id)) list->alternate = on ? 1 : 0;
}

}  // namespace kavalto
