/*
 * Keeps the window's buttons as one array and turns mouse moves, presses and releases into redraws
 * and page events. Each operation finds its button by id with a linear scan; each state change is
 * followed by a DrawButton of that index. `hovered` is shared state: TrackHover sets it, and Press
 * and ReleaseAt act only on that index. Remove and LoadPageButtons keep `hovered` consistent with
 * records that shift or are replaced. `savedChecks` runs parallel to `buttons`, index for index,
 * which is why Remove shifts both arrays together.
 */
#include "ui/button_bar.h"

#include <algorithm>

#include "ui/button_drawing.h"
#include "ui/button_geometry.h"
#include "ui/popup_menu.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

// Releases every other pressed radio button of the group, each redrawn.
void ReleaseGroup(ButtonBar& bar, UiContext& ui, int32_t group, int32_t except) {
    for (int32_t i = 0; i < bar.count; ++i) {
        Button& other = bar.buttons[static_cast<size_t>(i)];
        // Only radio buttons count. A push or toggle button that carries the same group number
        // keeps its state, and buttons already released are skipped so they are not redrawn for
        // nothing.
        if (i == except || other.kind != kKindRadio || other.group != group || !other.pressed) continue;
        other.pressed = 0;
        DrawButton(bar, ui, i);
    }
}

// `hovered` holds kNoButton (255) when nothing is hovered, and 255 is above kMaxButtons (82), so
// this check also rejects the "none" mark.
bool ValidIndex(const ButtonBar& bar, int32_t index) { return index >= 0 && index < bar.count; }

// Inside the page: hover cleared, a held push button let go.
void ResetGridButton(ButtonBar& bar, int32_t i) {
    Button& b = bar.buttons[static_cast<size_t>(i)];
    b.hover = 0;
    // Toggle and radio buttons keep their pressed state here; only a held push button loses it.
    if (b.kind == kKindPush) b.pressed = 0;
    if (bar.hovered == i) bar.hovered = kNoButton;
}

}  // namespace

int32_t FindButton(const ButtonBar& bar, int32_t id) {
    for (int32_t i = 0; i < bar.count; ++i) {
        // The first match wins, so with a duplicated id the earlier record answers, and the
        // navigation buttons come first.
        if (bar.buttons[static_cast<size_t>(i)].id == id) return i;
    }
    return -1;
}

void LoadPageButtons(ButtonBar& bar, const Button* buttons, int32_t n) {
    int32_t kept = 0;
    // Only an unbroken run of fixed buttons from index 0 is kept. A fixed button found after a
    // page button is overwritten like the rest.
    while (kept < bar.count && bar.buttons[static_cast<size_t>(kept)].placement == kPlaceFixed) {
        bar.buttons[static_cast<size_t>(kept)].hover = 0;
        ++kept;
    }
    // The copy must fit behind the kept buttons: with 6 kept and 80 asked, n becomes 76. A
    // negative n becomes 0, as does any n when the pointer is null.
    n = std::clamp(n, 0, kMaxButtons - kept);
    if (buttons == nullptr) n = 0;
    std::copy_n(buttons, n, bar.buttons.begin() + kept);
    bar.count = kept + n;
    bar.hovered = kNoButton;
    bar.relayout = true;
}

void LoadPageButtons(ButtonBar& bar, std::span<const ButtonTemplate> buttons) {
    std::array<Button, kMaxButtons> records{};
    const size_t n = std::min(buttons.size(), records.size());
    // The templates become records through ButtonFrom, so pressed and hover start at 0. At most
    // kMaxButtons are converted, and the pointer overload then clamps again to the room left after
    // the navigation buttons.
    std::transform(buttons.begin(), buttons.begin() + static_cast<std::ptrdiff_t>(n), records.begin(), ButtonFrom);
    LoadPageButtons(bar, records.data(), static_cast<int32_t>(n));
}

