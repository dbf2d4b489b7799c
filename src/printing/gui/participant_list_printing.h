// The lists page's print button: the list printed at once on the default
// printer, without a dialog and without the print list page.
#pragma once

#include "meet/meet_state.h"
#include "platform/platform.h"
#include "printing/participant_list_form.h"

namespace kavalto {

// Every page of the list a print job of its own, named after the program.
// No printer: "No Printer Device" and nothing printed; a job that cannot
// start: "Utskrift ikke mulig" and the rest is not printed. False when not
// every page was printed.
bool PrintParticipantListOnPrinter(MeetState& meet, Platform& platform, const ParticipantList& list);

}  // namespace kavalto
