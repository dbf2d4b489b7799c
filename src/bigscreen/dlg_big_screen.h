// The big screen window ("Storskjerm"): a window without frame or caption
// on the extra monitor, facing the public. It shows one class of the
// current run (big_screen_paint.h) and takes no input. The main frame owns
// it; the during-the-meet page shows, hides and repaints it, the meet clock
// hands it its text.
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bigscreen/big_screen_paint.h"
#include "platform/platform.h"

namespace kavalto {

struct AppState;

class CDlgBigScreen final : public QWidget {
public:
    // Hidden, at (0, 0), 1024 x 768, until the first Show. `owner` is the
    // main window: the big screen goes to another screen than the owner's.
    explicit CDlgBigScreen(AppState& app, QWidget* owner = nullptr);

    // "Vis på Storskjerm" (combined false), "Vis sammenlagt på Storskjerm"
    // (true). Without a screen besides the main window's: "Ingen ekstra
    // monitor funnet" and false, nothing shown. The first Show places the
    // window on that screen, sized from the preferences (the screen's size
    // when they hold none), and every Show maximizes it where it is.
    bool Show(int32_t classSlot, bool combined);
    // "Avslutt Storskjerm": hidden; the class and the mode are kept.
    void Hide();
    // Painted again soon when it is shown (class change, a repaint of the
    // page that shows the same class, the clock).
    void Repaint();
    // Shown with this class: the page showing the class repaints it too.
    bool ShowsClass(int32_t classSlot) const;

    // The briefing clock: started or stopped (the title line carries it
    // only while it runs), and its text, copied while it runs.
    void SetClockRunning(bool running);
    void CopyClockText(std::string_view cp1252Text);

    // Long results lists are shown a page at a time, the page turning every
    // `BigScreen/PageSeconds` seconds of the settings (10 when not set, 0:
    // never, only the first page). TurnPage is what the timer does.
    void TurnPage();
    int32_t ResultPages() const { return pages_; }
    int32_t PageSeconds() const { return pageSeconds_; }

    const BigScreenState& state() const { return state_; }
    bool positioned() const { return positioned_; }

    // The frame composed at a size into frame(); false, nothing painted,
    // for a size of zero (or when its memory cannot be had). `drawn`
    // receives the texts drawn.
    bool ComposeFrame(int32_t width, int32_t height, std::vector<DrawnText>* drawn = nullptr);
    const Surface& frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Notifier& Messages() const;
    ScreenRect MainWindowRect(const MonitorInfo& monitors) const;
    void PlaceOn(const ScreenRect& screen);

    void ReadPageSeconds();

    AppState& app_;
    QTimer pageTimer_;
    int32_t pageSeconds_ = 10;
    int32_t pages_ = 1;          // of the last frame composed
    BigScreenState state_;
    BigScreenCache cache_;
    Surface frame_;
    bool positioned_ = false;
};

}  // namespace kavalto
