// Page 10: the print list. The request a print button filled is shown one
// item at a time as a preview picture the list panel scrolls; from here the
// operator leafs through the items, prints the one shown or all of them on
// the default printer, or writes them to a PDF file, then returns to the
// page that asked.
#include <algorithm>
#include <string>

#include "meet/journal.h"
#include "app/app_state.h"
#include "app/text_tables.h"
#include "exchange/file_confirmations.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "printing/gui/print_list_run.h"
#include "printing/print_run.h"
#include "ui/button_bar.h"
#include "ui/button_geometry.h"
#include "ui/list_panel.h"
#include "ui/navigation_buttons.h"
#include "ui/surface.h"
#include "ui/text_drawing.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

enum : int32_t {
    kPrintThis = 4084,  // "Skriv ut denne"
    kPrintAll = 4085,   // "Skriv ut alle"
    kCopies = 4088,     // "Ant. Kopier", with its number field
    kPdfThis = 4089,    // "Denne til PDF"
    kPdfAll = 4090,     // "Alle til PDF"
    kFirst = 4091,
    kPrevious = 4092,
    kNext = 4093,
    kLast = 4094,
    kFitWidth = 4096,   // "Tilpass bredde"
    kFitHeight = 4097,  // "Tilpass høyde"
    kExit = 4067,       // "Avslutt"
};
constexpr TextId kProgressLabel = 705;  // "Utskrift: n av N"
constexpr TextId kPrintoutWord = 4086;  // "Utskrift"
constexpr int32_t kFitGroup = 5;
constexpr int32_t kPreviewPanel = 10;
constexpr int32_t kArrowStep = 20;      // pixels per arrow key

// A caption-only line of the left panel, from x.
constexpr ButtonTemplate PanelText(int32_t id, int32_t x, int32_t kind) {
    return {.placement = kPlaceStacked, .sizeStyle = kStyleText, .kind = kind, .column = x, .id = id};
}
// One of the four leafing buttons, side by side on one line of the left panel.
constexpr ButtonTemplate LeafButton(int32_t id, int32_t picture, int32_t x, bool first) {
    return {.placement = first ? kPlaceStacked : kPlaceSameLine, .sizeStyle = kStyleSquare, .pictureId = picture,
            .column = x, .id = id};
}

constexpr ButtonTemplate kButtons[] = {
    SideButton(kPrintThis, kPicturePrint),
    SideButton(kPrintAll, kPicturePrint),
    PanelText(kCopies, 6, kKindInert),
    Separator(),
    SideButton(kPdfThis, kPictureSave),
    SideButton(kPdfAll, kPictureSave),
    Separator(),
    PanelText(kProgressLabel, 6, kKindInert),
    LeafButton(kFirst, kPictureFirst, 6, true),
    LeafButton(kPrevious, kPicturePrevious, 40, false),
    LeafButton(kNext, kPictureNext, 78, false),
    LeafButton(kLast, kPictureLast, 112, false),
    Separator(),
    SideRadio(kFitWidth, kFitGroup),
    SideRadio(kFitHeight, kFitGroup),
    Separator(),
    SideButton(kExit, kPictureExit),
};
constexpr LayoutItem kItems[] = {SmallNumberFieldItem(kCopies)};

struct State {
    PrintEngine engine;
    PrintPreview preview;
    PreviewArea drawnFor;        // the area the picture was drawn for
    bool newPicture = false;     // the picture is shown from its top at the next paint
    int32_t returnPage = kPageMeet;
    std::string progress;        // over the preview while a long run goes on (code page 1252)
    int32_t scrollWanted = 0;    // the row the keys last scrolled to,
    int32_t scrolledTo = -1;     // and the first row that showed
};

PreviewArea AreaNow(const PageContext& page) {
    return PreviewAreaOf(page.ui.grid, page.app.prefs.printPreviewAsWidth != 0);
}

void EnableButton(PageContext& page, int32_t id, bool on) {
    const int32_t index = FindButton(page.bar, id);
    if (index >= 0) page.bar.buttons[static_cast<size_t>(index)].enabled = on ? 1 : 0;
}

// The page-switch tabs (pages 1 to 6) are closed while the print list is shown.
void EnablePageTabs(PageContext& page, bool on) {
    for (int32_t tabPage = kPageMeet; tabPage <= kPageAfterMeet; ++tabPage) {
        EnableButton(page, NavigationTab(tabPage), on);
    }
}

