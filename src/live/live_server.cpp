/*
 * Serves the live results over HTTP with cpp-httplib. Start loads the meet through the watcher,
 * sizes a bounded worker pool, binds and enlarges the listen queue. Run then serves on the calling
 * thread while a second thread asks the watcher to reload every 250 ms until Stop. Each route
 * takes the watcher's current snapshot once, sets the ETag and header policy, answers 304 when the
 * client already holds that version, and otherwise sends HTML or JSON built from that same
 * snapshot. Only GET and HEAD with at most 64 headers reach the routes.
 */
#include "live/live_server.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <iostream>
#include <thread>

#include "live/live_html.h"
#include "live/live_json.h"
#include "live/qr_code.h"

namespace kavalto::live {
namespace {

constexpr size_t kQueuedConnections = 256;
constexpr size_t kMaxHeaders = 64;
constexpr int kListenBacklog = 1024;
constexpr auto kReloadInterval = std::chrono::milliseconds(250);

// A fixed number of workers and a bounded queue: when every worker is busy
// and the queue is full, the listener waits and new connections wait in the
// system's queue instead of in memory.
class BoundedPool final : public httplib::TaskQueue {
public:
    // The workers start here and keep running until shutdown.
    explicit BoundedPool(size_t threads) {
        for (size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
    }
    // This blocks the listener thread while 256 jobs are queued, so no further connection is
    // accepted until a worker takes one.
    void enqueue(std::function<void()> job) override {
        std::unique_lock lock(mutex_);
        notFull_.wait(lock, [this] { return jobs_.size() < kQueuedConnections; });
        jobs_.push_back(std::move(job));
        notEmpty_.notify_one();
    }
    // The flag is set under the lock and then every worker is woken. The join waits for running
    // and still-queued jobs to finish.
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            shutdown_ = true;
        }
        notEmpty_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                notEmpty_.wait(lock, [this] { return shutdown_ || !jobs_.empty(); });
                // A worker returns only when the queue is empty, so jobs queued before shutdown
                // still run.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                // This wakes an enqueue that is waiting for room.
                notFull_.notify_one();
            }
            job();
        }
    }
    std::vector<std::thread> workers_;
    std::deque<std::function<void()>> jobs_;
    std::mutex mutex_;
    std::condition_variable notEmpty_, notFull_;
    bool shutdown_ = false;
};

bool IsAnyAddress(const std::string& bind) { return bind == "0.0.0.0" || bind == "::" || bind.empty(); }

// Lists only IPv4 interfaces that are up. Each non-loopback address is inserted at the front, so
// for eth0, lo, wlan0 the list is wlan0, eth0, then lo.
std::vector<std::string> InterfaceAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_UP) == 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) == nullptr) continue;
        if ((a->ifa_flags & IFF_LOOPBACK) != 0) {
            addresses.emplace_back(text);
        } else {
            addresses.insert(addresses.begin(), text);  // network addresses before the loopback
        }
    }
    freeifaddrs(list);
    return addresses;
}

std::string UrlOf(const std::string& address, int port) {
    const bool v6 = address.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port) + "/";
}

// Every answer carries the version's tag; a matching If-None-Match gets 304.
bool AnswerUnchanged(const httplib::Request& req, httplib::Response& res, const std::string& etag) {
    res.set_header("ETag", etag);
    res.set_header("Cache-Control", "no-cache");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    const std::string asked = req.get_header_value("If-None-Match");
    if (asked.empty()) return false;
    // The substring test also accepts a header listing several tags, or a weak W/ form of this
    // tag. "*" matches any version.
    if (asked == etag || asked == "*" || asked.find(etag) != std::string::npos) {
        res.status = 304;
        return true;
    }
    return false;
}

void SendHtml(httplib::Response& res, const std::string& html) {
    // Only inline style and script, same-origin fetches, images and forms are allowed, matching
    // pages that carry their CSS and script inline.
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; "
                   "connect-src 'self'; img-src 'self'; form-action 'self'; base-uri 'none'");
    res.set_content(html, "text/html; charset=utf-8");
}

void SendJson(httplib::Response& res, const std::string& json) {
    res.set_content(json, "application/json; charset=utf-8");
}

