// The data folder holds the autosave and everything written beside it. At
// start it must exist (it is made) and take a new file; a folder that
// cannot is reported at once, not at the first autosave.
#pragma once

#include <string>

namespace kavalto {

// Makes the folder when missing and writes and removes a small file in it.
// 0 when it can be used, else the system's error number (FileErrorCause).
int PrepareDataFolder(const std::string& folder);

}  // namespace kavalto
