#include "app/main_frame.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "app/app_state.h"
#include "app/live_results_process.h"
#include "app/program_info.h"
#include "app/save_meet_elsewhere.h"
#include "app/window_placement.h"
#include "meet/file_error_text.h"
#include "meet/meet_file.h"
#include "platform/platform.h"
#include "ui/kavalto_view.h"
#include "ui/window_banner.h"

namespace kavalto {

CMainFrame::CMainFrame(AppState& app) : app_(app) {
    setWindowTitle(kProgramTitle);
    const WindowPlacement& window = app_.prefs.window;
    ApplyMinimumSize(*this, app_.screenWidth, app_.screenHeight);
    setGeometry(window.left, window.top, window.width, window.height);
    view_ = new CKavaltoView(app_, this);
    setCentralWidget(view_);
    // BIG SCREEN: the big-screen window is created here, 1024 x 768 at 0, 0,
    // hidden.
    live_ = std::make_unique<LiveResultsProcess>(app_);
    SetProgramLiveResults(live_.get());
}

CMainFrame::~CMainFrame() {
    SetProgramLiveResults(nullptr);
    live_.reset();
}

bool CMainFrame::AutosaveBeforeClosing() {
    // Before the autosave was read the meet in memory is not the operator's;
    // writing it would replace the saved meet with an empty one.
    if (!app_.meetRestored) return true;
    if (app_.platform->CtrlHeld()) return true;
    const std::string path = AutosavePath(app_.dataFolder);
    const WriteOutcome outcome = SaveAutosave(app_.meet, app_.dataFolder);
    if (ReportBackgroundSave(view_->ui(), path, outcome)) return true;
    return AskToCloseUnsaved(NotSavedMessage(path, outcome.error));
}

// One question; Enter (and Esc) keep the window open, so a key meant for
// the meet never throws the meet away.
bool CMainFrame::AskToCloseUnsaved(const std::string& notSaved) {
    enum { kSaveElsewhere, kCloseAnyway, kStay };
    const std::vector<std::string> answers = {"Lagre et annet sted og avslutt", "Avslutt uten å lagre", "Nei"};
    const int answer = app_.platform->Choose(
        notSaved + "\n\nDe siste endringene i stevnet er ikke lagret. Vil du avslutte likevel?", answers, kStay);
    if (answer == kCloseAnyway) return true;
    if (answer == kSaveElsewhere) return !SaveMeetElsewhere(app_).empty();
    return false;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The page in the middle of a batch still uses what closing would free.
    if (app_.batchRunning) {
        event->ignore();
        return;
    }
    app_.closing = true;
    view_->CommitCurrentPage();
    if (!AutosaveBeforeClosing()) {
        app_.closing = false;
        view_->ResumeAfterCancelledClose();
        event->ignore();
        return;
    }
    RecordPlacement(app_.prefs.window, *this);
    live_->Stop();
    event->accept();
}

// Dropped files are taken and read into nothing: a meet is opened from the
// meet page only.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) { event->acceptProposedAction(); }

void ShowMainWindow(AppState& app, CMainFrame& frame) {
    // Maximized before it is shown, so it opens maximized without first
    // flashing at its normal size; the normal placement is kept for later.
    if (app.prefs.window.maximized != 0) frame.setWindowState(frame.windowState() | Qt::WindowMaximized);
    frame.show();
    frame.setAcceptDrops(true);
    app.windowReady = true;
    frame.setWindowTitle(kProgramTitle);
    frame.view()->update();
}

}  // namespace kavalto