// Leafing only where there is somewhere to go; "all" only for more than one item.
void EnableItemButtons(PageContext& page) {
    const PrintRequest& request = page.app.printRequest;
    const int32_t count = request.count();
    const bool shown = count > 0;
    EnableButton(page, kFirst, shown && request.current > 0);
    EnableButton(page, kPrevious, shown && request.current > 0);
    EnableButton(page, kNext, request.current < count - 1);
    EnableButton(page, kLast, request.current < count - 1);
    EnableButton(page, kPrintThis, shown);
    EnableButton(page, kPdfThis, shown);
    EnableButton(page, kPrintAll, count > 1);
    EnableButton(page, kPdfAll, count > 1);
}

// The item becomes the current one, drawn for the area as it is now.
void Preview(PageContext& page, State& state, int32_t index) {
    PrintRequest& request = page.app.printRequest;
    if (request.count() == 0) return;
    const PreviewArea area = AreaNow(page);
    ShowPreviewItem(page.app.meet, state.engine, request, std::clamp(index, 0, request.count() - 1), area,
                    state.preview);
    state.drawnFor = area;
    state.newPicture = true;
}

void ShowItem(PageContext& page, State& state, int32_t index) {
    Preview(page, state, index);
    EnableItemButtons(page);
    RequestRepaint(page.ui);
}

bool SameArea(const PreviewArea& a, const PreviewArea& b) {
    return a.width == b.width && a.height == b.height && a.fitToWidth == b.fitToWidth;
}

// Scrolls the picture by pixels (negative: up), stopping at its top and
// bottom. The scroll bar shows a long picture in steps of several rows; the
// row asked for is kept, so that a step down and a step up come back to the
// same row.
void ScrollPicture(PageContext& page, State& state, int32_t pixels) {
    ListPanel& panel = page.panel;
    if (!panel.shown || !panel.scrollable) return;
    const int32_t from = panel.firstRow == state.scrolledTo ? state.scrollWanted : panel.firstRow;
    const int32_t last = std::max(0, panel.rows - panel.visibleRows);
    const int32_t row = std::clamp(from + pixels, 0, last);
    panel.thumbPos = row >= last ? panel.maxThumbPos : ThumbPosForRow(panel, row, pixels < 0);
    DrawListPanel(panel, page.ui);
    state.scrollWanted = row;
    state.scrolledTo = panel.firstRow;
}

// "Ant. Kopier" takes 1 to 99; anything else shows 1 again.
int32_t Copies(PageContext& page) {
    const int32_t copies = GetValue(page.widgets, kCopies);
    if (copies >= 1 && copies <= kMaxCopies) return copies;
    SetText(page.widgets, page.ui, kCopies, 1);
    return 1;
}

// ---------------------------------------------------------------- long runs

ProgressReport ShowProgress(PageContext& page, State& state, const char* doing) {
    return [&page, &state, doing](int done, int total) {
        state.progress = std::string(doing) + " " + std::to_string(done + 1) + " av " + std::to_string(total) +
                         "  (Esc stopper)";
        RequestRepaint(page.ui);
    };
}

void EndProgress(PageContext& page, State& state) {
    state.progress.clear();
    RequestRepaint(page.ui);
}

void Print(PageContext& page, State& state, bool all) {
    const int32_t copies = Copies(page);
    PrintRequestItems(page.app.meet, state.engine, PagePlatform(page), page.app.printRequest, all, copies,
                      ShowProgress(page, state, "Skriver ut"));
    EndProgress(page, state);
}

void SavePdf(PageContext& page, State& state, bool all) {
    PdfSaved saved;
    const bool written = SaveRequestPdf(page.app.meet, state.engine, PagePlatform(page), page.app.printRequest, all,
                                        page.app.prefs.outputPath, ShowProgress(page, state, "Skriver PDF"), &saved);
    EndProgress(page, state);
    if (written) ShowNotice(page.ui, PdfSavedText(saved.pages, saved.path));
}

void Fit(PageContext& page, State& state, bool toWidth) {
    page.app.prefs.printPreviewAsWidth = toWidth ? 1 : 0;
    ShowItem(page, state, page.app.printRequest.current);
}

// ---------------------------------------------------------------- the page

bool Prepare(PageContext& page, State& state) {
    const PreviewArea area = AreaNow(page);
    if (!OpenPrintRequest(page.app.meet, state.engine, PagePlatform(page), page.app.printRequest, area,
                          state.preview)) {
        return false;
    }
    state.drawnFor = area;
    state.newPicture = true;
    return true;
}

