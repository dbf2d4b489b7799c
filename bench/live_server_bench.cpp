// The live results server under a venue's load, on 127.0.0.1 only: 500
// clients poll the meet's and the classes' JSON with If-None-Match (each
// every 200 ms) for 60 s on the 1500-equipage meet, while the meet file is
// replaced 5 times a second as the program's autosave replaces it. Every
// answer must be a 304 for the version asked about or the whole JSON of one
// version, never a mix. Prints requests per second and the p50/p99
// latencies; exits 1 on any error. LIVE_BENCH_SECONDS and
// LIVE_BENCH_CLIENTS shorten a trial run.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "live/live_json.h"
#include "live/live_server.h"
#include "live/live_snapshot.h"
#include "meet/meet_file.h"
#include "meet/safe_write.h"
#include "rules/scoring.h"
#include "support/generated_meet.h"

namespace {

using namespace kavalto;
using Clock = std::chrono::steady_clock;

// This is the number of meet files the writer rotates through, and so the number of ETags a
// correct answer can carry.
constexpr int kVersions = 5;
constexpr auto kPollEvery = std::chrono::milliseconds(200);
// One replacement every 200 ms gives the five per second.
constexpr auto kReplaceEvery = std::chrono::milliseconds(200);

// Reads a positive integer from the environment. An unset, zero, negative or non-numeric value
// falls back, since atoi gives 0 or less for these; for example LIVE_BENCH_CLIENTS=abc keeps 500.
int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// The venue screen's class follows the order of the reloads, not the
// version alone: it is left out of the comparison.
std::string WithoutScreenClass(std::string json) {
    // Erases from the key through the first comma after it, so {"a":1,"tvClass":8,"b":2} becomes
    // {"a":1,"b":2}. Without the key, the text comes back unchanged.
    const size_t at = json.find("\"tvClass\":");
    if (at != std::string::npos) json.erase(at, json.find(',', at) + 1 - at);
    return json;
}

struct Version {
    std::vector<uint8_t> bytes;
    std::map<std::string, std::string> bodies;  // route -> the JSON of this version
};

// The versions the writer cycles through: each one more result in another
// class; the expected JSON of every polled route for each.
std::vector<Version> MakeVersions(std::vector<std::string>& routes) {
    std::vector<Version> versions(kVersions);
    MeetState& base = bench::StandardMeet();
    for (int v = 0; v < kVersions; ++v) {
        auto meet = std::make_unique<MeetState>(base);
        // Version v adds v to the first run's time in the first entry of every seventh equipage,
        // starting at index v. Version 2 touches equipages 2, 9, 16 and so on; version 0 adds
        // nothing and so equals the standard meet.
        for (int e = v; e < meet->equipageCount(); e += 7) meet->equipages[static_cast<size_t>(e)].entries[0].run[0].time += v;
        // The expected JSON and ETag are built from a meet loaded back from these serialized
        // bytes, not from the edited meet in memory.
        versions[static_cast<size_t>(v)].bytes = SerializeMeet(*meet);
        auto loaded = std::make_unique<MeetState>();
        SetInitialMeet(*loaded);
        LoadMeetBytes(*loaded, versions[static_cast<size_t>(v)].bytes);
        live::Snapshot snapshot =
            live::BuildSnapshot(*loaded, live::VersionOf(versions[static_cast<size_t>(v)].bytes), false);
        live::PrerenderJson(snapshot);
        // Routes are collected once, from version 0's classes: the meet route first, then one
        // route per class slot.
        if (routes.empty()) {
            routes.push_back("/api/stevne.json");
            for (const live::LiveClass& c : snapshot.classes) routes.push_back("/api/klasse/" + std::to_string(c.slot) + ".json");
        }
        Version& version = versions[static_cast<size_t>(v)];
        version.bodies["/api/stevne.json"] = WithoutScreenClass(snapshot.json);
        for (const live::LiveClass& c : snapshot.classes) version.bodies["/api/klasse/" + std::to_string(c.slot) + ".json"] = c.json;
        // The ETag is stored next to the routes under the key etag, and main indexes the versions
        // by it.
        version.bodies["etag"] = snapshot.etag;
    }
    return versions;
}

struct ClientTally {
    std::vector<double> latenciesMs;
    // full counts 200 answers and unchanged counts 304s. errors counts failed requests and any
    // other status, and torn counts answers that fit no single version.
    long full = 0, unchanged = 0, errors = 0, torn = 0;
    std::string firstError;
};

}  // namespace

