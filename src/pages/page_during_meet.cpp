// Page 5: during the meet.
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) {
        LoadPage(page, {}, {});
        return;
    }
    // PAGE 5: the current class kept as the page's remembered class.
    page.panel.shown = false;
}

void Paint(PageContext&, State&) {
    // PAGE 5: the entry panel and the class's lists in the list panel.
}

void Key(PageContext&, State&, PageKey) {
    // PAGE 5: Up and Down move the current starter within the start list.
}

}  // namespace

PageFunctions DuringMeetPage() {
    return MakePage<State>({.activate = Activate, .paint = Paint, .key = Key}, {.listPanel = true, .meetClock = true});
}

}  // namespace kavalto