// Nine digits are at most 999999999, which fits in int, so stoi cannot overflow here.
int NumberAt(const httplib::Request& req, size_t index) {
    return std::stoi(req.matches[static_cast<int>(index)].str());  // at most nine digits by the route
}

}  // namespace

// Returns the first entry not starting with "127.", which by InterfaceAddresses' order is a
// network address when one exists.
std::string MachineAddress() {
    const std::vector<std::string> addresses = InterfaceAddresses();
    for (const std::string& a : addresses) {
        if (a.rfind("127.", 0) != 0) return a;
    }
    return {};
}

LiveServer::LiveServer(ServeOptions options)
    : options_(std::move(options)), watcher_(options_.meetPath, options_.hideHandlers),
      server_(std::make_unique<httplib::Server>()) {}

LiveServer::~LiveServer() { Stop(); }

// After Check, a null Current means no snapshot could be built. Check's reason is preferred over
// the generic message.
bool LiveServer::Start(std::string& error) {
    std::string why;
    watcher_.Check(&why);
    if (!watcher_.Current()) {
        error = why.empty() ? "Kan ikke lese stevnefilen " + options_.meetPath : why;
        return false;
    }
    // With 4 processors this gives 8, with 24 it gives 48 clamped to 32, and an unknown count of 0
    // is taken as 1, giving 2 and then 8.
    const size_t threads = options_.threads > 0
                               ? static_cast<size_t>(options_.threads)
                               : std::clamp<size_t>(2 * std::max(1u, std::thread::hardware_concurrency()), 8, 32);
    server_->new_task_queue = [threads] { return new BoundedPool(threads); };
    // The callback stores the listening socket so that its queue can be enlarged after binding.
    // SO_REUSEADDR lets a restart bind while old connections linger.
    server_->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socket_ = sock;
    });
    // One request per connection: a phone that polls every few seconds must
    // not hold a worker between its polls.
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(std::chrono::seconds(2));
    server_->set_write_timeout(std::chrono::seconds(5));
    // Request bodies are capped at 1024 bytes, since every route is a GET.
    server_->set_payload_max_length(1024);
    AddRoutes();
    // With port 0, bind_to_any_port returns the port the system chose. A failed bind on a given
    // port becomes -1.
    port_ = options_.port == 0 ? server_->bind_to_any_port(options_.bind)
                               : (server_->bind_to_port(options_.bind, options_.port) ? options_.port : -1);
    if (port_ < 0) {
        error = "Kan ikke lytte på " + options_.bind + " port " + std::to_string(options_.port) +
                " (porten er i bruk eller adressen finnes ikke)";
        return false;
    }
    // The library listens with a short queue; a venue full of phones needs more.
    if (socket_ >= 0) ::listen(socket_, kListenBacklog);
    // The QR code is made only now, because the public URL contains the bound port.
    qrSvg_ = QrSvg(EncodeQr(PublicUrl()));
    return true;
}

std::string LiveServer::PublicUrl() const {
    if (!IsAnyAddress(options_.bind)) return UrlOf(options_.bind, port_);
    const std::string address = MachineAddress();
    return UrlOf(address.empty() ? "127.0.0.1" : address, port_);
}

std::vector<std::string> LiveServer::Urls() const {
    if (!IsAnyAddress(options_.bind)) return {UrlOf(options_.bind, port_)};
    std::vector<std::string> urls;
    for (const std::string& address : InterfaceAddresses()) urls.push_back(UrlOf(address, port_));
    return urls;
}

void LiveServer::Run() {
    {
        // Stopped before it began to listen (a signal at start).
        std::lock_guard lock(stopMutex_);
        if (stopping_) return;
    }
    // wait_for returns true once stopping_ is set, which ends the loop. The lock is released
    // during Check so that a slow reload never holds up Stop.
    std::thread reloads([this] {
        std::unique_lock lock(stopMutex_);
        while (!stopSignal_.wait_for(lock, kReloadInterval, [this] { return stopping_; })) {
            lock.unlock();
            std::string error;
            if (!watcher_.Check(&error) && !error.empty()) std::cerr << error << '\n';
            lock.lock();
        }
    });
    // This blocks until the server stops or listening fails.
    server_->listen_after_bind();
    // Stop is called here in every case so that the reload thread sees stopping_ and the join
    // below can return.
    Stop();
    reloads.join();
}

