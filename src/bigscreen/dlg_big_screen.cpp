#include "bigscreen/dlg_big_screen.h"
#include "bigscreen/live_qr_corner.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <optional>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "app/program_info.h"
#include "app/text_tables.h"
#include "bigscreen/monitor_choice.h"
#include "ui/surface_image.h"

namespace kavalto {
namespace {

constexpr TextId kTextNoExtraMonitor = 574;  // "Ingen ekstra monitor funnet"

constexpr int32_t kUsualPageSeconds = 10;
constexpr int32_t kLongestPageSeconds = 3600;

ScreenRect ToScreenRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

CDlgBigScreen::CDlgBigScreen(AppState& app, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), app_(app) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    // Every pixel is painted from the composed frame; nothing to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The program ends with its main window, whatever the big screen shows.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1024, 768);
    connect(&pageTimer_, &QTimer::timeout, this, [this] { TurnPage(); });
}

void CDlgBigScreen::ReadPageSeconds() {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    const QVariant value = settings.value("BigScreen/PageSeconds");
    bool ok = false;
    const int seconds = value.toString().trimmed().toInt(&ok);
    // A value that is no number of seconds keeps the usual turn.
    pageSeconds_ = value.isValid() && ok && seconds >= 0 && seconds <= kLongestPageSeconds ? seconds
                                                                                           : kUsualPageSeconds;
    if (pageSeconds_ > 0) {
        pageTimer_.start(pageSeconds_ * 1000);
    } else {
        pageTimer_.stop();
    }
}

void CDlgBigScreen::TurnPage() {
    if (pages_ <= 1) return;
    state_.resultsPage = (state_.resultsPage + 1) % pages_;
    Repaint();
}

Notifier& CDlgBigScreen::Messages() const {
    if (app_.platform != nullptr) return *app_.platform;
    return *app_.meet.notifier;
}

ScreenRect CDlgBigScreen::MainWindowRect(const MonitorInfo& monitors) const {
    if (parentWidget() == nullptr) return monitors.primary();
    return ToScreenRect(parentWidget()->window()->frameGeometry());
}

void CDlgBigScreen::PlaceOn(const ScreenRect& screen) {
    // The whole extra monitor, whatever size was kept at the last exit (the
    // kept size is a record of the window, not a placement of it), so the
    // public sees a full screen also where no window manager maximizes it.
    const int32_t width = screen.width;
    const int32_t height = screen.height;
    // Where each monitor is a desktop of its own (every one starting at 0, 0)
    // the screen, not the position, says where the window opens.
    const QRect rect(screen.left, screen.top, screen.width, screen.height);
    for (QScreen* target : QGuiApplication::screens()) {
        if (target->geometry() == rect) {
            setScreen(target);
            break;
        }
    }
    setGeometry(screen.left, screen.top, width, height);
}

bool CDlgBigScreen::Show(int32_t classSlot, bool combined) {
    std::optional<ScreenRect> screen;
    if (app_.platform != nullptr) {
        const MonitorInfo monitors = app_.platform->Monitors();
        screen = ExtraMonitor(monitors, MainWindowRect(monitors));
    }
    if (!screen) {
        Messages().Warn(Cp1252ToUtf8(LookupListText(app_.meet, kTextNoExtraMonitor)));
        return false;
    }
    ChooseShownClass(state_, app_.meet, classSlot, combined);
    // Every class (and every Show) begins with its first page.
    state_.resultsPage = 0;
    ReadPageSeconds();
    if (!positioned_) PlaceOn(*screen);
    showMaximized();
    positioned_ = true;
    update();
    return true;
}

void CDlgBigScreen::Hide() {
    pageTimer_.stop();
    hide();
}

void CDlgBigScreen::Repaint() {
    if (isVisible()) update();
}

bool CDlgBigScreen::ShowsClass(int32_t classSlot) const { return isVisible() && state_.shownClass == classSlot; }

void CDlgBigScreen::SetClockRunning(bool running) {
    if (state_.clockRunning == running) return;
    state_.clockRunning = running;
    Repaint();
}

void CDlgBigScreen::CopyClockText(std::string_view cp1252Text) {
    kavalto::CopyClockText(state_, cp1252Text);
    Repaint();
}

bool CDlgBigScreen::ComposeFrame(int32_t width, int32_t height, std::vector<DrawnText>* drawn) {
    if (width <= 0 || height <= 0) return false;
    if (frame_.empty() || frame_.width != width || frame_.height != height) {
        if (!Create(frame_, width, height)) {
            ReportOutOfMemory(Messages());
            return false;
        }
    }
    pages_ = PaintBigScreen(frame_, app_.meet, state_, cache_, Messages(), drawn);
    DrawLiveQrCorner(frame_, BigScreenQrAddress());
    return true;
}

void CDlgBigScreen::paintEvent(QPaintEvent* event) {
    if (!ComposeFrame(width(), height())) return;
    const QRect r = event->rect();
    QPainter painter(this);
    painter.drawImage(r.topLeft(), SurfaceImage(frame_, Rect{r.x(), r.y(), r.width(), r.height()}));
}

void CDlgBigScreen::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    if (size.width() > 0 && size.height() > 0) {
        app_.prefs.bigScreenWidth = size.width();
        app_.prefs.bigScreenHeight = size.height();
    }
    update();
}

}  // namespace kavalto
