#include "printing/pdf_output.h"

#include <vector>

#include "printing/pdf_target.h"
#include "printing/print_run.h"

namespace kavalto {

bool WriteItemsPdf(MeetState& meet, PrintEngine& engine, const std::string& path, bool all, int current,
                   std::span<PrintItem> items, RunProgress* progress, int* pagesWritten) {
    PdfTarget pdf(meet);
    std::vector<uint8_t> bytes;
    bool written = false;
    if (pdf.Ready()) {
        // Only the pages written need counting.
        const std::span<PrintItem> chosen = ChosenItems(items, all, current);
        written = CountPages(meet, engine, pdf, chosen, progress) &&
                  RunItems(meet, engine, pdf, true, 0, chosen, progress) && pdf.Finish(bytes) &&
                  SavePdfBytes(path, bytes);
    }
    if (progress != nullptr && progress->stopped) return false;
    if (!written) meet.notifier->Warn(kTextPdfSaveFailed);
    if (written && pagesWritten != nullptr) *pagesWritten = pdf.PagesAdded();
    return written;
}

}  // namespace kavalto
