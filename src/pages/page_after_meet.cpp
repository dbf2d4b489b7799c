// Page 6: after the meet.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

// Nothing to finish on leaving: every function of the page completes at
// its button.
void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

}  // namespace

PageFunctions AfterMeetPage() { return MakePage<State>({.activate = Activate}); }

}  // namespace kavalto
