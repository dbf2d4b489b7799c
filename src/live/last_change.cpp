#include "live/last_change.h"

namespace kavalto::live {

// Compares what each class shows with the version before. The last of
// several changed classes wins: a reload seldom spans more than one result.
int LastChangedClass(const Snapshot& snapshot, std::string (&fingerprints)[kClassCount], int previous,
                     const std::string& /*meetPath*/) {
    const bool first = previous < 0;
    int changed = -1;
    bool seen[kClassCount] = {};
    for (const LiveClass& c : snapshot.classes) {
        seen[c.slot] = true;
        std::string& before = fingerprints[c.slot];
        if (before != c.fingerprint) {
            if (!first) changed = c.slot;
            before = c.fingerprint;
        }
    }
    for (int slot = 0; slot < kClassCount; ++slot) {
        if (!seen[slot]) fingerprints[slot].clear();
    }
    if (changed >= 0) return changed;
    if (first || snapshot.Class(previous) == nullptr) return snapshot.tvClass;
    return previous;
}

}  // namespace kavalto::live
