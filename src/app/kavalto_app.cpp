/*
 * Start-up and shut-down of the application. The constructor sets Qt's organisation, application
 * and desktop names and the Norwegian Qt texts. InitInstance runs StartApp, builds the main
 * window, shows it and hooks termination signals. ExitInstance unhooks the signals, frees the
 * window and then lets ExitApp release the meet and write the preferences.
 */
#include "app/kavalto_app.h"

#include "app/main_frame.h"
#include "app/program_info.h"
#include "app/startup.h"
#include "app/termination_signals.h"
#include "platform/qt_norwegian.h"

namespace kavalto {

CKavaltoApp::CKavaltoApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(kSettingsOrganisation);
    setApplicationName(kSettingsApplication);
    setDesktopFileName("kavalto");
    InstallNorwegianQtTexts(*this);
}

CKavaltoApp::~CKavaltoApp() = default;

bool CKavaltoApp::InitInstance() {
    if (!StartApp(state_, platform_, arguments())) return false;
    frame_ = std::make_unique<CMainFrame>(state_);
    // The platform's dialogs get the main window as their parent once it exists.
    platform_.SetParentWindow(frame_.get());
    ShowMainWindow(state_, *frame_);
    CloseOnTerminationSignals(*frame_);
    return true;
}

void CKavaltoApp::ExitInstance() {
    StopClosingOnTerminationSignals();
    // The window goes first; its destructor clears and stops the live results server before
    // ExitApp frees the meet.
    frame_.reset();
    ExitApp(state_);
}

}  // namespace kavalto
