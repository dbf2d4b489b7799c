// The live results server as the program runs it: `kavalto-cli serve` on
// the autosave, a child process of the program, started and stopped from
// the meet-day page. Qt-free: the pages reach it through this interface.
#pragma once

#include <string>

namespace kavalto {

class LiveResults {
public:
    virtual ~LiveResults() = default;
    // Starts the server on the autosave; false with the reason in the
    // operator's words when it cannot.
    virtual bool Start(std::string& error) = 0;
    virtual void Stop() = 0;
    virtual bool Running() = 0;
    // The front page's address on the venue's network, e.g.
    // "http://192.168.1.23:8080/"; empty while stopped.
    virtual std::string Address() = 0;
    // Why the last start failed or the server stopped by itself; empty
    // after a good start.
    virtual std::string Problem() = 0;
};

// The program's one server, set up by the main window; null without one.
LiveResults* ProgramLiveResults();
void SetProgramLiveResults(LiveResults* live);

// The status line's words for the server: its address while it runs, the
// problem when it could not start, else empty.
std::string LiveResultsStatus();

}  // namespace kavalto
