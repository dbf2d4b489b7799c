// Page 7: sorted participant list and search.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

constexpr int32_t kSearchField = 212;  // "Søkeord:"

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

void Paint(PageContext&, State&) {
    // PAGE 7: the participant list in the list panel.
}

// The list is the page: it takes a press first, its held arrows repeat,
// and any typed character begins the search word.
constexpr PageFlags kFlags{.listPanel = true, .listPanelFirst = true, .repeatScroll = true, .searchField = kSearchField};

}  // namespace

PageFunctions ParticipantsPage() { return MakePage<State>({.activate = Activate, .paint = Paint}, kFlags); }

}  // namespace kavalto
