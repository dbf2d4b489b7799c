// Page 9: miscellaneous lists.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

void Paint(PageContext&, State&) {
    // PAGE 9: the chosen list in the list panel.
}

}  // namespace

PageFunctions ListsPage() { return MakePage<State>({.activate = Activate, .paint = Paint}, {.listPanel = true}); }

}  // namespace kavalto
