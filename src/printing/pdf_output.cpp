/*
 * Writes the chosen print items into one PDF file: a counting pass, a rendering pass, serialising,
 * and a save over the path, followed by a single warning on failure.
 */
#include "printing/pdf_output.h"

#include <vector>

#include "meet/file_error_text.h"
#include "printing/pdf_target.h"
#include "printing/print_run.h"

namespace kavalto {

bool WriteItemsPdf(MeetState& meet, PrintEngine& engine, const std::string& path, bool all, int current,
                   std::span<PrintItem> items, RunProgress* progress, int* pagesWritten) {
    PdfTarget pdf(meet);
    std::vector<uint8_t> bytes;
    // Starts as a failure with error 0, so any step failing before the save gives the message
    // without a cause.
    WriteOutcome saved{WriteFailure::kCannotWrite, 0};
    if (pdf.Ready()) {
        // Only the pages written need counting.
        const std::span<PrintItem> chosen = ChosenItems(items, all, current);
        if (CountPages(meet, engine, pdf, chosen, progress) && RunItems(meet, engine, pdf, true, 0, chosen, progress) &&
            pdf.Finish(bytes)) {
            saved = SavePdfBytes(path, bytes);
        }
    }
    if (progress != nullptr && progress->stopped) return false;
    if (!saved.ok()) meet.notifier->Warn(PdfFailureMessage(path, saved.error));
    // PagesAdded includes the empty page that Finish adds to a document without pages.
    if (saved.ok() && pagesWritten != nullptr) *pagesWritten = pdf.PagesAdded();
    return saved.ok();
}

std::string PdfFailureMessage(const std::string& path, int error) {
    return FileErrorMessage(kTextPdfSaveFailed, path, error);
}

}  // namespace kavalto