int main() {
    const int seconds = Setting("LIVE_BENCH_SECONDS", 60);
    const int clients = Setting("LIVE_BENCH_CLIENTS", 500);
    std::vector<std::string> routes;
    std::printf("Lager %d versjoner av stevnet med 1500 ekvipasjer ...\n", kVersions);
    const std::vector<Version> versions = MakeVersions(routes);
    std::map<std::string, const Version*> byEtag;
    // Maps each ETag back to its version, so that a full answer can be checked against the
    // expected body.
    for (const Version& v : versions) byEtag[v.bodies.at("etag")] = &v;

    const auto folder = std::filesystem::temp_directory_path() / ("kavalto-live-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Current.agi").string();
    // The first version is on disk before the server starts, so the first read finds a meet.
    WriteFileSafely(path, versions[0].bytes);

    live::ServeOptions options;
    options.meetPath = path;
    // Port 0 leaves the choice of port to the system; the port actually bound is read back after
    // Start.
    options.port = 0;
    options.bind = "127.0.0.1";
    live::LiveServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The server runs on its own thread until it is stopped, which happens only after every client
    // and the writer have finished.
    std::thread serving([&server] { server.Run(); });
    const int port = server.port();

    std::atomic<bool> stop{false};
    std::atomic<long> replacements{0};
    std::thread writer([&] {
        auto next = Clock::now();
        // Starts at 1 because version 0 is already on disk, then cycles 1, 2, 3, 4, 0 and so on
        // until stop is set.
        for (int v = 1; !stop; v = (v + 1) % kVersions) {
            // Each deadline is the previous one plus a fixed step. A slow write therefore does not
            // push the later replacements back.
            next += kReplaceEvery;
            std::this_thread::sleep_until(next);
            WriteFileSafely(path, versions[static_cast<size_t>(v)].bytes);
            ++replacements;
        }
    });

    std::vector<ClientTally> tallies(static_cast<size_t>(clients));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            ClientTally& tally = tallies[static_cast<size_t>(i)];
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(5);
            client.set_read_timeout(5);
            // Clients are spread over the routes in turn: client i polls route i modulo the number
            // of routes.
            const std::string route = routes[static_cast<size_t>(i) % routes.size()];
            std::string etag;
            // Clients start spread over one poll interval, as phones do.
            auto next = start + kPollEvery * i / clients;
            while (next < end) {
                std::this_thread::sleep_until(next);
                next += kPollEvery;
                httplib::Headers headers;
                // The first request has no If-None-Match, so it always gets a full answer.
                if (!etag.empty()) headers.emplace("If-None-Match", etag);
                const auto asked = Clock::now();
                const httplib::Result result = client.Get(route, headers);
                // Latency is recorded for every request, failed ones included, before the answer
                // is checked.
                tally.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
                if (!result || (result->status != 200 && result->status != 304)) {
                    ++tally.errors;
                    if (tally.firstError.empty()) {
                        // Each client keeps only its first error: the status, or the library's
                        // error text when no answer came back.
                        tally.firstError = result ? "status " + std::to_string(result->status) : httplib::to_string(result.error());
                    }
                    continue;
                }
                const std::string got = result->get_header_value("ETag");
                if (result->status == 304) {
                    ++tally.unchanged;
                    // A 304 must carry the same ETag the client sent; any other ETag counts as
                    // torn.
                    if (got != etag) ++tally.torn;
                    continue;
                }
                ++tally.full;
                const auto version = byEtag.find(got);
                const std::string body = route == "/api/stevne.json" ? WithoutScreenClass(result->body) : result->body;
                // An answer is torn when its ETag is unknown or its body differs from that
                // version's JSON for this route. The meet route is compared with tvClass removed
                // on both sides.
                if (version == byEtag.end() || version->second->bodies.at(route) != body) ++tally.torn;
                // The client takes the new ETag even when the answer was counted as torn.
                etag = got;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    // Elapsed time ends when the last client finishes. stop is set only after that, so the file
    // keeps being replaced until the last request.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    writer.join();
    server.Stop();
    serving.join();
    std::filesystem::remove_all(folder);

    // Merges all clients' tallies. The reported first error comes from the lowest-numbered client
    // that had one.
    ClientTally all;
    for (ClientTally& t : tallies) {
        all.latenciesMs.insert(all.latenciesMs.end(), t.latenciesMs.begin(), t.latenciesMs.end());
        all.full += t.full;
        all.unchanged += t.unchanged;
        all.errors += t.errors;
        all.torn += t.torn;
        if (all.firstError.empty()) all.firstError = t.firstError;
    }
    std::sort(all.latenciesMs.begin(), all.latenciesMs.end());
    auto percentile = [&all](double p) {
        // Nearest rank on the sorted latencies, with no interpolation: the index is p*(n-1)
        // truncated, so 1000 samples at p=0.99 give index 989.
        return all.latenciesMs.empty() ? 0.0 : all.latenciesMs[static_cast<size_t>(p * static_cast<double>(all.latenciesMs.size() - 1))];
    };
    const auto requests = static_cast<double>(all.latenciesMs.size());
    std::printf("live_server_bench: %d klienter, %.1f s, %ld filbytter\n", clients, elapsed, replacements.load());
    std::printf("  forespørsler %.0f (%.0f per sekund): %ld hele svar, %ld uendret (304)\n", requests,
                requests / elapsed, all.full, all.unchanged);
    std::printf("  ventetid p50 %.2f ms, p99 %.2f ms, maks %.2f ms\n", percentile(0.50), percentile(0.99),
                all.latenciesMs.empty() ? 0.0 : all.latenciesMs.back());
    std::printf("  feil %ld, blandede versjoner %ld%s%s\n", all.errors, all.torn,
                all.firstError.empty() ? "" : "; første feil: ", all.firstError.c_str());
    // The exit status is 0 only when no request failed and no answer was torn.
    return all.errors == 0 && all.torn == 0 ? 0 : 1;
}
