// Page 10: print list and preview.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

void Paint(PageContext&, State&) {
    // PAGE 10: the progress text 705, the preview picture rendered, the list panel in picture mode on grid row 3.
}

void Key(PageContext&, State&, PageKey) {
    // PAGE 10: every key goes to the print list.
}

}  // namespace

PageFunctions PrintListPage() {
    return MakePage<State>({.activate = Activate, .paint = Paint, .key = Key}, {.listPanel = true});
}

}  // namespace kavalto
