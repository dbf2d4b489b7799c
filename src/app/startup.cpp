#include "app/startup.h"

#include <QLockFile>
#include <QSettings>
#include <filesystem>

#include "app/program_info.h"
#include "app/window_placement.h"
#include "meet/data_folder.h"
#include "meet/file_error_text.h"
#include "meet/safe_write.h"
#include "platform/platform.h"
#include "platform/qt_text.h"
#include "ui/interface_font.h"

namespace kavalto {
namespace {

constexpr const char* kDataFolderName = "Kavalto";
constexpr const char* kLockName = "Kavalto.lock";
// Where a data folder the operator chose in place of an unusable one is
// remembered.
constexpr const char* kDataFolderSetting = "Folders/DataFolder";

// Program folder first; the documents folder, when the desktop knows it,
// takes over the dialogs' paths and holds the data folder.
void FindFolders(AppState& app, Platform& platform) {
    app.programFolder = platform.ProgramFolder();
    app.prefs.inputPath = app.programFolder;
    app.prefs.outputPath = app.programFolder;
    app.dataFolder = app.programFolder;
    const std::string documents = platform.DocumentsFolder();
    if (documents.empty()) return;
    app.prefs.inputPath = documents;
    app.prefs.outputPath = documents;
    app.dataFolder = (std::filesystem::path(documents) / kDataFolderName).string();
}

std::string RememberedDataFolder() {
    const QSettings settings(kSettingsOrganisation, kSettingsApplication);
    return ToUtf8(settings.value(kDataFolderSetting).toString());
}

void RememberDataFolder(const std::string& folder) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue(kDataFolderSetting, ToQString(folder));
    settings.sync();
}

// A folder that cannot be made or written is told once, with its path and
// the cause; the operator picks another (remembered) or quits.
bool SettleDataFolder(AppState& app, Platform& platform) {
    enum { kChooseAnother, kQuit };
    for (;;) {
        const int error = PrepareDataFolder(app.dataFolder);
        if (error == 0) return true;
        const int answer = platform.Choose(
            FileErrorMessage("Datamappen kan ikke brukes", app.dataFolder, error) +
                ".\n\nKavalto lagrer stevnet der hele tiden. Velg en annen mappe, eller avslutt.",
            {"Velg en annen mappe …", "Avslutt"}, kChooseAnother);
        if (answer != kChooseAnother) return false;
        const std::string chosen = platform.ChooseFolder(app.dataFolder);
        if (chosen.empty()) continue;
        app.dataFolder = chosen;
        RememberDataFolder(chosen);
    }
}

// One program per data folder: a second start on the same folder would
// autosave over the first one's meet. A lock left by a program that
// crashed is stale and taken over.
bool LockDataFolder(AppState& app, Platform& platform) {
    auto lock = std::make_shared<QLockFile>(
        ToQString((std::filesystem::path(app.dataFolder) / kLockName).string()));
    lock->setStaleLockTime(0);  // held as long as the program runs; stale only when its process is gone
    if (lock->tryLock(0)) {
        app.dataFolderLock = std::move(lock);
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, &host, &program)) {
        platform.Warn("Kavalto kjører allerede med denne datamappen (prosess " + std::to_string(pid) + ").");
    } else {
        platform.Warn(FileErrorMessage("Datamappen kan ikke låses", app.dataFolder, EACCES));
    }
    return false;
}

}  // namespace

bool StartsWithDefaults(const QStringList& arguments) {
    return arguments.size() == 2 && arguments.at(1) == QStringLiteral("-r");
}

bool StartApp(AppState& app, Platform& platform, const QStringList& arguments) {
    app.platform = &platform;
    app.meet.notifier = &platform;
    app.prefs = Preferences{};
    app.links = Links{};
    app.windowReady = false;
    app.closing = false;
    app.meetRestored = false;

    FindFolders(app, platform);
    const bool defaults = StartsWithDefaults(arguments);
    if (!defaults) {
        const std::string remembered = RememberedDataFolder();
        if (!remembered.empty()) app.dataFolder = remembered;
    }
    if (!SettleDataFolder(app, platform) || !LockDataFolder(app, platform)) return false;
    // Under the lock no other writer is at work in the folder: what an
    // interrupted save left there can go.
    RemoveLeftoverTemporaryFiles(app.dataFolder);

    const MonitorInfo monitors = platform.Monitors();
    app.screenWidth = monitors.primary().width;
    app.screenHeight = monitors.primary().height;

    // The colour set is made with the view's skin; the interface face "Ariel"
    // is mapped to the fonts this system has before any text is measured.
    RegisterInterfaceFont();

    SetInitialMeet(app.meet);

    if (!defaults) {
        ReadPreferences(app.prefs);
        ReadLinks(app.links);
    }

    ResetMeet(app.meet);

    FitPlacementToScreen(app.prefs.window, monitors);
    return true;
}

void ExitApp(AppState& app) {
    app.dataFolderLock.reset();
    FreeArrays(app.meet);
    app.meet.banner.reset();
    app.prefs.firstTimeRunning = 0;
    WritePreferences(app.prefs);
}

}  // namespace kavalto
