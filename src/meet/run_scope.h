// The meet's current run set to another one for a while; the rules, lists
// and forms all read the current run, so a view of the other run sets it
// and puts it back when done, whichever way it leaves.
#pragma once

#include <cstdint>

#include "meet/meet_state.h"

namespace kavalto {

class CurrentRunScope {
public:
    CurrentRunScope(MeetState& meet, int32_t run) : meet_(meet), saved_(meet.info.currentRun) {
        meet.info.currentRun = run;
    }
    ~CurrentRunScope() { meet_.info.currentRun = saved_; }
    CurrentRunScope(const CurrentRunScope&) = delete;
    CurrentRunScope& operator=(const CurrentRunScope&) = delete;

private:
    MeetState& meet_;
    int32_t saved_;
};

}  // namespace kavalto
