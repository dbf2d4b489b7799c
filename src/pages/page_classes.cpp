// Page 2: class registration.
#include "pages/page_kit.h"
#include "pages/pages.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
    // PAGE 2: leaving puts back the current class and run of the arrival.
}

void Key(PageContext&, State&, PageKey) {
    // PAGE 2: Delete takes the chosen class out of the meet.
}

void Paint(PageContext&, State&) {
    // PAGE 2: the current class's name.
}

}  // namespace

PageFunctions ClassesPage() { return MakePage<State>({.activate = Activate, .paint = Paint, .key = Key}); }

}  // namespace kavalto
