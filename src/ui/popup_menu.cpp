/*
 * Runs the single popup menu kept in the button bar. OpenPopup fills it from the caller's entries
 * plus a final cancel line, then sizes it and places it near the button whose id it carries.
 * TrackPopup follows the pointer, redrawing only the lines whose hover changed. On a click it
 * closes the menu and reports the chosen entry's code to the page. DrawPopup paints the frame, the
 * title and every line. Entry texts are looked up by code in the meet's list texts, so without a
 * meet they are drawn empty and do not widen the menu.
 */
#include "ui/popup_menu.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/text_tables.h"
#include "meet/meet_state.h"
#include "meet/text_field.h"
#include "ui/button_drawing.h"
#include "ui/button_geometry.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

// Room right of the widest text before the frame: the clip leaves 3
// pixels, the two frame lines 2, and a little air.
constexpr int32_t kPopupTextSlack = 12;

// Each line is 5 pixels taller than the small font. DrawLine clears this height and TrackPopup
// hit-tests against it.
int32_t LineHeight(const UiContext& ui) { return ui.grid.smallFontSize + 5; }

// The line is inset 2 pixels on each side so it stays inside the two frame lines. x starts at 2
// because OpenPopup always puts the menu's left at 0.
Rect LineRect(const PopupMenu& menu, const UiContext& ui, int32_t entry) {
    return Rect{2, menu.entries[static_cast<size_t>(entry)].y, menu.width - 4, LineHeight(ui)};
}

void DrawLine(ButtonBar& bar, UiContext& ui, int32_t entry) {
    PopupMenu& menu = bar.popup;
    // Indexes out of range are skipped, such as -1 when nothing was hovered. This lets TrackPopup
    // pass the old and new hover indexes unchecked.
    if (entry < 0 || entry >= menu.count || ui.screen.empty()) return;
    const PopupEntry& e = menu.entries[static_cast<size_t>(entry)];
    const ColourSet& colours = ui.skin.colours;
    const Rect line = LineRect(menu, ui, entry);
    FillRect(ui.screen, colours.work, line.x, line.y, line.width, line.height);
    Colour colour = colours.disabledText;
    // A disabled entry keeps the disabled colour even while hovered.
    if (e.enabled) colour = entry == menu.hovered ? colours.obsText : colours.normalText;
    const std::string text = ui.meet != nullptr ? LookupListText(*ui.meet, e.code) : std::string();
    DrawTextClipped(ui.screen, colour, true, ui.grid.smallFontSize + 2, 10, e.y, menu.width - 3, text);
    Present(ui, line);
}

void Close(ButtonBar& bar) {
    bar.popup.open = false;
    bar.popup.hovered = -1;
}

}  // namespace

bool OpenPopup(ButtonBar& bar, UiContext& ui, int32_t popupId, std::string_view title, const PopupEntry* entries,
               int32_t n) {
    const int32_t anchor = FindButton(bar, popupId);
    if (anchor < 0) return false;
    PopupMenu& menu = bar.popup;
    const int32_t small = ui.grid.smallFontSize;
    menu.popupId = popupId;
    // The title is cut to the buffer size minus one, leaving room for the terminator.
    const size_t titleLength = std::min(title.size(), sizeof menu.title - 1);
    std::memcpy(menu.title, title.data(), titleLength);
    menu.title[titleLength] = '\0';
    // One slot is kept for the cancel line, so at most kMaxPopupEntries - 1 caller entries are
    // copied. A null entries pointer leaves a menu holding only the cancel line.
    n = entries == nullptr ? 0 : std::clamp(n, 0, kMaxPopupEntries - 1);
    std::copy_n(entries, n, menu.entries.begin());
    // The cancel line always comes right after the caller's entries. TrackPopup recognises it only
    // by being last.
    menu.entries[static_cast<size_t>(n)] = PopupEntry{kCancelText, 0, 0, 1};
    menu.count = n + 1;
    menu.left = 0;
    // As wide as its widest line (the title, an entry), never narrower than
    // the usual width nor wider than the window.
    const int32_t font = small + 2;
    // The title is measured with 5 pixels and entries with 10, because DrawPopup draws the title
    // at x 5 and DrawLine draws entries at x 10.
    int32_t widest = TextWidth(true, font, FieldText(menu.title)) + 5;
    for (int32_t i = 0; i < menu.count && ui.meet != nullptr; ++i) {
        const std::string text = LookupListText(*ui.meet, menu.entries[static_cast<size_t>(i)].code);
        widest = std::max(widest, TextWidth(true, font, text) + 10);
    }
    // The outer max keeps the upper bound from falling below kPopupWidth when the window is
    // narrower than the usual width. In that case the menu is exactly kPopupWidth wide.
    menu.width = std::clamp(widest + kPopupTextSlack, kPopupWidth, std::max(kPopupWidth, ui.grid.clientWidth));
    // The top sits 10 pixels above the anchor button, but never above bodyTop + 6.
    menu.top = std::max(ButtonRect(bar, ui, anchor).y - 10, ui.grid.bodyTop + 6);
    int32_t y = menu.top + small + 15;
    // The first line sits small + 15 below the top, leaving room for the title, and lines are
    // spaced small + 6 apart. With small 10 and top 100, lines fall at 125, 141, 157.
    for (int32_t i = 0; i < menu.count; ++i, y += small + 6) menu.entries[static_cast<size_t>(i)].y = y;
    // The height ends 20 pixels past the last line's text. With three lines as above, it is 157 +
    // 10 - 100 + 20 = 87.
    menu.height = menu.entries[static_cast<size_t>(menu.count - 1)].y + small - menu.top + 20;
    // A menu that would pass the client bottom is moved up to end 10 pixels above it. Its lines
    // are then packed tighter (start small + 10, step small + 5), while the height is kept as
    // already computed.
    if (menu.top + menu.height > ui.grid.clientHeight) {
        menu.top = ui.grid.clientHeight - menu.height - 10;
        y = menu.top + small + 10;
        for (int32_t i = 0; i < menu.count; ++i, y += small + 5) menu.entries[static_cast<size_t>(i)].y = y;
    }
    menu.hovered = -1;
    // The bar's hovered button loses its hover so it does not stay lit under the open menu.
    if (bar.hovered != kNoButton && bar.hovered < bar.count) {
        bar.buttons[static_cast<size_t>(bar.hovered)].hover = 0;
    }
    bar.hovered = kNoButton;
    menu.open = true;
    RequestRepaint(ui);
    return true;
}

