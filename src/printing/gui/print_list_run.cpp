/*
 * Carries out the print list page's buttons. Opening a request builds its items, counts every
 * item's pages for the preview page and draws the first; showing another item reuses those counts
 * unless the preview page changed, in which case each item is counted again when it is first
 * shown. Printing and PDF writing fetch their target, show the busy cursor and let Esc stop the
 * run between items. PrintPreview holds the state shared between calls: the picture, the page the
 * counts were made for and one count per item.
 */
#include "printing/gui/print_list_run.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "app/program_info.h"
#include "printing/gui/preview_target.h"
#include "printing/gui/printer_target.h"
#include "printing/pdf_output.h"
#include "printing/print_run.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

// The busy cursor for as long as a long run lasts.
class BusyCursor {
public:
    // Restoring in the destructor undoes the cursor on every return path, including the early
    // ones.
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Esc between two items; asking also lets the window repaint.
RunProgress EscapeStops(Platform& platform, const ProgressReport& report) {
    RunProgress progress;
    progress.report = report;
    // The platform is captured by reference, so the progress must not outlive it.
    progress.stop = [&platform] { return platform.EscapePressed(); };
    return progress;
}

// The memory for the request's longest item is taken once, so that leafing
// through the items draws into memory already touched.
void ReserveForLongestItem(std::span<const PrintItem> items, PreviewPage page, Surface& picture) {
    int pages = 0;
    // The longest item in picture pages, so an item longer than the picture can hold asks for no
    // more than the picture's limit.
    for (const PrintItem& item : items) pages = std::max(pages, PreviewPagesShown(page, item.pageCount));
    const size_t bytes = static_cast<size_t>(SurfaceStride(page.width)) * static_cast<size_t>(page.height) *
                         static_cast<size_t>(pages);
    try {
        // A failed reservation is ignored; drawing still goes on.
        picture.pixels.reserve(bytes);
    } catch (const std::bad_alloc&) {
        // Each item then takes what it needs when it is drawn.
    }
}

PreviewPage PageOf(const PreviewArea& area) { return PreviewPageSize(area.fitToWidth, area.width, area.height); }

void Draw(MeetState& meet, PrintEngine& engine, std::span<const PrintItem> items, int index, PreviewPage page,
          PrintPreview& preview) {
    PreviewTarget target(meet, page, preview.picture);
    RunItems(meet, engine, target, false, index, items);
    target.Finish();
    preview.page = page;
    preview.pageCount = items[static_cast<size_t>(index)].pageCount;
    // The picture is left empty when memory could not be had, and then no page is counted as
    // shown.
    preview.pagesShown = preview.picture.empty() ? 0 : target.PagesShown();
}

}  // namespace

PreviewArea PreviewAreaOf(const GridMetrics& grid, bool fitToWidth) {
    // The picture ends 2 pixels short of a scroll bar 40 pixels in from the client's right edge,
    // and 20 pixels short of the body's bottom.
    const int scrollBarX = grid.clientWidth - 40;
    return {scrollBarX - 2 - kPictureLeft, grid.bodyHeight - 20, fitToWidth};
}

bool OpenPrintRequest(MeetState& meet, PrintEngine& engine, Platform& platform, PrintRequest& request,
                      const PreviewArea& area, PrintPreview& preview) {
    BusyCursor busy;
    BuildPrintItems(meet, request);
    request.current = 0;
    const PreviewPage page = PageOf(area);
    // The counting target gets a local surface, so the count never touches the preview's picture.
    Surface none;
    PreviewTarget counting(meet, page, none);
    RunProgress progress = EscapeStops(platform, {});
    // An empty request or Esc during the count leaves no preview.
    if (request.items.empty() || !CountPages(meet, engine, counting, request.items, &progress)) {
        ReleasePreview(preview);
        return false;
    }
    preview.countedFor = page;
    preview.counted.clear();
    // The counts are kept so that leafing through the items with the same page needs no new count.
    for (const PrintItem& item : request.items) preview.counted.push_back(item.pageCount);
    ReserveForLongestItem(request.items, page, preview.picture);
    Draw(meet, engine, request.items, 0, page, preview);
    return true;
}

void ShowPreviewItem(MeetState& meet, PrintEngine& engine, PrintRequest& request, int index,
                     const PreviewArea& area, PrintPreview& preview) {
    // The picture's memory is kept for the next item.
    if (index < 0 || index >= request.count()) {
        ReleasePreview(preview);
        return;
    }
    request.current = index;
    // Another fit or window size breaks the rows over other pages: the
    // items are counted again for it, each when it is first shown.
    const PreviewPage page = PageOf(area);
    // A new page size, or a request whose item count differs from the counts kept, marks every
    // item as not yet counted.
    if (page.width != preview.countedFor.width || page.height != preview.countedFor.height ||
        preview.counted.size() != request.items.size()) {
        preview.countedFor = page;
        preview.counted.assign(request.items.size(), 0);
    }
    PrintItem& item = request.items[static_cast<size_t>(index)];
    int& counted = preview.counted[static_cast<size_t>(index)];
    // Only this item is counted, as a one-item span.
    if (counted <= 0) {
        Surface none;
        PreviewTarget counting(meet, page, none);
        CountPages(meet, engine, counting, std::span(request.items).subspan(static_cast<size_t>(index), 1));
        counted = item.pageCount;
    }
    // The item's page count is set from the preview's count, since the printer and the PDF count
    // items again for their own pages.
    item.pageCount = counted;
    Draw(meet, engine, request.items, index, page, preview);
}

void ReleasePreview(PrintPreview& preview) {
    Free(preview.picture);
    preview.pageCount = 0;
    preview.pagesShown = 0;
    preview.countedFor = {};
    preview.counted.clear();
}

bool PrintRequestItems(MeetState& meet, PrintEngine& engine, Platform& platform, PrintRequest& request, bool all,
                       int copies, const ProgressReport& report) {
    // The printer is fetched anew for every run, without a dialog.
    const std::optional<PrinterInfo> printer = platform.DefaultPrinter();
    std::unique_ptr<PrinterTarget> target;
    if (printer) target = std::make_unique<PrinterTarget>(meet, printer->name, kProgramTitle);
    if (target == nullptr || !target->Ready()) {
        platform.Warn(kTextNoPrinter);
        return false;
    }
    BusyCursor busy;
    RunProgress progress = EscapeStops(platform, report);
    // With all false only the item at request.current is printed.
    const bool printed = PrintItems(meet, engine, *target, request.items, all, request.current, copies, &progress);
    if (target->JobFailed()) platform.Warn(kTextPrintingImpossible);
    return printed;
}

bool SaveRequestPdf(MeetState& meet, PrintEngine& engine, Platform& platform, PrintRequest& request, bool all,
                    std::string& rememberedPath, const ProgressReport& report, PdfSaved* saved) {
    const std::string path = platform.ChooseFileToSave(FileKind::kPdf, rememberedPath);
    // An empty path means the dialog was cancelled.
    if (path.empty()) return false;
    BusyCursor busy;
    RunProgress progress = EscapeStops(platform, report);
    int pages = 0;
    if (!WriteItemsPdf(meet, engine, path, all, request.current, request.items, &progress, &pages)) return false;
    // The file and its pages are handed back only after a successful write.
    if (saved != nullptr) *saved = PdfSaved{path, pages};
    return true;
}

}  // namespace kavalto
