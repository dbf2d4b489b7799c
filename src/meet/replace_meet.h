// A meet worked out on a copy (an import looked over before it is applied)
// put in the place of the meet in memory. The meet keeps telling the
// operator through its own notifier.
#pragma once

#include <utility>

#include "meet/meet_state.h"

namespace kavalto {

inline void ReplaceMeet(MeetState& meet, MeetState&& worked) {
    Notifier* const notifier = meet.notifier;
    meet = std::move(worked);
    meet.notifier = notifier;
}

}  // namespace kavalto
