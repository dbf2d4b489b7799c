// "Lagre stevnet et annet sted": the meet written to a file the operator
// picks in the save dialog (a .ags file, the safe write), for when the
// autosave cannot be written. Where the autosave goes does not change.
#pragma once

#include <string>

namespace kavalto {

struct AppState;

// The path written; empty when the operator cancelled or the file could not
// be written (the writer has told why).
std::string SaveMeetElsewhere(AppState& app);

}  // namespace kavalto
