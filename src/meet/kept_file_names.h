// Names for files set aside beside the autosave: "Forrige-<time>" and the like.
#pragma once

#include <string>

namespace kavalto {

// Whether anything (a file, a folder, a dangling link) has this name.
bool PathExists(const std::string& path);

// The local time as it stands in kept files' names: 20261213-154200.
std::string KeptFileTimestamp();

// Moves a file to stem + extension, or stem-2 + extension and so on; never
// replaces a file already there. `to` gets the name it went to.
bool MoveToFreeName(const std::string& from, const std::string& stem, const std::string& extension, std::string& to);

}  // namespace kavalto
