/*
 * Asks for a meet file path starting in the output folder and writes the meet there. A cancel and
 * a failed write both return empty.
 */
#include "app/save_meet_elsewhere.h"

#include "app/app_state.h"
#include "meet/meet_file.h"
#include "platform/platform.h"

namespace kavalto {

std::string SaveMeetElsewhere(AppState& app) {
    const std::string path = app.platform->ChooseFileToSave(FileKind::kMeet, app.prefs.outputPath);
    if (path.empty() || !SaveMeetFile(app.meet, path)) return {};
    return path;
}

}  // namespace kavalto