void Remove(ButtonBar& bar, int32_t id) {
    const int32_t index = FindButton(bar, id);
    if (index < 0) return;
    // `savedChecks` is shifted with `buttons` so that a saved check state stays with its button.
    std::move(bar.buttons.begin() + index + 1, bar.buttons.begin() + bar.count, bar.buttons.begin() + index);
    std::move(bar.savedChecks.begin() + index + 1, bar.savedChecks.begin() + bar.count,
              bar.savedChecks.begin() + index);
    --bar.count;
    // The hover mark follows the shift: on the removed button it is cleared, and above it it moves
    // down one (hovered 5, removed index 2 → 4). The kNoButton test keeps 255 from being
    // decremented.
    if (bar.hovered == index) {
        bar.hovered = kNoButton;
    } else if (bar.hovered != kNoButton && bar.hovered > index) {
        --bar.hovered;
    }
    bar.relayout = true;
}

void SetVisible(ButtonBar& bar, UiContext& ui, int32_t id, bool on) {
    const int32_t index = FindButton(bar, id);
    if (index < 0) return;
    Button& b = bar.buttons[static_cast<size_t>(index)];
    if (on) {
        b.visible = 1;
        DrawButton(bar, ui, index);
        return;
    }
    const Rect area = ButtonArea(bar, ui, index);
    b.visible = 0;
    // A hidden button must not stay the hovered one, or Press and ReleaseAt would still act on it.
    if (bar.hovered == index) {
        b.hover = 0;
        bar.hovered = kNoButton;
    }
    RestoreBackground(ui, area);
    Present(ui, area);
}

void Select(ButtonBar& bar, UiContext& ui, int32_t id) {
    const int32_t index = FindButton(bar, id);
    if (index < 0) return;
    Button& b = bar.buttons[static_cast<size_t>(index)];
    // Unlike Press, this sets a toggle button to pressed rather than flipping it, ignores
    // `enabled`, and sends no event.
    if (b.kind == kKindRadio) ReleaseGroup(bar, ui, b.group, index);
    b.pressed = 1;
    DrawButton(bar, ui, index);
}

void Release(ButtonBar& bar, UiContext& ui, int32_t id) {
    const int32_t index = FindButton(bar, id);
    if (index < 0) return;
    bar.buttons[static_cast<size_t>(index)].pressed = 0;
    DrawButton(bar, ui, index);
}

void SetEnabled(ButtonBar& bar, UiContext& ui, int32_t id, bool on) {
    const int32_t index = FindButton(bar, id);
    if (index < 0) return;
    Button& b = bar.buttons[static_cast<size_t>(index)];
    // A call that changes nothing returns before any redraw.
    if ((b.enabled != 0) == on) return;
    b.enabled = on ? 1 : 0;
    // A held push button is let go with it.
    if (!on && b.kind == kKindPush) b.pressed = 0;
    DrawButton(bar, ui, index);
}

bool IsEnabled(const ButtonBar& bar, int32_t id) {
    const int32_t index = FindButton(bar, id);
    // An unknown id reads as not enabled; in IsPressed below, as not pressed.
    return index >= 0 && bar.buttons[static_cast<size_t>(index)].enabled != 0;
}

bool IsPressed(const ButtonBar& bar, int32_t id) {
    const int32_t index = FindButton(bar, id);
    return index >= 0 && bar.buttons[static_cast<size_t>(index)].pressed != 0;
}

void SaveChecks(ButtonBar& bar, UiContext& ui) {
    for (int32_t i = 0; i < bar.count; ++i) {
        Button& b = bar.buttons[static_cast<size_t>(i)];
        // Only the grid placements (4 to 6) are saved. Calling this twice before RestoreChecks
        // would store the states it had already cleared.
        if (!InPageGrid(b)) continue;
        ResetGridButton(bar, i);
        bar.savedChecks[static_cast<size_t>(i)] = b.pressed;
        b.pressed = 0;
        DrawButton(bar, ui, i);
    }
}

void RestoreChecks(ButtonBar& bar, UiContext& ui) {
    for (int32_t i = 0; i < bar.count; ++i) {
        Button& b = bar.buttons[static_cast<size_t>(i)];
        if (!InPageGrid(b)) continue;
        ResetGridButton(bar, i);
        // The saved state is put back after ResetGridButton, so a push button held at save time
        // comes back pressed.
        b.pressed = bar.savedChecks[static_cast<size_t>(i)];
        DrawButton(bar, ui, i);
    }
}

