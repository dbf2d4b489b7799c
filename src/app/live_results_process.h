// The live results server as a child process of the program: `kavalto-cli
// serve` on the autosave, with the port and options of the settings group
// `Live`; stopped with the program.
#pragma once

#include <QProcess>

#include "app/live_results.h"

namespace kavalto {

struct AppState;

class LiveResultsProcess final : public LiveResults {
public:
    explicit LiveResultsProcess(const AppState& app);
    ~LiveResultsProcess() override;

    bool Start(std::string& error) override;
    void Stop() override;
    bool Running() override;
    std::string Address() override;
    std::string Problem() override { return problem_; }

private:
    const AppState& app_;
    QProcess process_;
    int port_ = 0;               // the port it listens on; 0 while stopped
    std::string problem_;
};

// The machine's own address on the venue's network (the first IPv4 address
// of an interface that is up, not the loopback); 127.0.0.1 without one.
std::string MachineLanAddress();

}  // namespace kavalto
