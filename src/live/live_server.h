// The read-only live results server over a meet file: fixed routes, pages
// and JSON from the published snapshot, ETag and 304, a bounded pool of
// worker threads, and a watcher that reloads the file every 250 ms.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "live/meet_watcher.h"

namespace httplib {
class Server;
}

namespace kavalto::live {

struct ServeOptions {
    std::string meetPath;
    int port = 8080;                 // 0: the system chooses
    std::string bind = "0.0.0.0";
    bool hideHandlers = false;
    int threads = 0;                 // 0: twice the processors, 8 to 32
};

class LiveServer {
public:
    explicit LiveServer(ServeOptions options);
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Reads the meet file and binds the address. False, with the reason in
    // the operator's words, when either fails.
    bool Start(std::string& error);
    // The port bound (the system's choice when 0 was asked).
    int port() const { return port_; }
    // The address of the front page for the venue's phones: the bound
    // address, or the machine's first network address when bound to all.
    std::string PublicUrl() const;
    // Every address it can be reached at, one per network address.
    std::vector<std::string> Urls() const;

    // Serves until Stop(); reloads the meet file meanwhile. Reload problems
    // go to standard error once per version of the file.
    void Run();
    // From any thread or a signal-waiting thread.
    void Stop();

    MeetWatcher& watcher() { return watcher_; }

private:
    void AddRoutes();

    ServeOptions options_;
    MeetWatcher watcher_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    int socket_ = -1;
    std::string qrSvg_;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
};

// The first IPv4 address of an interface that is up and not the loopback;
// empty when there is none.
std::string MachineAddress();

}  // namespace kavalto::live
