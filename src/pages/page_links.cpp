/*
 * Opens another page after leaving it the inputs it needs in the app's shared page links. Each
 * opener clears the answer fields that the target page fills in, then switches to that page.
 */
#include "pages/page_links.h"

#include "app/app_state.h"
#include "ui/page.h"

namespace kavalto {

void OpenParticipantChooser(PageContext& page, const ParticipantChoice& mode) {
    ParticipantChoice& chooser = page.app.pageLinks.chooser;
    // Assigning a fresh choice puts every answer field back to its default (-1, or 0 for the start
    // number); only the mode flags come from the caller.
    chooser = ParticipantChoice{};
    chooser.memberMode = mode.memberMode;
    chooser.teamMode = mode.teamMode;
    chooser.finalPick = mode.finalPick;
    chooser.finalAgility = mode.finalAgility;
    chooser.memberSize = mode.memberSize;
    page.host.SwitchPage(kPageParticipants);
}

void OpenMiscellaneousLists(PageContext& page) {
    page.app.pageLinks.listsPicked = -1;
    page.app.pageLinks.listsPickedTeam = false;
    page.host.SwitchPage(kPageLists);
}

void OpenStartListEditor(PageContext& page, int32_t classSlot) {
    page.app.pageLinks.editorClass = classSlot;
    page.host.SwitchPage(kPageStartListEditor);
}

}  // namespace kavalto
