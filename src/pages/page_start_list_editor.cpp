// Page 11: start list editor.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

void Paint(PageContext&, State&) {
    // PAGE 11: the start list in the list panel.
}

}  // namespace

PageFunctions StartListEditorPage() {
    return MakePage<State>({.activate = Activate, .paint = Paint}, {.listPanel = true});
}

}  // namespace kavalto
