// Page 3: equipage registration.
#include "app/app_state.h"
#include "pages/page_counter.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "pages/record_stepping.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

struct State {};

void Activate(PageContext& page, State&, bool on) {
    if (on) LoadPage(page, {}, {});
}

void Paint(PageContext& page, State&) {
    const MeetState& meet = page.app.meet;
    DrawRecordCounter(page, meet.currentEquipage, meet.equipageCount(), 23);
}

void Key(PageContext& page, State&, PageKey key) {
    MeetState& meet = page.app.meet;
    const int32_t next = SteppedRecord(meet.currentEquipage, meet.equipageCount(), key);
    if (next == meet.currentEquipage) return;
    meet.currentEquipage = next;
    // PAGE 3: the fields loaded from the equipage now shown.
    RequestRepaint(page.ui);
}

}  // namespace

PageFunctions EquipagesPage() { return MakePage<State>({.activate = Activate, .paint = Paint, .key = Key}); }

}  // namespace kavalto
