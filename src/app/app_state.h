// What the application object owns from start to exit: the meet, the
// preferences, the folders and the lifecycle flags.
#pragma once

#include <memory>
#include <string>

#include "app/links.h"
#include "app/preferences.h"
#include "meet/meet_state.h"
#include "pages/page_links.h"
#include "printing/print_request.h"

class QLockFile;

namespace kavalto {

class Platform;

struct AppState {
    MeetState meet;
    // What the last print button asked for; the print list page shows it.
    PrintRequest printRequest;
    // What one page hands another (the chooser, the lists, the start list editor).
    PageLinks pageLinks;
    Preferences prefs;
    Links links;
    std::string programFolder;  // holds the user guide
    std::string dataFolder;     // holds "Current.agi"
    // Held from start to exit: one program per data folder.
    std::shared_ptr<QLockFile> dataFolderLock;
    int screenWidth = 0;        // the primary screen at start
    int screenHeight = 0;
    bool windowReady = false;   // the view ignores paint and input until set
    bool closing = false;       // set when the main window begins to close
    // A long batch (the mails of page 8) runs inside a page's event: the
    // window does not close until it has ended.
    bool batchRunning = false;
    // Set once the autosave has been read into the meet (or found missing).
    // Until then the meet in memory is not the operator's, and closing must
    // not write it over "Current.agi".
    bool meetRestored = false;
    Platform* platform = nullptr;
};

}  // namespace kavalto
