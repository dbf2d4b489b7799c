// The poster for the venue's walls: "Følg resultatene live", the QR code of
// the live results address and the address, on one page of the program's
// PDF output.
#pragma once

#include <string>

#include "meet/meet_state.h"

namespace kavalto::live {

// Writes the poster safely to path; false, with "PDF lagringsfeil" told to
// the operator, when it cannot.
bool WriteLivePosterPdf(MeetState& meet, const std::string& address, const std::string& path);

}  // namespace kavalto::live
