// The main window: no menu, the view as its only content, the remembered
// placement, and the close that commits the page and autosaves the meet.
#pragma once

#include <QMainWindow>
#include <string>

#include <memory>

namespace kavalto {

struct AppState;
class CKavaltoView;
class LiveResultsProcess;

class CMainFrame final : public QMainWindow {
public:
    explicit CMainFrame(AppState& app);
    ~CMainFrame() override;

    CKavaltoView* view() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // False when the operator chose to keep the window open because the
    // meet could not be saved.
    bool AutosaveBeforeClosing();
    // The autosave failed: true when the operator chose to close (after
    // saving the meet elsewhere, or without saving).
    bool AskToCloseUnsaved(const std::string& notSaved);

    AppState& app_;
    CKavaltoView* view_ = nullptr;
    // The live results server the meet-day page starts; it stops with the window.
    std::unique_ptr<LiveResultsProcess> live_;
};

// Shows the frame at its remembered placement (maximized when it was),
// lets it take dropped files and marks the program ready.
void ShowMainWindow(AppState& app, CMainFrame& frame);

}  // namespace kavalto
