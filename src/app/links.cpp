/*
 * Reads the hand-set links from the settings and opens the club site or the user guide through the
 * platform. A guide setting containing "://" is opened as an address. An empty one falls back to
 * the guide found by FindUserGuide, and a file that is not there is reported instead of opened.
 */
#include "app/links.h"

#include <QSettings>
#include <filesystem>

#include "app/app_state.h"
#include "app/program_info.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace kavalto {

void ReadLinks(Links& links) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.beginGroup("Links");
    // Blank or whitespace-only settings leave the defaults already in links.
    const QString web = settings.value("WebAddress").toString().trimmed();
    if (!web.isEmpty()) links.webAddress = ToUtf8(web);
    const QString guide = settings.value("UserGuide").toString().trimmed();
    if (!guide.isEmpty()) links.userGuide = ToUtf8(guide);
    settings.endGroup();
}

std::string FindUserGuide(const std::string& programFolder) {
    const std::filesystem::path folder(programFolder);
    const std::filesystem::path beside = folder / kUserGuideName;
    // An installed program lies in <prefix>/bin, its data in <prefix>/share/kavalto.
    const std::filesystem::path installed = (folder / ".." / "share" / "kavalto" / kUserGuideName).lexically_normal();
    std::error_code error;
    // The error_code overloads make an unreadable path count as absent instead of throwing. The
    // installed copy wins only when the one beside the program is missing.
    if (!std::filesystem::is_regular_file(beside, error) && std::filesystem::is_regular_file(installed, error)) {
        return installed.string();
    }
    return beside.string();
}

void OpenClubWebSite(AppState& app) {
    if (!app.links.webAddress.empty()) app.platform->OpenAddress(app.links.webAddress);
}

void OpenUserGuide(AppState& app) {
    std::string guide = app.links.userGuide;
    // Any setting with a scheme goes to the platform unchecked.
    if (guide.find("://") != std::string::npos) {
        app.platform->OpenAddress(guide);
        return;
    }
    if (guide.empty()) guide = FindUserGuide(app.programFolder);
    std::error_code error;
    if (!std::filesystem::is_regular_file(guide, error)) {
        app.platform->Warn("Finner ikke brukerveiledningen (" + guide + ").");
        return;
    }
    app.platform->OpenFile(guide);
}

}  // namespace kavalto
