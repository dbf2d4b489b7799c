// What the print list page asks of printing, one call per button: the
// request opened with its first item previewed, another item previewed,
// the current item or all items printed on the default printer or written
// to a PDF file. Long runs keep the window alive: the busy cursor, a
// progress report before each item, and Esc taken between two items.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meet/meet_state.h"
#include "platform/platform.h"
#include "printing/print_engine.h"
#include "printing/print_metrics.h"
#include "printing/print_request.h"
#include "ui/grid_metrics.h"
#include "ui/surface.h"

namespace kavalto {

inline constexpr const char* kTextNoPrinter = "No Printer Device";
inline constexpr const char* kTextPrintingImpossible = "Utskrift ikke mulig";

// The page's preview area in pixels and its fit button.
struct PreviewArea {
    int width = 0;
    int height = 0;
    bool fitToWidth = true;      // the preference bPrintPreviewAsWidth
};

// The print list page's preview area in a window of the grid's size: the
// list panel's picture, from its left edge to the scroll bar and down the body.
PreviewArea PreviewAreaOf(const GridMetrics& grid, bool fitToWidth);

// The preview the page shows (the list panel's picture).
struct PrintPreview {
    Surface picture;             // page.width wide, page.height × pagesShown high
    PreviewPage page;
    int pageCount = 0;           // the item's pages
    int pagesShown = 0;          // of them in the picture
    // Each item's pages as counted for the preview page countedFor (0: not
    // yet). The printer and the PDF count the items again for their own
    // pages; leafing back needs no new count.
    PreviewPage countedFor;
    std::vector<int> counted;
};

// Told before each item: the items done so far and how many the run has.
using ProgressReport = std::function<void(int done, int total)>;

// The request expanded, the pages of every item counted for the preview and
// the first item previewed (current 0). False, with nothing previewed, when
// the request gives no item or Esc stopped the counting.
bool OpenPrintRequest(MeetState& meet, PrintEngine& engine, Platform& platform, PrintRequest& request,
                      const PreviewArea& area, PrintPreview& preview);

// The request's item at index becomes the current one and is previewed: its
// pages counted for the area's page and drawn, replacing the picture. An
// index outside the items leaves the preview empty.
void ShowPreviewItem(MeetState& meet, PrintEngine& engine, PrintRequest& request, int index,
                     const PreviewArea& area, PrintPreview& preview);

// The picture is given back (the page is left).
void ReleasePreview(PrintPreview& preview);

// "Skriv ut denne" (all false) and "Skriv ut alle": on the platform's
// default printer, copies times (1..99, other values once), every page of
// every copy a job of its own named after the window caption. No printer:
// "No Printer Device"; a job that cannot start: "Utskrift ikke mulig" and
// the run ends. False when nothing or not everything was printed.
bool PrintRequestItems(MeetState& meet, PrintEngine& engine, Platform& platform, PrintRequest& request, bool all,
                       int copies, const ProgressReport& report = {});

// "Denne til PDF" and "Alle til PDF": the save dialog asks for the file
// (cancelled: nothing happens, false), then the items are written. A failed
// write is told as "PDF lagringsfeil". The file written and its pages are
// given back for the confirmation.
struct PdfSaved {
    std::string path;
    int pages = 0;
};
bool SaveRequestPdf(MeetState& meet, PrintEngine& engine, Platform& platform, PrintRequest& request, bool all,
                    std::string& rememberedPath, const ProgressReport& report = {}, PdfSaved* saved = nullptr);

}  // namespace kavalto