// The flag is set under the lock so that a Run that has not begun returns at once. The destructor
// calls this again, repeating the same steps.
void LiveServer::Stop() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    server_->stop();
}

void LiveServer::AddRoutes() {
    using httplib::Request;
    using httplib::Response;
    httplib::Server& s = *server_;
    // Every route reads one snapshot, whole, for the whole answer.
    auto page = [this](std::function<void(const Snapshot&, const Request&, Response&)> answer) {
        return [this, answer](const Request& req, Response& res) {
            // Holding the shared_ptr keeps this snapshot alive for the whole answer, even if the
            // watcher publishes a newer one meanwhile.
            const std::shared_ptr<const Snapshot> snapshot = watcher_.Current();
            if (AnswerUnchanged(req, res, snapshot->etag)) return;
            answer(*snapshot, req, res);
        };
    };
    // More than 64 headers gets 431, and any method other than GET or HEAD gets 405 with Allow.
    // Neither reaches a route.
    s.set_pre_routing_handler([](const Request& req, Response& res) {
        if (req.headers.size() > kMaxHeaders) {
            res.status = 431;
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.method != "GET" && req.method != "HEAD") {
            res.status = 405;
            res.set_header("Allow", "GET, HEAD");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // A 404 from an unmatched path gets the same page as the routes' own 404s.
    s.set_error_handler([](const Request&, Response& res) {
        if (res.status == 404) SendHtml(res, NotFoundPage());
    });
    auto notFound = [](Response& res) {
        res.status = 404;
        SendHtml(res, NotFoundPage());
    };

    s.Get("/", page([](const Snapshot& sn, const Request&, Response& res) { SendHtml(res, MeetPage(sn)); }));
    s.Get("/tv", page([](const Snapshot& sn, const Request&, Response& res) { SendHtml(res, TvPage(sn)); }));
    s.Get("/sok", page([](const Snapshot& sn, const Request& req, Response& res) {
        // The search text is cut to its first 100 bytes.
        SendHtml(res, SearchPage(sn, req.get_param_value("q").substr(0, 100)));
    }));
    s.Get(R"(/klasse/(\d{1,9}))", page([notFound](const Snapshot& sn, const Request& req, Response& res) {
        const LiveClass* c = sn.Class(NumberAt(req, 1));
        if (c == nullptr) return notFound(res);
        SendHtml(res, ClassPage(sn, *c));
    }));
    s.Get(R"(/klasse/(\d{1,9})/sammenlagt)", page([notFound](const Snapshot& sn, const Request& req, Response& res) {
        const LiveClass* c = sn.Class(NumberAt(req, 1));
        // A class without a combined list answers 404 here, just as an unknown slot does.
        if (c == nullptr || !c->hasCombined) return notFound(res);
        SendHtml(res, CombinedPage(sn, *c));
    }));
    s.Get(R"(/startnr/(\d{1,9}))", page([](const Snapshot& sn, const Request& req, Response& res) {
        SendHtml(res, StartNumberPage(sn, NumberAt(req, 1)));
    }));
    // The prerendered JSON is copied, not rebuilt.
    s.Get("/api/stevne.json", page([](const Snapshot& sn, const Request&, Response& res) { SendJson(res, sn.json); }));
    s.Get(R"(/api/klasse/(\d{1,9})\.json)", page([notFound](const Snapshot& sn, const Request& req, Response& res) {
        const LiveClass* c = sn.Class(NumberAt(req, 1));
        if (c == nullptr) return notFound(res);
        SendJson(res, c->json);
    }));
    s.Get(R"(/api/startnr/(\d{1,9})\.json)", page([](const Snapshot& sn, const Request& req, Response& res) {
        // This is built for each request. An unknown number gives an empty entries list, not a
        // 404.
        SendJson(res, StartNumberJson(sn, NumberAt(req, 1)));
    }));
    // Made once the port is bound, before the first request.
    s.Get("/qr.svg", [this](const Request& req, Response& res) {
        // The answer is tagged with the current snapshot's version, like every other answer.
        if (AnswerUnchanged(req, res, watcher_.Current()->etag)) return;
        res.set_content(qrSvg_, "image/svg+xml");
    });
}

}  // namespace kavalto::live
