// Page 1: meet registration.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
    // PAGE 1: leaving takes over the edited text, autosaves and clears the first-activation flag.
}

void Paint(PageContext&, State&) {
    // PAGE 1: the sponsor banner.
}

}  // namespace

PageFunctions MeetPage() { return MakePage<State>({.activate = Activate, .paint = Paint}); }

}  // namespace kavalto
