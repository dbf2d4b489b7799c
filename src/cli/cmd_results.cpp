// kavalto-cli results: the results list of one class, row by row, as the
// results page builds and formats it.
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "rules/result_table.h"

namespace kavalto::cli {
namespace {

// classSlot is always set, since --class is required and limited to 0..26.
struct ResultsOptions {
    MeetOptions meet;
    int classSlot = 0;
    bool combined = false;
};

// Reads and validates the meet, builds the class's rows with BuildResultTable, and prints a header
// followed by one row per result.
void RunResults(const ResultsOptions& options) {
    auto meet = std::make_unique<MeetState>();
    ReadMeet(*meet, options.meet);
    RequireValidRun(*meet);
    // Combined when asked, whether or not the program would offer it.
    const std::vector<ResultTableRow> rows = BuildResultTable(*meet, options.classSlot, options.combined);

    // The "row" column is the row's zero-based index in the built table, not a place.
    PrintRow({"row", "group", "kind", "team", "equipage", "place", "startNo", "name", "name2", "time", "timeFaults",
              "faults", "refusals", "result", "award", "noResult", "eliminated", "notPresent"});
    for (size_t row = 0; row < rows.size(); ++row) {
        const ResultTableRow& r = rows[row];
        // kind is a single character, printed as a one-character string; the three booleans go
        // through Flag.
        PrintRow({Num(static_cast<int64_t>(row)), r.group, std::string(1, r.kind), Num(r.team), Num(r.equipage),
                  r.place, r.startNo, r.name, r.name2, r.time, r.timeFaults, r.faults, r.refusals, r.result, r.award,
                  Flag(r.noResult), Flag(r.eliminated), Flag(r.notPresent)});
    }
}

}  // namespace

void AddResultsCommand(CLI::App& app) {
    auto options = std::make_shared<ResultsOptions>();
    CLI::App* command = app.add_subcommand("results", "Resultatlisten for en klasse");
    AddMeetOptions(*command, options->meet);
    command->add_option("--class", options->classSlot, "Klasse (0..26)")->required()->check(CLI::Range(0, 26));
    command->add_flag("--combined", options->combined, "Sammenlagte resultater");
    // The command only reads the meet and writes the table to standard output; no file is written.
    command->callback([options] { RunResults(*options); });
}

}  // namespace kavalto::cli
