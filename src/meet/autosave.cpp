#include <cerrno>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "meet/journal.h"
#include "meet/kept_file_names.h"
#include "meet/meet_file.h"
#include "meet/reported_write.h"

namespace kavalto {
namespace {

constexpr const char* kBackupSuffix = ".bak";

// Holds the loader's own warnings back, so the operator gets one message
// that says both why the autosave could not be read and what was done.
class HeldWarnings final : public Notifier {
public:
    explicit HeldWarnings(Notifier& operatorNotifier) : operator_(operatorNotifier) {}
    void Warn(const std::string& text) override {
        if (first.empty()) first = text;
    }
    bool Ask(const std::string& question) override { return operator_.Ask(question); }
    std::string first;

private:
    Notifier& operator_;
};

// The cause of a load failure the loader tells nothing of.
std::string SilentFailureText(LoadFailure failure) {
    switch (failure) {
    case LoadFailure::kWrongMagic:
        return "Det er ikke en stevnefil.";
    case LoadFailure::kCannotOpen:
        return "Filen kan ikke åpnes.";
    default:
        return "Filen er skadet.";
    }
}

// What makes a file unfit to be read as a meet before a byte is read: a
// FIFO would block the reader for good, a device never ends, and a file
// larger than any meet would hold the window while it is read. Empty when
// it may be read.
std::string UnfitForReading(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return {};
    if (S_ISDIR(info.st_mode)) return "Det er en mappe, ikke en fil.";
    if (!S_ISREG(info.st_mode)) return "Det er ikke en vanlig fil.";
    if (info.st_size > kLargestMeetFile) {
        return "Filen er på " + std::to_string(info.st_size / (1024 * 1024)) +
               " MB, større enn noe stevne kan være.";
    }
    return {};
}

bool TryLoad(MeetState& meet, const std::string& path, std::string& reason) {
    reason = UnfitForReading(path);
    if (!reason.empty()) return false;
    Notifier* operatorNotifier = meet.notifier;
    HeldWarnings held(*operatorNotifier);
    meet.notifier = &held;
    const LoadResult result = LoadMeetFile(meet, path);
    meet.notifier = operatorNotifier;
    if (!result) reason = held.first.empty() ? SilentFailureText(result.failure) : held.first;
    return result.ok;
}

std::string KeepReplacedMeetFile(MeetState& meet, const std::string& dataFolder) {
    if (meet.equipageCount() == 0 && meet.teamCount() == 0) return {};
    const std::filesystem::path folder(dataFolder);
    const std::string written = (folder / "Forrige-skrives.agi.tmp").string();
    if (!SaveMeetFile(meet, written)) return {};
    std::string kept;
    if (!MoveToFreeName(written, (folder / ("Forrige-" + KeptFileTimestamp())).string(), ".agi", kept)) {
        unlink(written.c_str());
        return {};
    }
    return kept;
}

}  // namespace

std::string KeepReplacedMeet(MeetState& meet, const std::string& dataFolder) {
    const std::string kept = KeepReplacedMeetFile(meet, dataFolder);
    // The journal goes with the meet it records (beside it under the same
    // name), so the next meet starts a journal of its own.
    SetJournalAside(dataFolder, kept);
    return kept;
}

std::string AutosavePath(const std::string& dataFolder) {
    return (std::filesystem::path(dataFolder) / kAutosaveName).string();
}

WriteOutcome SaveAutosave(const MeetState& meet, const std::string& dataFolder) {
    const std::vector<uint8_t> bytes = SerializeMeet(meet);
    return SaveAutosaveBytes(dataFolder, bytes);
}

WriteOutcome SaveAutosaveBytes(const std::string& dataFolder, std::span<const uint8_t> bytes) {
    const std::string path = AutosavePath(dataFolder);
    return WriteFileSafely(path, bytes, path + kBackupSuffix);
}

AutosaveStart LoadAutosaveAtStart(MeetState& meet, const std::string& dataFolder, std::string* setAsidePath) {
    const std::string path = AutosavePath(dataFolder);
    if (!PathExists(path)) {
        ResetMeet(meet);
        return AutosaveStart::kMissing;
    }
    std::string reason;
    if (TryLoad(meet, path, reason)) return AutosaveStart::kLoaded;

    const std::string stem = (std::filesystem::path(dataFolder) / ("Current-ulesbar-" + KeptFileTimestamp())).string();
    std::string aside;
    if (!MoveToFreeName(path, stem, ".agi", aside)) {
        ResetMeet(meet);
        meet.notifier->Warn("Det autolagrede stevnet (" + std::string(kAutosaveName) + ") kan ikke leses. " + reason +
                            " Filen kan heller ikke flyttes til side, så neste autolagring vil skrive over den. "
                            "Ta en kopi av filen før du fortsetter.");
        return AutosaveStart::kUnreadable;
    }
    if (setAsidePath != nullptr) *setAsidePath = aside;
    const std::string asideName = std::filesystem::path(aside).filename().string();
    const std::string told = "Det autolagrede stevnet (" + std::string(kAutosaveName) + ") kan ikke leses. " + reason +
                             " Filen er tatt vare på som " + asideName + ".";

    std::string backupReason;
    const std::string backup = path + kBackupSuffix;
    if (PathExists(backup) && TryLoad(meet, backup, backupReason)) {
        meet.notifier->Warn(told + " Forrige autolagring (" + std::string(kAutosaveName) + kBackupSuffix +
                            ") er lest inn i stedet; den siste endringen kan mangle.");
        return AutosaveStart::kRestoredBackup;
    }
    ResetMeet(meet);
    meet.notifier->Warn(told + " Et tomt stevne er startet.");
    return AutosaveStart::kSetAside;
}

}  // namespace kavalto
