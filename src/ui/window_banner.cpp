/*
 * Keeps the banner's warnings and its one notice in the UiContext and turns them into a band drawn
 * on the screen surface. Every change that alters what is shown asks for a repaint; nothing is
 * drawn until DrawWindowBanner runs in a paint. Warnings are kept in the order they first came,
 * one per key, and sit above the notice. BannerRect and BannerButtonRect derive their rectangles
 * from the current contents, so the drawing and the view's hit test use the same numbers.
 */
#include "ui/window_banner.h"

#include <algorithm>

#include "app/cp1252.h"
#include "meet/file_error_text.h"
#include "meet/safe_write.h"
#include "ui/surface.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

constexpr Colour kBannerText{0, 0, 0};
constexpr Colour kButtonFace{255, 255, 255};
constexpr int32_t kPadding = 6;
constexpr int32_t kRightMargin = 13;

// Never below 12: a normal font size of 16 gives 20, while 8 gives 10, which is raised to 12.
int32_t TextSize(const UiContext& ui) { return std::max<int32_t>(12, ui.grid.normalFontSize * 5 / 4); }

int32_t LineHeight(const UiContext& ui) { return TextHeight(true, TextSize(ui)) + kPadding; }

int32_t LineCount(const UiContext& ui) {
    // The notice takes one line of its own only while its text is not empty.
    return static_cast<int32_t>(ui.banner.warnings.size()) + (ui.banner.notice.empty() ? 0 : 1);
}

// A linear search on the key; keys are unique because ShowBannerWarning updates an existing entry
// rather than adding a second one.
std::vector<BannerWarning>::iterator Find(WindowBanner& banner, const std::string& key) {
    return std::find_if(banner.warnings.begin(), banner.warnings.end(),
                        [&](const BannerWarning& w) { return w.key == key; });
}

}  // namespace

void ShowBannerWarning(UiContext& ui, const std::string& key, const std::string& text) {
    auto found = Find(ui.banner, key);
    if (found != ui.banner.warnings.end()) {
        // The same text again changes nothing and causes no repaint, so a background save that
        // keeps failing the same way does not repaint on every attempt.
        if (found->text == text) return;
        found->text = text;
    } else {
        ui.banner.warnings.push_back({key, text});
    }
    RequestRepaint(ui);
}

void ClearBannerWarning(UiContext& ui, const std::string& key) {
    auto found = Find(ui.banner, key);
    if (found == ui.banner.warnings.end()) return;
    ui.banner.warnings.erase(found);
    RequestRepaint(ui);
}

bool HasBannerWarning(const UiContext& ui, const std::string& key) {
    return std::any_of(ui.banner.warnings.begin(), ui.banner.warnings.end(),
                       [&](const BannerWarning& w) { return w.key == key; });
}

void ShowBannerNotice(UiContext& ui, const std::string& text) {
    ui.banner.notice = text;
    ++ui.banner.noticeSerial;
    RequestRepaint(ui);
}

void ClearBannerNotice(UiContext& ui, uint32_t serial) {
    // A timer that carries an older serial finds a newer notice in place and leaves it alone; a
    // notice that is already empty causes no repaint.
    if (serial != ui.banner.noticeSerial || ui.banner.notice.empty()) return;
    ui.banner.notice.clear();
    RequestRepaint(ui);
}

bool ReportBackgroundSave(UiContext& ui, const std::string& path, const WriteOutcome& outcome) {
    if (outcome.ok()) {
        // The path is the warning's key, so a later successful write of the same file removes the
        // warning that its failure put up.
        ClearBannerWarning(ui, path);
        return true;
    }
    ShowBannerWarning(ui, path, NotSavedMessage(path, outcome.error));
    return false;
}

Rect BannerRect(const UiContext& ui) {
    const int32_t lines = LineCount(ui);
    if (lines == 0) return {};
    const int32_t x = ui.grid.panelWidth;
    // Held at zero when the client area is narrower than the panel plus the margin;
    // DrawWindowBanner then draws nothing.
    const int32_t width = std::max(0, ui.grid.clientWidth - x - kRightMargin);
    // One line height per line plus one padding at the bottom: two lines with a line height of 26
    // give 58.
    return Rect{x, ui.grid.bodyTop, width, lines * LineHeight(ui) + kPadding};
}

Rect BannerButtonRect(const UiContext& ui) {
    if (ui.banner.warnings.empty()) return {};
    const Rect band = BannerRect(ui);
    const int32_t size = TextSize(ui);
    const int32_t width = TextWidth(true, size, Utf8ToCp1252(kBannerButtonText)) + 2 * kPadding;
    const int32_t height = TextHeight(true, size) + kPadding / 2;
    // Right-aligned inside the band, one padding from its right edge and half a padding below its
    // top, on the first warning's line.
    return Rect{band.x + band.width - width - kPadding, band.y + kPadding / 2, width, height};
}

void DrawWindowBanner(UiContext& ui) {
    const Rect band = BannerRect(ui);
    if (band.width <= 0) return;
    // The caller's clip is saved and replaced by a default box for the banner's own drawing, then
    // put back at the end so the page's later steps keep it.
    const ClipBox clip = ui.screen.clip;
    ui.screen.clip = ClipBox{};
    const int32_t size = TextSize(ui);
    const int32_t lineHeight = LineHeight(ui);
    int32_t y = band.y + kPadding;
    const Rect button = BannerButtonRect(ui);
    // With a button, warning text stops one padding before it so that a long message cannot run
    // under the button.
    const int32_t textRight = button.width > 0 ? button.x - kPadding : band.x + band.width - kPadding;
    if (!ui.banner.warnings.empty()) {
        // Only the warning lines are filled with the warning colour; the notice gets its own plate
        // below them.
        const int32_t warningsHeight = static_cast<int32_t>(ui.banner.warnings.size()) * lineHeight + kPadding;
        FillRect(ui.screen, ui.skin.colours.warning, band.x, band.y, band.width, warningsHeight);
        for (const BannerWarning& w : ui.banner.warnings) {
            DrawTextClipped(ui.screen, kBannerText, true, size, band.x + kPadding, y - kPadding / 2, textRight,
                            Utf8ToCp1252(w.text));
            y += lineHeight;
        }
        FillRect(ui.screen, kButtonFace, button.x, button.y, button.width, button.height);
        HorizontalLine(ui.screen, kBannerText, button.x, button.x + button.width - 1, button.y);
        HorizontalLine(ui.screen, kBannerText, button.x, button.x + button.width - 1, button.y + button.height - 1);
        VerticalLine(ui.screen, kBannerText, button.x, button.y, button.y + button.height - 1);
        VerticalLine(ui.screen, kBannerText, button.x + button.width - 1, button.y, button.y + button.height - 1);
        DrawText(ui.screen, kBannerText, true, size, button.x + kPadding, button.y + kPadding / 4,
                 Utf8ToCp1252(kBannerButtonText));
    }
    if (!ui.banner.notice.empty()) {
        // The plate starts one padding above y, so it covers the last padding strip of the warning
        // fill and reaches exactly to the band's bottom. Without warnings, y is band.y plus
        // padding, so the plate starts at the band's top.
        FillRect(ui.screen, ui.skin.colours.obsText, band.x, y - kPadding, band.width, lineHeight + kPadding);
        DrawTextClipped(ui.screen, kBannerText, true, size, band.x + kPadding, y - kPadding / 2,
                        band.x + band.width - kPadding, Utf8ToCp1252(ui.banner.notice));
    }
    ui.screen.clip = clip;
}

}  // namespace kavalto
