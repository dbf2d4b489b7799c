/*
 * Shared helpers for the command-line commands. Failures are thrown as Exit values, which carry a
 * status and a UTF-8 message. A command typically guards its output first with GuardOutput, then
 * reads through ReadMeet, which starts a fresh meet with the standard-error notifier, and writes
 * through WriteMeet. PrintRow produces the tab-separated table output.
 */
#include "cli/cli_common.h"

#include <sys/stat.h>

#include <cstdio>
#include <iostream>

#include "app/cp1252.h"
#include "meet/meet_file.h"

namespace kavalto::cli {

void StderrNotifier::Warn(const std::string& text) { std::cerr << text << '\n'; }

// The question is not read, so every Ask returns true.
bool StderrNotifier::Ask(const std::string&) { return true; }

namespace {
// A function-local static, so every meet started here shares one notifier that lives until the
// program ends.
StderrNotifier& TheNotifier() {
    static StderrNotifier notifier;
    return notifier;
}
}  // namespace

void AddMeetOptions(CLI::App& command, MeetOptions& options, const std::string& name) {
    command.add_option(name, options.path, "Stevnefil (.ags/.agi)")->required();
    // CLI11 rejects any --run outside 0 and 1 before a callback runs.
    command.add_option("--run", options.run, "Løp: 0 første løp, 1 andre løp (finalen)")
        ->check(CLI::Range(0, 1));
}

void StartFreshMeet(MeetState& meet) {
    // The notifier is set before SetInitialMeet, so it is already in place while the meet is set
    // up.
    meet.notifier = &TheNotifier();
    SetInitialMeet(meet);
}

int32_t ReadMeet(MeetState& meet, const MeetOptions& options) {
    StartFreshMeet(meet);
    const LoadResult result = LoadMeetFile(meet, options.path);
    if (!result) {
        switch (result.failure) {
            case LoadFailure::kCannotOpen: throw Exit{kExitFailed, "Kan ikke åpne filen " + options.path};
            case LoadFailure::kWrongMagic: throw Exit{kExitFailed, "Filen er ikke en stevnefil: " + options.path};
            // Other load failures get an empty message, because the loader has already written its
            // own.
            default: throw Exit{kExitFailed, ""};  // the loader has told why
        }
    }
    // --run is applied after loading, so it overrides the run stored in the file. Without it, the
    // file's run stands, which RequireValidRun can check.
    if (options.run) {
        meet.info.currentRun = *options.run;
    }
    return result.version;
}

void RequireValidRun(const MeetState& meet) {
    if (meet.info.currentRun != 0 && meet.info.currentRun != 1) {
        throw Exit{kExitFailed, "Ugyldig løp i stevnefilen: " + std::to_string(meet.info.currentRun)};
    }
}

void GuardOutput(const std::string& out, std::initializer_list<std::string_view> inputs) {
    struct stat target {};
    // stat follows links, so a link whose target exists is judged by that target.
    if (stat(out.c_str(), &target) != 0) return;  // a new file, or a link to nothing
    if (!S_ISREG(target.st_mode)) {
        throw Exit{kExitFailed, "Utfilen finnes og er ikke en vanlig fil: " + out + ". Ingenting er skrevet."};
    }
    for (const std::string_view input : inputs) {
        // Empty inputs are skipped, for instance import-entries without --update.
        if (input.empty()) continue;
        const std::string path(input);
        struct stat in {};
        // Equal device and inode numbers catch the same file reached through another path, a hard
        // link or a symbolic link.
        if (stat(path.c_str(), &in) == 0 && in.st_dev == target.st_dev && in.st_ino == target.st_ino) {
            throw Exit{kExitFailed, "Utfilen er den samme filen som innfilen " + path + ": " + out +
                                        ". Ingenting er skrevet."};
        }
    }
}

void WriteMeet(MeetState& meet, const std::string& path) {
    if (!SaveMeetFile(meet, path)) throw Exit{kExitFailed, ""};  // the writer has told why
}

std::string TextOf(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

// Example: {"a", "b"} becomes "a\tb\n". The fields are joined as they are, and the line is written
// to stdout in one fwrite.
void PrintRow(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) line += '\t';
        line += fields[i];
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

}  // namespace kavalto::cli