int32_t HitTest(const ButtonBar& bar, UiContext& ui, int32_t x, int32_t y) {
    for (int32_t i = 0; i < bar.count; ++i) {
        const Button& b = bar.buttons[static_cast<size_t>(i)];
        // A row of -1 means the bottom of the window and is kept; rows below -3 are skipped.
        if (!b.visible || b.row < -3) continue;
        const Rect r = HitRect(bar, ui, i);
        if (r.width < 1 || r.height < 1) continue;
        // Strict comparisons leave the border out: a rectangle at x 10 with width 30 takes x from
        // 11 to 39. The lowest index wins, so the navigation buttons come first.
        if (x > r.x && x < r.x + r.width && y > r.y && y < r.y + r.height) return i;
    }
    return kNoButton;
}

bool TrackHover(ButtonBar& bar, UiContext& ui, int32_t x, int32_t y) {
    if (bar.popup.open) return TrackPopup(bar, ui, x, y, false);
    const int32_t hit = HitTest(bar, ui, x, y);
    // The pointer is still over the same button, or still over none: nothing is redrawn.
    if (hit == bar.hovered) return hit != kNoButton;
    if (ValidIndex(bar, bar.hovered)) {
        Button& old = bar.buttons[static_cast<size_t>(bar.hovered)];
        old.hover = 0;
        // Leaving a held push button lets it go. ReleaseAt then finds no hovered button, so
        // dragging off a button before releasing fires nothing.
        if (old.kind == kKindPush) old.pressed = 0;
        const int32_t previous = bar.hovered;
        bar.hovered = kNoButton;
        DrawButton(bar, ui, previous);
    }
    bar.hovered = kNoButton;
    if (hit == kNoButton) return false;
    bar.hovered = hit;
    bar.buttons[static_cast<size_t>(hit)].hover = 1;
    DrawButton(bar, ui, hit);
    return true;
}

bool Press(ButtonBar& bar, UiContext& ui, int32_t x, int32_t y) {
    WidgetWork work(ui);
    if (bar.popup.open) return TrackPopup(bar, ui, x, y, true);
    const int32_t index = bar.hovered;
    if (!ValidIndex(bar, index)) return false;
    // The hover mark is stale when the pointer went straight from a button
    // onto a text field or drop-down (they claim the point before the
    // buttons are tracked): a press there is not the button's.
    if (HitTest(bar, ui, x, y) != index) return false;
    Button& b = bar.buttons[static_cast<size_t>(index)];
    // A disabled button still takes the press, returning true, so the press goes no further.
    if (!b.enabled) return true;
    if (b.kind == kKindRadio) ReleaseGroup(bar, ui, b.group, index);
    b.pressed = b.kind == kKindToggle ? !b.pressed : 1;
    DrawButton(bar, ui, index);
    // Toggle and radio buttons report at once on the press; push and inert buttons wait for
    // ReleaseAt.
    if (b.kind == kKindToggle || b.kind == kKindRadio) Send(ui, PageEvent{kEventButton, b.id, 0});
    return true;
}

void ReleaseAt(ButtonBar& bar, UiContext& ui, int32_t x, int32_t y) {
    WidgetWork work(ui);
    const int32_t index = bar.hovered;
    if (!ValidIndex(bar, index)) return;
    Button& b = bar.buttons[static_cast<size_t>(index)];
    // A held push button is let go and redrawn wherever the release falls.
    if (b.kind == kKindPush && b.pressed) {
        b.pressed = 0;
        DrawButton(bar, ui, index);
    }
    // Only an enabled push or inert button fires, and only if the release lands on the same button
    // that is hovered; an inert button fires without ever being drawn pressed.
    if (b.enabled && (b.kind == kKindPush || b.kind == kKindInert) && HitTest(bar, ui, x, y) == index) {
        Send(ui, PageEvent{kEventButton, b.id, 0});
    }
}

}  // namespace kavalto
