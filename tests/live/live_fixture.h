// A small meet saved to a file and served by the live results server on
// 127.0.0.1 (a port the system chooses), with a client to ask it.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "live/live_server.h"
#include "meet/meet_state.h"

namespace kavalto::test {

// Hopp Large 1 (slot 8): Bjørn clean, the script dog with a fault, Tass
// disqualified, Luna, Rex and Fia still to come (start numbers 1 to 6).
// Agility Large 1 (slot 20), its twin: Bjørn and the script dog, so the
// combined list has both. Lag Large (slot 26): Lynet of four members with
// results, Storm of three still to come.
inline constexpr const char* kScriptDog = "<script>alert(1)</script>";
void MakeLiveMeet(MeetState& meet);

class LiveServerFixture {
public:
    explicit LiveServerFixture(bool hideHandlers = false);
    ~LiveServerFixture();

    MeetState& meet() { return *meet_; }
    const std::filesystem::path& path() const { return path_; }
    live::LiveServer& server() { return *server_; }
    httplib::Client& client() { return *client_; }

    // Saves the meet as the program does (a whole file renamed into place)
    // and has the server look at it at once.
    void Replace();
    // GET with an optional If-None-Match.
    httplib::Result Get(const std::string& path, const std::string& ifNoneMatch = "");

private:
    std::unique_ptr<MeetState> meet_;
    std::filesystem::path path_;
    std::unique_ptr<live::LiveServer> server_;
    std::thread thread_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace kavalto::test