bool TrackPopup(ButtonBar& bar, UiContext& ui, int32_t x, int32_t y, bool click) {
    WidgetWork work(ui);
    PopupMenu& menu = bar.popup;
    if (!menu.open) return false;
    int32_t found = -1;
    for (int32_t i = 0; i < menu.count; ++i) {
        const int32_t top = menu.entries[static_cast<size_t>(i)].y;
        // The bounds are strict, so a point exactly on a line's top or on the menu's side edge
        // hits nothing. x is measured from 0 because the menu's left is 0.
        if (x > 0 && x < menu.width && y > top && y < top + LineHeight(ui)) {
            found = i;
            break;
        }
    }
    if (found != menu.hovered) {
        const int32_t old = menu.hovered;
        menu.hovered = found;
        DrawLine(bar, ui, old);
        DrawLine(bar, ui, found);
    }
    // A plain move only reports whether the pointer is over a line.
    if (!click) return found >= 0;
    // A click outside every line, or on a disabled one, still closes the menu but returns false.
    // The cancel line closes it without sending any event.
    const bool taken = found >= 0 && menu.entries[static_cast<size_t>(found)].enabled;
    const int32_t popupId = menu.popupId;
    const int32_t code = taken ? menu.entries[static_cast<size_t>(found)].code : 0;
    const bool cancel = found == menu.count - 1;
    // Closed before the event: the page may open the next menu in its answer.
    Close(bar);
    if (taken && !cancel) Send(ui, PageEvent{kEventPopupChoice, popupId, code});
    RequestRepaint(ui);
    return taken;
}

void DrawPopup(ButtonBar& bar, UiContext& ui) {
    PopupMenu& menu = bar.popup;
    if (!menu.open || ui.screen.empty()) return;
    Surface& s = ui.screen;
    const ColourSet& colours = ui.skin.colours;
    const Rect box{menu.left, menu.top, menu.width, menu.height};
    FillRect(s, colours.work, box.x, box.y, box.width, box.height);
    // The frame is a black outer rectangle with a white one just inside it. The title is clipped
    // one pixel short of the right edge.
    const int32_t right = box.x + box.width - 1;
    const int32_t bottom = box.y + box.height - 1;
    HorizontalLine(s, kBlack, box.x, right, box.y);
    HorizontalLine(s, kBlack, box.x, right, bottom);
    VerticalLine(s, kBlack, box.x, box.y, bottom);
    VerticalLine(s, kBlack, right, box.y, bottom);
    HorizontalLine(s, kWhite, box.x + 1, right - 1, box.y + 1);
    HorizontalLine(s, kWhite, box.x + 1, right - 1, bottom - 1);
    VerticalLine(s, kWhite, box.x + 1, box.y + 1, bottom - 1);
    VerticalLine(s, kWhite, right - 1, box.y + 1, bottom - 1);
    DrawTextClipped(s, colours.highText, true, ui.grid.smallFontSize + 2, 5, menu.top + 5, right - 1, menu.title);
    for (int32_t i = 0; i < menu.count; ++i) DrawLine(bar, ui, i);
    Present(ui, box);
}

}  // namespace kavalto