void Activate(PageContext& page, State& state, bool on) {
    ListPanel& panel = page.panel;
    if (!on) {
        EnablePageTabs(page, true);
        ReleasePreview(state.preview);
        state.progress.clear();
        panel.shown = false;
        panel.pictureMode = false;
        panel.picture = nullptr;
        panel.rows = 0;
        return;
    }
    if (page.host.PreviousPage() != kPagePrintList) state.returnPage = page.host.PreviousPage();
    // The corrections form reads the meet's journal.
    state.engine.journalPath = JournalPath(page.app.dataFolder);
    LoadPage(page, kButtons, kItems);
    // The copies field stands beside its stacked caption: the caption's
    // place is needed before the field is first drawn.
    StackSideButtons(page.bar, page.ui);
    SetText(page.widgets, page.ui, kCopies, 1);
    EnablePageTabs(page, false);
    // Reached without a fresh request (the same request again): its current item is drawn anew.
    if (state.preview.picture.empty()) Preview(page, state, page.app.printRequest.current);
    EnableItemButtons(page);
    Select(page.bar, page.ui, page.app.prefs.printPreviewAsWidth != 0 ? kFitWidth : kFitHeight);
    panel.id = kPreviewPanel;
    panel.pictureMode = true;
    panel.topRow = 3;
    panel.shown = true;
    panel.picture = &state.preview.picture;
    panel.rows = state.preview.picture.height;
    ResetListPanel(panel, page.ui);
    state.newPicture = false;
    RequestRepaint(page.ui);
}

void Handle(PageContext& page, State& state, const PageEvent& event) {
    if (event.type == kEventFieldCommitted && event.id == kCopies) {
        Copies(page);
        return;
    }
    if (event.type != kEventButton) return;
    const int32_t current = page.app.printRequest.current;
    switch (event.id) {
    case kPrintThis: return Print(page, state, false);
    case kPrintAll: return Print(page, state, true);
    case kPdfThis: return SavePdf(page, state, false);
    case kPdfAll: return SavePdf(page, state, true);
    case kFirst: return ShowItem(page, state, 0);
    case kPrevious: return ShowItem(page, state, current - 1);
    case kNext: return ShowItem(page, state, current + 1);
    case kLast: return ShowItem(page, state, page.app.printRequest.count() - 1);
    case kFitWidth: return Fit(page, state, true);
    case kFitHeight: return Fit(page, state, false);
    case kExit: return page.host.SwitchPage(state.returnPage);
    default: return;
    }
}

// Fitted to the height a page fills the view: Page Up and Page Down leaf,
// and scroll only past the first or last item. Fitted to the width they scroll.
void Key(PageContext& page, State& state, PageKey key) {
    const PrintRequest& request = page.app.printRequest;
    const bool leaf = page.app.prefs.printPreviewAsWidth == 0;
    const int32_t view = std::max(1, page.panel.visibleRows);
    switch (key) {
    case PageKey::kPageUp:
        if (leaf && request.current > 0) return ShowItem(page, state, request.current - 1);
        return ScrollPicture(page, state, -view);
    case PageKey::kPageDown:
        if (leaf && request.current < request.count() - 1) return ShowItem(page, state, request.current + 1);
        return ScrollPicture(page, state, view);
    case PageKey::kUp: return ScrollPicture(page, state, -kArrowStep);
    case PageKey::kDown: return ScrollPicture(page, state, kArrowStep);
    default: return;
    }
}

void DrawProgress(PageContext& page, const State& state) {
    if (state.progress.empty()) return;
    const int32_t size = page.ui.grid.normalFontSize;
    const int32_t width = TextWidth(true, size, state.progress) + 40;
    const int32_t height = 2 * size + 10;
    const int32_t x = kPictureLeft + 20;
    const int32_t y = page.ui.grid.bodyTop + 30;
    FillRect(page.ui.screen, page.ui.skin.colours.work, x, y, width, height);
    DrawText(page.ui.screen, page.ui.skin.colours.obsText, true, size, x + 20, y + size / 2, state.progress);
}

void Paint(PageContext& page, State& state) {
    MeetState& meet = page.app.meet;
    PrintRequest& request = page.app.printRequest;
    const bool shown = request.count() > 0;
    SetRuntimeLabel(meet, kProgressLabel,
                    std::string(LookupButtonText(meet, kPrintoutWord)) + ": " +
                        std::to_string(shown ? request.current + 1 : 0) + " av " + std::to_string(request.count()));
    // A window of another size has another preview page.
    if (shown && !state.preview.picture.empty() && !SameArea(state.drawnFor, AreaNow(page))) {
        Preview(page, state, request.current);
    }
    ListPanel& panel = page.panel;
    panel.picture = &state.preview.picture;
    panel.rows = state.preview.picture.height;
    if (state.newPicture) {
        ResetListPanel(panel, page.ui);
        state.newPicture = false;
    }
    DrawListPanel(panel, page.ui);
    DrawProgress(page, state);
}

}  // namespace

PageFunctions PrintListPage() {
    return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint, .key = Key, .prepare = Prepare},
                           {.listPanel = true});
}

}  // namespace kavalto
