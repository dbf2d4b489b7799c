// Page 8: results by e-mail.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

void Paint(PageContext&, State&) {
    // PAGE 8: the recipients in the list panel.
}

}  // namespace

PageFunctions MailPage() { return MakePage<State>({.activate = Activate, .paint = Paint}, {.listPanel = true}); }

}  // namespace kavalto
