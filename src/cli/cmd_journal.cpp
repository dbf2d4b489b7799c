// kavalto-cli journal: the journal of a meet (the .log beside the meet
// file, or the journal named) as a table, one row per change.
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "meet/journal.h"

namespace kavalto::cli {
namespace {

struct JournalOptions {
    std::string path;
    std::optional<int> classSlot;
};

std::string Column(int32_t value) { return value < 0 ? std::string() : Num(value); }

void RunJournal(const JournalOptions& options) {
    // A meet file names the journal beside it; a .log is the journal itself.
    const std::string path = std::filesystem::path(options.path).extension() == ".log"
                                 ? options.path
                                 : JournalPathBeside(options.path);
    const JournalRead read = ReadJournal(path);
    if (!read.ok) throw Exit{kExitFailed, read.error};
    PrintRow({"time", "source", "run", "class", "startNo", "name", "field", "old", "new", "equipage", "entry", "team"});
    for (const JournalLine& l : read.lines) {
        if (options.classSlot && l.classSlot != *options.classSlot) continue;
        PrintRow({l.time, l.source, Column(l.run), Column(l.classSlot), Column(l.startNo), l.name, l.field, l.oldValue,
                  l.newValue, Column(l.equipage), Column(l.entry), Column(l.team)});
    }
}

}  // namespace

void AddJournalCommand(CLI::App& app) {
    auto options = std::make_shared<JournalOptions>();
    CLI::App* command = app.add_subcommand("journal", "Loggen over endringer i et stevne");
    command->add_option("FILE", options->path, "Stevnefil (loggen ved siden av) eller loggfil (.log)")->required();
    command->add_option("--class", options->classSlot, "Bare denne klassen (0..26)")->check(CLI::Range(0, 26));
    command->callback([options] { RunJournal(*options); });
}

}  // namespace kavalto::cli
