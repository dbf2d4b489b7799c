/*
 * Holds the program's one live results server in a file-level pointer, which the main window sets
 * and clears, and turns its state into status-line words.
 */
#include "app/live_results.h"

namespace kavalto {
namespace {
LiveResults* g_live = nullptr;
}

LiveResults* ProgramLiveResults() { return g_live; }
void SetProgramLiveResults(LiveResults* live) { g_live = live; }

std::string LiveResultsStatus() {
    if (g_live == nullptr) return {};
    // Running() can itself record why the server stopped, so Problem() below sees that reason.
    if (g_live->Running()) return "Live resultater: " + g_live->Address();
    return g_live->Problem();
}

}  // namespace kavalto
