// The program's data folder as the desktop program finds it, for commands
// whose meet file defaults to the autosave.
#pragma once

#include <string>

namespace kavalto::cli {

// The user's documents folder (XDG_DOCUMENTS_DIR of user-dirs.dirs, else
// ~/Documents) followed by "Kavalto"; empty without a home folder.
std::string DefaultDataFolder();

}  // namespace kavalto::cli
