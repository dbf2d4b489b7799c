/*
 * Builds each frame of the window in order: surfaces sized to the client area, then the background
 * copied in, then the panel header, the buttons and any popup. The background and grid are rebuilt
 * only when the size changes or the background is marked stale. ComposeWindow sets ui.painting for
 * the whole sequence and then gives back whatever value it had before.
 */
#include "ui/window_composition.h"

#include <algorithm>
#include <string>

#include "meet/notifier.h"
#include "ui/background.h"
#include "ui/button_bar.h"
#include "ui/button_drawing.h"
#include "ui/picture_drawing.h"
#include "ui/popup_menu.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {

bool PrepareSurfaces(UiContext& ui, ButtonBar& bar, int32_t width, int32_t height) {
    if (ui.screen.empty() || ui.screen.width != width || ui.screen.height != height) {
        // On any failure both surfaces are freed, so the pair is never left half made at different
        // sizes.
        if (!Create(ui.screen, width, height) || !Create(ui.background, width, height)) {
            Free(ui.screen);
            Free(ui.background);
            ReportOutOfMemory(UiNotifier(ui));
            return false;
        }
        // A new size always forces the grid, the button stacking and the background to be redone
        // below.
        ui.backgroundStale = true;
    }
    if (ui.backgroundStale) {
        // The grid is computed from the surface that was just made, before the background is
        // rendered and before the bar's relayout is flagged.
        ComputeGridMetrics(ui.grid, ui.screen.width, ui.screen.height);
        bar.relayout = true;
        RenderBackground(ui.background, ui.skin, UiNotifier(ui));
        ui.backgroundStale = false;
    }
    return true;
}

void DrawPanelHeader(UiContext& ui, std::string_view versionText) {
    // Copying the whole background first wipes out the previous frame.
    CopyAll(ui.screen, ui.background);
    const std::string title = "Kavalto " + std::string(versionText);
    const int32_t width = TextWidth(true, 14, title);
    // Centred in a 150-pixel panel: a title 90 pixels wide starts at x 30. The logo below is
    // centred the same way.
    DrawText(ui.screen, ui.skin.colours.highText, true, 14, (150 - width) / 2, 10, title);
    const Picture& logo = ui.skin.logo;
    DrawPicture(ui.screen, logo, (150 - logo.width) / 2, 35, 0, 0, true);
}

void DrawNotice(UiContext& ui) {
    if (ui.notice.empty()) return;
    const GridMetrics& g = ui.grid;
    const int32_t size = g.normalFontSize;
    const int32_t x = g.columnX[20];
    const int32_t y = g.rowY[1];
    // The plate is 20 pixels wider than the text, 10 on each side, but is cut at the client's
    // right edge.
    const int32_t width = std::min(TextWidth(true, size, ui.notice) + 20, g.clientWidth - x);
    FillRect(ui.screen, ui.skin.colours.work, x - 10, y - 4, width, TextHeight(true, size) + 8);
    DrawText(ui.screen, ui.skin.colours.obsText, true, size, x, y, ui.notice);
}

void ComposeWindow(UiContext& ui, ButtonBar& bar, int32_t width, int32_t height, std::string_view versionText) {
    // The earlier value is put back afterwards, so a call from inside an outer paint leaves
    // painting set.
    const bool wasPainting = ui.painting;
    ui.painting = true;
    // When the surfaces cannot be had, nothing is drawn at all.
    if (PrepareSurfaces(ui, bar, width, height)) {
        DrawPanelHeader(ui, versionText);
        DrawButtons(bar, ui);
        DrawPopup(bar, ui);
    }
    ui.painting = wasPainting;
}

}  // namespace kavalto
