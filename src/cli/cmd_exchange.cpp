// The club's and the other ring's files: import-entries, export-club,
// ring-save and ring-import.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "exchange/club_results.h"
#include "exchange/entries_import.h"
#include "exchange/entries_review.h"
#include "exchange/ring_results.h"
#include "exchange/ring_review.h"

namespace kavalto::cli {
namespace {

// --out is needed unless --dry-run is given.
constexpr const char* kOutMissing = "--out mangler: stevnefilen som skal skrives";

// basePath stays empty without --update, and that emptiness is what selects a new meet instead of
// an update.
struct ImportEntriesOptions {
    std::string entriesPath;
    std::string basePath;
    std::optional<int> run;
    std::string out;
    bool dryRun = false;
};

// Example: {3, 7} gives "3,7", and an empty list gives an empty string.
std::string SlotList(const std::vector<int32_t>& slots) {
    std::string text;
    for (const int32_t slot : slots) text += (text.empty() ? "" : ",") + Num(slot);
    return text;
}

// What the update would do, one row per change; nothing is written.
void PrintEntriesReview(const MeetState& meet, const std::string& entriesPath) {
    const EntriesReview review = ReviewEntriesUpdateFile(meet, entriesPath);
    // kImported here only means the file could be reviewed, and the rows follow. The other
    // outcomes end the command before the header is printed.
    switch (review.outcome) {
        case EntriesImport::kImported: break;
        case EntriesImport::kCannotOpen: throw Exit{kExitFailed, "Kan ikke åpne filen " + entriesPath};
        case EntriesImport::kRefused: throw Exit{kExitFailed, ""};  // the import has told why
    }
    PrintRow({"kind", "number", "class", "name", "field", "meetValue", "fileValue"});
    for (const EntriesReviewRow& row : review.rows) {
        PrintRow({EntriesChangeKey(row.kind), TextOf(row.number), SlotList(row.classes), TextOf(row.name), row.field,
                  TextOf(row.meetValue), TextOf(row.fileValue)});
    }
}

// With --update the base meet is read and updated; without it a fresh meet is filled. Both are
// written to --out, or with --dry-run only reviewed and printed.
void RunImportEntries(const ImportEntriesOptions& options) {
    // This check is made here and not by CLI11, and its status is 2 (usage). --dry-run excludes
    // --out, so a dry run always has an empty out.
    if (!options.dryRun && options.out.empty()) throw Exit{kExitUsage, kOutMissing};
    // With an empty out, stat fails and the guard returns at once, and an empty base path is
    // skipped. A dry run therefore passes the guard.
    GuardOutput(options.out, {options.entriesPath, options.basePath});
    // The meet is held by a unique_ptr, so it is freed on every return and on every thrown Exit.
    auto meet = std::make_unique<MeetState>();
    const bool update = !options.basePath.empty();
    if (update) {
        ReadMeet(*meet, MeetOptions{options.basePath, options.run});
    } else {
        StartFreshMeet(*meet);
    }
    // --dry-run needs --update, so a dry run always reviews against a base meet read from the
    // file. It returns before any import, so neither the meet nor any file changes.
    if (options.dryRun) return PrintEntriesReview(*meet, options.entriesPath);
    EntriesCounts counts;
    const EntriesImport result =
        ImportEntries(*meet, options.entriesPath, update ? EntriesMode::kUpdate : EntriesMode::kOpen, &counts);
    // Skipped records are told, the status stays the import's.
    if (counts.skipped() > 0) std::cerr << EntriesCountsText(counts) << '\n';
    switch (result) {
        case EntriesImport::kImported: break;
        case EntriesImport::kCannotOpen: throw Exit{kExitFailed, "Kan ikke åpne filen " + options.entriesPath};
        case EntriesImport::kRefused: throw Exit{kExitFailed, ""};  // the import has told why
    }
    WriteMeet(*meet, options.out);
}

void AddImportEntries(CLI::App& app) {
    auto options = std::make_shared<ImportEntriesOptions>();
    CLI::App* command = app.add_subcommand("import-entries", "Leser VHX-påmeldinger inn i et nytt stevne eller oppdaterer et stevne");
    command->add_option("VHX", options->entriesPath, "Påmeldingsfil (.vhx)")->required();
    CLI::Option* update =
        command->add_option("--update", options->basePath, "Stevnefil som oppdateres med nye påmeldinger");
    command->add_option("--run", options->run, "Løp: 0 første løp, 1 andre løp (finalen)")->check(CLI::Range(0, 1));
    CLI::Option* out = command->add_option("--out", options->out, "Ny stevnefil (ikke med --dry-run)");
    // needs(update) makes --dry-run without --update a CLI11 usage error. excludes(out) forbids
    // giving both --dry-run and --out.
    command->add_flag("--dry-run", options->dryRun, "Skriver hva oppdateringen ville endre, og skriver ingen fil")
        ->needs(update)
        ->excludes(out);
    command->callback([options] { RunImportEntries(*options); });
}

// export-club and ring-save: MEET in, one file out.
template <typename Writer>
void AddFileExport(CLI::App& app, const char* name, const char* description, const char* outHelp, Writer write) {
    // Writer takes the meet and the output path and returns false on failure. Each call registers
    // its own subcommand with its own options.
    struct Options {
        MeetOptions meet;
        std::string out;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand(name, description);
    AddMeetOptions(*command, options->meet);
    command->add_option("OUT", options->out, outHelp)->required();
    // The writer is captured by value, so the lambda passed in need not outlive the registration.
    command->callback([options, write] {
        GuardOutput(options->out, {options->meet.path});
        auto meet = std::make_unique<MeetState>();
        ReadMeet(*meet, options->meet);
        // A failed write ends with status 1 and an empty message.
        if (!write(*meet, options->out)) throw Exit{kExitFailed, ""};  // the writer has told why
    });
}

// The results and class records the file would replace with different
// ones; nothing is written.
void PrintRingConflicts(const MeetState& meet, const std::string& ringPath) {
    // Without a readable file, nothing is printed, not even the header.
    const RingReview review = ReviewRingImportFile(meet, ringPath);
    if (!review.readable) throw Exit{kExitFailed, ""};  // the import has told why
    PrintRow({"kind", "class", "equipage", "entry", "startNo", "name", "field", "meetValue", "fileValue"});
    for (const RingConflict& c : review.conflicts) {
        // A negative equipage marks a conflict in a class record. Its startNo and name columns are
        // left empty, and the raw equipage and entry numbers are still printed.
        const bool result = c.equipage >= 0;
        const EquipageRecord* dog = result ? &meet.equipages[static_cast<size_t>(c.equipage)] : nullptr;
        PrintRow({result ? "result" : "class", Num(c.classSlot), Num(c.equipage), Num(c.entry),
                  dog != nullptr ? Num(dog->entries[c.entry].startNo) : "", dog != nullptr ? Text(dog->dogName) : "",
                  c.field, TextOf(c.meetValue), TextOf(c.fileValue)});
    }
}

void AddRingImport(CLI::App& app) {
    struct Options {
        MeetOptions meet;
        std::string ringPath;
        std::string out;
        bool dryRun = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("ring-import", "Leser ringresultater fra den andre ringen inn i stevnet");
    AddMeetOptions(*command, options->meet);
    command->add_option("RING", options->ringPath, "Ringresultatfil (.agr)")->required();
    CLI::Option* out = command->add_option("--out", options->out, "Ny stevnefil (ikke med --dry-run)");
    // Unlike import-entries, the dry run here needs no other option. It only excludes --out.
    command->add_flag("--dry-run", options->dryRun,
                      "Skriver resultatene og klassene filen ville erstatte med andre, og skriver ingen fil")
        ->excludes(out);
    command->callback([options] {
        // The same check as in import-entries: without --dry-run, --out must be given, else status
        // 2.
        if (!options->dryRun && options->out.empty()) throw Exit{kExitUsage, kOutMissing};
        // Both inputs are guarded, so --out may name neither the meet nor the ring file.
        GuardOutput(options->out, {options->meet.path, options->ringPath});
        auto meet = std::make_unique<MeetState>();
        ReadMeet(*meet, options->meet);
        // The dry run reads the meet with --run applied, prints the conflicts and returns without
        // writing.
        if (options->dryRun) return PrintRingConflicts(*meet, options->ringPath);
        // Without --dry-run the file replaces what it holds, as always.
        if (!ImportRingResults(*meet, options->ringPath)) throw Exit{kExitFailed, ""};  // the import has told why
        WriteMeet(*meet, options->out);
    });
}

}  // namespace

// The subcommands are added in this order: import-entries, export-club, ring-save, then
// ring-import.
void AddExchangeCommands(CLI::App& app) {
    AddImportEntries(app);
    AddFileExport(app, "export-club", "Skriver VHX-resultatfilen (første løp, med kontrollsum)", "Resultatfil (.agr)",
                  [](MeetState& meet, const std::string& path) { return ExportClubResults(meet, path); });
    AddFileExport(app, "ring-save", "Skriver ringresultatfilen for den andre ringen", "Ringresultatfil (.agr)",
                  [](MeetState& meet, const std::string& path) { return SaveRingResults(meet, path); });
    AddRingImport(app);
}

}  // namespace kavalto::cli
