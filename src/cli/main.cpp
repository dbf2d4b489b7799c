// kavalto-cli: the meet without the window.
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    using namespace kavalto::cli;
    CLI::App app{"kavalto-cli: stevnefiler uten vindu (Kavalto)", "kavalto-cli"};
    // Exactly one subcommand must be given; CLI11 reports anything else as a parse error.
    app.require_subcommand(1);
    AddInspectCommands(app);
    AddConvertCommand(app);
    AddResultsCommand(app);
    AddStatsCommand(app);
    AddStartOrderCommands(app);
    AddExchangeCommands(app);
    AddPdfCommands(app);
    AddServeCommand(app);
    AddJournalCommand(app);
    // The subcommand callbacks run inside parse, so an Exit thrown from any command is caught
    // here.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // app.exit prints CLI11's message, but the program returns its own usage status instead of
        // CLI11's code.
        app.exit(e);
        return kExitUsage;
    } catch (const Exit& e) {
        // stdout is flushed before the message goes to stderr, so table output already printed
        // comes first.
        std::fflush(stdout);
        if (!e.message.empty()) std::cerr << e.message << '\n';
        return e.status;
    }
    std::fflush(stdout);
    return 0;
}
