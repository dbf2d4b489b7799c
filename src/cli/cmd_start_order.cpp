// startlist, draw and select-run: the start order of a class, the random
// draw of start numbers and the run selector.
#include <memory>
#include <string>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "meet/class_catalogue.h"
#include "rules/class_counts.h"
#include "rules/finals.h"
#include "rules/start_order.h"

namespace kavalto::cli {
namespace {

// One number per member place, kTeamMembers of them, joined by commas with none at the end. Unused
// places are printed as whatever number they hold.
std::string MemberList(const TeamRecord& team) {
    std::string members;
    for (int place = 0; place < kTeamMembers; ++place) {
        if (place > 0) members += ',';
        members += Num(team.members[place]);
    }
    return members;
}

// Team classes and individual classes print different columns. Both walk the start positions from
// 0 up to the class's entrant count.
void PrintStartList(MeetState& meet, int classSlot) {
    if (IsTeamClass(classSlot)) {
        PrintRow({"position", "team", "startNo", "teamName", "members"});
        const int32_t entrants = CountTeamEntrants(meet, classSlot);
        for (int32_t position = 0; position < entrants; ++position) {
            const int32_t t = TeamAtPosition(meet, classSlot, position);
            // A position that holds no team still gets a row, with -1 and empty fields, so that
            // each position number appears once.
            if (t < 0) {
                PrintRow({Num(position), "-1", "", "", ""});
                continue;
            }
            const TeamRecord& team = meet.teams[static_cast<size_t>(t)];
            PrintRow({Num(position), Num(t), Num(team.startNo), Text(team.teamName), MemberList(team)});
        }
        return;
    }
    PrintRow({"position", "equipage", "startNo", "regNo", "dogName", "handler", "inSeason"});
    const int32_t entrants = CountEntrants(meet, classSlot);
    for (int32_t position = 0; position < entrants; ++position) {
        const int32_t e = EquipageAtPosition(meet, classSlot, position);
        if (e < 0) {
            PrintRow({Num(position), "-1", "", "", "", "", ""});
            continue;
        }
        const EquipageRecord& equipage = meet.equipages[static_cast<size_t>(e)];
        // The start number is kept per class entry, picked by EntryOfClass(slot), so one dog can
        // have different numbers in different classes.
        const ClassEntry& entry = equipage.entries[EntryOfClass(classSlot)];
        PrintRow({Num(position), Num(e), Num(entry.startNo), Text(equipage.regNo), Text(equipage.dogName),
                  Text(entry.handler), Flag(equipage.inSeason)});
    }
}

// startlist only reads; unlike draw and select-run it takes no --out.
void AddStartListCommand(CLI::App& app) {
    struct Options {
        MeetOptions meet;
        int classSlot = 0;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("startlist", "Startlisten for en klasse");
    AddMeetOptions(*command, options->meet);
    command->add_option("--class", options->classSlot, "Klasse (0..26)")->required()->check(CLI::Range(0, 26));
    command->callback([options] {
        auto meet = std::make_unique<MeetState>();
        ReadMeet(*meet, options->meet);
        RequireValidRun(*meet);
        PrintStartList(*meet, options->classSlot);
    });
}

void AddDrawCommand(CLI::App& app) {
    struct Options {
        MeetOptions meet;
        std::string out;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("draw", "Lag tilfeldig start rekkefølge");
    AddMeetOptions(*command, options->meet);
    command->add_option("--out", options->out, "Ny stevnefil")->required();
    command->callback([options] {
        // Checked before the meet is read, so a refused --out stops the command before any change
        // is made.
        GuardOutput(options->out, {options->meet.path});
        // A fresh meet carries the generator as the program has it at start.
        auto meet = std::make_unique<MeetState>();
        ReadMeet(*meet, options->meet);
        RequireValidRun(*meet);
        // The draw changes the meet only in memory; the input file is left as it was, and the
        // result goes to --out.
        DrawStartNumbers(*meet);
        WriteMeet(*meet, options->out);
    });
}

void AddSelectRunCommand(CLI::App& app) {
    struct Options {
        MeetOptions meet;
        int item = 0;
        std::string out;
    };
    auto options = std::make_shared<Options>();
    // The ITEM values are 0 Kvalifisering, 1 Hopp Finale and 2 Agility Finale.
    CLI::App* command = app.add_subcommand("select-run", "Velg Løp: 0 Kvalifisering, 1 Hopp Finale, 2 Agility Finale");
    AddMeetOptions(*command, options->meet);
    command->add_option("ITEM", options->item, "0, 1 eller 2")->required()->check(CLI::Range(0, 2));
    command->add_option("--out", options->out, "Ny stevnefil")->required();
    command->callback([options] {
        GuardOutput(options->out, {options->meet.path});
        auto meet = std::make_unique<MeetState>();
        ReadMeet(*meet, options->meet);
        // A meet with singleRun nonzero allows only item 0. The check comes before SelectRun, so a
        // refused choice writes nothing and exits with a usage status.
        if (options->item != kSelectQualification && meet->info.singleRun != 0) {
            throw Exit{kExitUsage, "Et enkelt stevne har ingen finaler: bare 0 (Kvalifisering) kan velges"};
        }
        SelectRun(*meet, options->item);
        WriteMeet(*meet, options->out);
    });
}

}  // namespace

// Registers startlist, draw and select-run, in that order.
void AddStartOrderCommands(CLI::App& app) {
    AddStartListCommand(app);
    AddDrawCommand(app);
    AddSelectRunCommand(app);
}

}  // namespace kavalto::cli
