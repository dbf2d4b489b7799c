// Page 5: "Live Resultater", the live results server on the venue's network
// (started and stopped here, its address in the status line), and its
// poster from the print popup.
#include <string>

#include "app/app_state.h"
#include "app/live_results.h"
#include "live/live_poster.h"
#include "pages/during_meet.h"
#include "pages/page_kit.h"
#include "platform/platform.h"
#include "ui/ui_context.h"

namespace kavalto::during_meet {

void LiveResultsButton(PageContext& page) {
    LiveResults* live = ProgramLiveResults();
    if (live == nullptr) return;
    if (live->Running()) {
        live->Stop();
    } else {
        // A refusal is told in the status line, where the address would stand.
        std::string error;
        live->Start(error);
    }
    SetPressed(page, kLiveResults, live->Running());
    RequestRepaint(page.ui);
}

void ShowLiveResults(PageContext& page) {
    LiveResults* live = ProgramLiveResults();
    SetPressed(page, kLiveResults, live != nullptr && live->Running());
}

void PrintLivePoster(PageContext& page) {
    LiveResults* live = ProgramLiveResults();
    if (live == nullptr || !live->Running()) return;
    const std::string address = live->Address();
    const std::string path = PagePlatform(page).ChooseFileToSave(FileKind::kPdf, page.app.prefs.outputPath);
    if (path.empty()) return;
    live::WriteLivePosterPdf(page.app.meet, address, path);
}

}  // namespace kavalto::during_meet
