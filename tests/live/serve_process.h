// kavalto-cli serve run as its own process on 127.0.0.1 (a port the system
// chooses), as the program and a secretariat start it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kavalto::test {

class ServeProcess {
public:
    // Starts `kavalto-cli serve MEET --port 0 --bind 127.0.0.1` with more
    // arguments and waits (up to 20 s) for the address it prints.
    explicit ServeProcess(const std::string& meet, const std::vector<std::string>& more = {});
    ~ServeProcess();

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // What it printed so far.
    const std::string& out() const { return out_; }
    // Sends the signal and waits for the exit; the exit status, -1 when it
    // did not end by itself within 10 s (it is then killed).
    int Stop(int signal);

private:
    pid_t pid_ = -1;
    int outFd_ = -1;
    int port_ = -1;
    std::string out_;
};

}  // namespace kavalto::test
