/*
 * Builds a fixed sample meet and serves it for the live tests. MakeLiveMeet fills class slots 8,
 * 20 and 26 with entries, runs and two teams. LiveServerFixture saves the meet to a temporary
 * Current.agi, runs a LiveServer on loopback on its own thread and points an HTTP client at it.
 * Replace writes the changed meet over the file and has the server's watcher check it at once.
 */
#include "live_fixture.h"

#include <stdexcept>

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "rules/start_order.h"
#include "support/meet_builder.h"

namespace kavalto::test {

void MakeLiveMeet(MeetState& meet) {
    MakeFreshMeet(meet);
    meet.info.meetForm = 1;
    CopyText(meet.info.meetName, Utf8ToCp1252("Vårstevnet"));
    CopyText(meet.info.organiser, Utf8ToCp1252("Fjellbygda Hundeklubb"));
    CopyText(meet.info.meetDate, "12.04.2026");
    for (const int slot : {8, 20, 26}) {
        meet.classes[slot].standardTime[0] = 4000;
        meet.classes[slot].courseLength[0] = 180;
    }
    CopyText(meet.classes[8].judge, "Eva Dommer");
    const char* dogs[] = {"Bjørn", kScriptDog, "Tass", "Luna", "Rex", "Fia"};
    const char* handlers[] = {"Kåre Ås", "Ola <b>Fet</b>", "Siri", "Per", "Anne", "Ingrid"};
    // Six equipages are entered in slot 8 with start numbers 1 to 6, and one handler name holds
    // HTML tags. Luna, the fourth, gets no run here; the browser test adds one later.
    for (int i = 0; i < 6; ++i) {
        const int e = AddEquipage(meet, dogs[i], 2);
        CopyText(meet.equipages[e].handlerName, Utf8ToCp1252(handlers[i]));
        Enter(meet, e, 8, 0, i + 1);
    }
    SetRun(meet, 0, 8, 0, 3500);
    SetRun(meet, 1, 8, 0, 3300, 1);
    SetRun(meet, 2, 8, 0, 0, 0, 0, 1);
    for (const int e : {0, 1}) Enter(meet, e, 20, 0, e + 1);
    SetRun(meet, 0, 20, 0, 3800);
    SetRun(meet, 1, 20, 0, 3600, 0, 1);
    // Seven members make two teams in slot 26, four and three. Their entries get start numbers
    // 9101 to 9107, and only the first four get runs, 3000 to 3300.
    int members[7];
    for (int i = 0; i < 7; ++i) {
        members[i] = AddEquipage(meet, "Medlem " + std::to_string(i), 2);
        CopyText(meet.equipages[members[i]].handlerName, Utf8ToCp1252("Lagfører " + std::to_string(i)));
    }
    const int lynet = AddTeam(meet, "Lynet", 26, members[0], members[1], members[2], members[3]);
    const int storm = AddTeam(meet, "Storm", 26, members[4], members[5], members[6]);
    meet.teams[lynet].startNo = 9001;
    meet.teams[storm].startNo = 9002;
    CopyText(meet.teams[lynet].club, "Fjellbygda HK");
    CopyText(meet.teams[storm].club, "Dalen HK");
    for (int i = 0; i < 7; ++i) meet.equipages[members[i]].entries[EntryOfClass(26)].startNo = 9101 + i;
    for (int i = 0; i < 4; ++i) SetRun(meet, members[i], 26, 0, 3000 + 100 * i);
    OrderAllClasses(meet);
}

LiveServerFixture::LiveServerFixture(bool hideHandlers) : meet_(std::make_unique<MeetState>()) {
    MakeLiveMeet(*meet_);
    path_ = MakeTempFolder("live") / "Current.agi";
    if (!SaveMeetFile(*meet_, path_.string())) throw std::runtime_error("cannot save the meet");
    live::ServeOptions options;
    options.meetPath = path_.string();
    options.port = 0;
    options.bind = "127.0.0.1";
    options.hideHandlers = hideHandlers;
    options.threads = 4;
    server_ = std::make_unique<live::LiveServer>(options);
    std::string error;
    if (!server_->Start(error)) throw std::runtime_error(error);
    thread_ = std::thread([this] { server_->Run(); });
    // The client uses the port the server reports after Start, because the options asked for port
    // 0.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    client_->set_connection_timeout(5);
    client_->set_read_timeout(10);
}

LiveServerFixture::~LiveServerFixture() {
    // Stop comes before join, since join waits for Run on the thread to return; the temporary
    // folder is removed last.
    server_->Stop();
    thread_.join();
    std::filesystem::remove_all(path_.parent_path());
}

void LiveServerFixture::Replace() {
    if (!SaveMeetFile(*meet_, path_.string())) throw std::runtime_error("cannot save the meet");
    server_->watcher().Check();
}

httplib::Result LiveServerFixture::Get(const std::string& path, const std::string& ifNoneMatch) {
    httplib::Headers headers;
    // An empty ifNoneMatch sends a plain request; any other value goes out as If-None-Match.
    if (!ifNoneMatch.empty()) headers.emplace("If-None-Match", ifNoneMatch);
    return client_->Get(path, headers);
}

}  // namespace kavalto::test
