/*
 * Appends a page's summary line, with its source, to the journal file in the data folder; a failed
 * write only becomes a warning.
 */
#include "pages/page_journal.h"

#include <string>

#include "app/app_state.h"
#include "meet/journal.h"
#include "pages/page_kit.h"

namespace kavalto {

void JournalSummary(PageContext& page, std::string_view source, std::string_view text) {
    std::string reason;
    if (!AppendJournalSummary(JournalPath(page.app.dataFolder), source, text, &reason)) PageNotifier(page).Warn(reason);
}

}  // namespace kavalto
