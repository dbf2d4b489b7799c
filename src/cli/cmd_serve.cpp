// kavalto-cli serve: the live results server over a meet file, by default
// the autosave the program keeps writing, until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/data_folder.h"
#include "live/live_server.h"
#include "meet/meet_file.h"

namespace kavalto::cli {
namespace {

struct ServeCliOptions {
    std::string meet;
    int port = 8080;
    std::string bind = "0.0.0.0";
    bool hideHandlers = false;
};

void RunServe(const ServeCliOptions& options) {
    live::ServeOptions serve;
    serve.meetPath = options.meet;
    if (serve.meetPath.empty()) {
        const std::string folder = DefaultDataFolder();
        if (folder.empty()) throw Exit{kExitFailed, "Finner ikke datamappen (HOME er ikke satt)"};
        serve.meetPath = AutosavePath(folder);
    }
    serve.port = options.port;
    serve.bind = options.bind;
    serve.hideHandlers = options.hideHandlers;

    // The signals are taken by one waiting thread, never by the workers.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    live::LiveServer server(serve);
    std::string error;
    if (!server.Start(error)) throw Exit{kExitFailed, error};
    std::printf("Live resultater fra %s\n", serve.meetPath.c_str());
    for (const std::string& url : server.Urls()) std::printf("Lytter på %s\n", url.c_str());
    std::printf("Stopp med Ctrl+C\n");
    std::fflush(stdout);

    std::thread waiter([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Run();
    // Stopped by a signal: the waiter has returned. Stopped otherwise: wake it.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::printf("Stoppet\n");
}

}  // namespace

void AddServeCommand(CLI::App& app) {
    auto options = std::make_shared<ServeCliOptions>();
    CLI::App* command = app.add_subcommand("serve", "Live resultater på stevnets nettverk (kun lesing)");
    command->add_option("MEET", options->meet, "Stevnefil (standard: autolagringen Current.agi i datamappen)");
    command->add_option("--port", options->port, "Port (standard 8080; 0 lar systemet velge)")->check(CLI::Range(0, 65535));
    command->add_option("--bind", options->bind, "Adresse å lytte på (standard alle: 0.0.0.0)");
    command->add_flag("--hide-handlers", options->hideHandlers, "Utelat førernes navn og klubber");
    command->callback([options] { RunServe(*options); });
}

}  // namespace kavalto::cli
