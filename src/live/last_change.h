// The class where the last result was recorded, for the venue screen.
#pragma once

#include <string>

#include "live/live_snapshot.h"

namespace kavalto::live {

// The slot of the class of the journal's last result (the journal beside
// meetPath), else of the class whose results changed since the previous
// version (fingerprints holds each slot's fingerprint of that version and is
// updated); the previous answer when none changed, and the snapshot's own
// choice at the first version.
int LastChangedClass(const Snapshot& snapshot, std::string (&fingerprints)[kClassCount], int previous,
                     const std::string& meetPath);

}  // namespace kavalto::live
