#include "ui/kavalto_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QTime>
#include <QTimerEvent>
#include <QWheelEvent>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "app/links.h"
#include "app/program_info.h"
#include "app/save_meet_elsewhere.h"
#include "meet/meet_file.h"
#include "bigscreen/dlg_big_screen.h"
#include "pages/pages.h"
#include "ui/button_drawing.h"
#include "ui/button_geometry.h"
#include "ui/my_edit_box.h"
#include "ui/navigation_buttons.h"
#include "ui/popup_menu.h"
#include "ui/surface_image.h"
#include "ui/widget_set.h"
#include "ui/window_banner.h"
#include "ui/window_composition.h"

namespace kavalto {
namespace {

constexpr int32_t kRepeatIntervalMs = 10;
constexpr int32_t kClockIntervalMs = 1000;
constexpr int32_t kWheelNotch = 120;

struct KeyEvent {
    char letter;
    PageEventType type;
};

// Result keys: refusal, fault, disqualified, not present.
constexpr KeyEvent kResultKeys[] = {
    {'V', kEventRefusal}, {'F', kEventFault}, {'D', kEventDisqualify}, {'I', kEventNotPresent}};

PageKey KeyOf(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_Z) return modifiers.testFlag(Qt::ShiftModifier) ? PageKey::kRedo : PageKey::kUndo;
        if (key == Qt::Key_Y) return PageKey::kRedo;
    }
    switch (key) {
    case Qt::Key_Up:
        return PageKey::kUp;
    case Qt::Key_Down:
        return PageKey::kDown;
    case Qt::Key_PageUp:
        return PageKey::kPageUp;
    case Qt::Key_PageDown:
        return PageKey::kPageDown;
    case Qt::Key_Home:
        return PageKey::kHome;
    case Qt::Key_End:
        return PageKey::kEnd;
    case Qt::Key_Delete:
        return PageKey::kDelete;
    case Qt::Key_Escape:
        return PageKey::kEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PageKey::kEnter;
    default:
        return PageKey::kOther;
    }
}

// Long enough to be read after a look away from the screen.
constexpr int kNoticeMilliseconds = 12000;

WallTime Now() {
    const QTime now = QTime::currentTime();
    return WallTime{now.hour(), now.minute(), now.second(), now.msec()};
}

}  // namespace

CKavaltoView::CKavaltoView(AppState& app, QWidget* parent)
    : QWidget(parent), app_(app), pages_(ProgramPages()), context_{app, ui_, bar_, panel_, widgets_, *this} {
    // Every paint covers every pixel: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    InitSkin(ui_.skin, *app.meet.notifier);
    ui_.meet = &app.meet;
    ui_.page = kPageMeet;
    ui_.hooks.present = [this](const Rect& r) { PresentRect(r); };
    ui_.hooks.repaint = [this] {
        fullPaintPending_ = true;
        update();
    };
    ui_.hooks.send = [this](const PageEvent& event) { Dispatch(event); };
    ui_.hooks.buttonRect = [this](int32_t id) {
        const int32_t index = FindButton(bar_, id);
        return index < 0 ? Rect{} : ButtonRect(bar_, ui_, index);
    };
    widgets_.host = AsEditHost(this);
    ui_.hooks.layoutItemRight = [this](int32_t id) { return LayoutItemRight(widgets_, ui_, id); };
    ui_.hooks.noticeShown = [this] { noticeTimer_.start(kNoticeMilliseconds, this); };
    LoadNavigationButtons(bar_);
    bigScreen_ = new CDlgBigScreen(app, this);
}

QImage CKavaltoView::screenImage() const { return SurfaceImage(ui_.screen); }

// A widget that redraws itself under the banner must not wipe it out: the
// banner is drawn again over it before the rectangle reaches the window.
void CKavaltoView::PresentRect(const Rect& r) {
    const Rect band = BannerRect(ui_);
    const bool overlaps = band.width > 0 && r.x < band.x + band.width && band.x < r.x + r.width &&
                          r.y < band.y + band.height && band.y < r.y + r.height;
    if (overlaps) DrawWindowBanner(ui_);
    update(QRect(r.x, r.y, r.width, r.height));
}

// ---------------------------------------------------------------- the banner

void CKavaltoView::DrawBanner() {
    DrawWindowBanner(ui_);
    const WindowBanner& banner = ui_.banner;
    if (banner.notice.empty() || banner.noticeSerial == noticeTimed_) return;
    noticeTimed_ = banner.noticeSerial;
    const uint32_t serial = banner.noticeSerial;
    QTimer::singleShot(kBannerNoticeMs, this, [this, serial] { ClearBannerNotice(ui_, serial); });
}

bool CKavaltoView::PressBanner(QPoint p) {
    const auto inside = [&p](const Rect& r) {
        return r.width > 0 && p.x() >= r.x && p.x() < r.x + r.width && p.y() >= r.y && p.y() < r.y + r.height;
    };
    // A notice takes no press: what lies under it stays usable.
    if (ui_.banner.warnings.empty() || !inside(BannerRect(ui_))) return false;
    if (inside(BannerButtonRect(ui_))) {
        const std::string saved = SaveMeetElsewhere(app_);
        if (!saved.empty()) ShowBannerNotice(ui_, "Lagret: " + saved);
    }
    return true;
}

bool CKavaltoView::HoverBanner(QPoint p) {
    const Rect band = BannerRect(ui_);
    if (ui_.banner.warnings.empty() || band.width <= 0 || p.x() < band.x || p.x() >= band.x + band.width || p.y() < band.y ||
        p.y() >= band.y + band.height) {
        return false;
    }
    const Rect button = BannerButtonRect(ui_);
    const bool onButton = button.width > 0 && p.x() >= button.x && p.x() < button.x + button.width &&
                          p.y() >= button.y && p.y() < button.y + button.height;
    TrackHover(bar_, ui_, -1, -1);
    TakeCursor(onButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return true;
}

void CKavaltoView::SetPageFunctions(int32_t page, const PageFunctions& functions) {
    if (IsPage(page)) pages_[static_cast<size_t>(page - 1)] = functions;
}

bool CKavaltoView::Ready() const { return app_.windowReady && !firstPaint_; }

bool CKavaltoView::InLogoArea(QPoint point, int logoHeight) {
    return point.x() > 10 && point.x() < 140 && point.y() > 35 && point.y() < 35 + logoHeight;
}

// ---------------------------------------------------------------- layout items
// Where the view meets the page's layout items (text fields, drop-downs,
// list boxes).

bool CKavaltoView::DropDownIsOpen() const { return DropDownOpen(widgets_); }

int32_t CKavaltoView::FieldBeingEdited() const { return EditingField(widgets_); }

bool CKavaltoView::HoverLayoutItems(QPoint p) {
    const WidgetCursor c = HoverWidgets(widgets_, ui_, p.x(), p.y(), bar_.popup.open);
    if (c == WidgetCursor::NotClaimed) return false;
    TakeCursor(c == WidgetCursor::IBeam  ? Qt::IBeamCursor
               : c == WidgetCursor::Hand ? Qt::PointingHandCursor
                                         : Qt::ArrowCursor);
    return true;
}

bool CKavaltoView::PressLayoutItems(QPoint p) { return PressWidgets(widgets_, ui_, p.x(), p.y(), bar_.popup.open); }

void CKavaltoView::DoubleClickLayoutItems(QPoint p) { DoubleClickWidgets(widgets_, ui_, p.x(), p.y()); }

void CKavaltoView::DrawLayoutItems() { DrawWidgets(widgets_, ui_); }

// The open drop-down is drawn last, on top of the other items.
void CKavaltoView::RedrawOpenDropDown() { DrawWidgets(widgets_, ui_); }

void CKavaltoView::EndEditsForNewSize() { EndAllEdits(widgets_, ui_); }

void CKavaltoView::PlaceLayoutItems() { RelayoutWidgets(widgets_, ui_); }

// ---------------------------------------------------------------- pages

void CKavaltoView::ActivatePage(int32_t page, bool on) {
    const PageFunctions& functions = pages_[static_cast<size_t>(page - 1)];
    if (functions.activate != nullptr) functions.activate(context_, functions.state.get(), on);
    pageActive_ = on;
}

void CKavaltoView::LeavePage(int32_t page) {
    if (!IsPage(page) || !pageActive_) return;
    // What is being typed reaches its field, and the page hears of it
    // (event 18), before the page is left; the next page's layout replaces
    // the records.
    EndAllEdits(widgets_, ui_);
    DeliverPendingEvents(ui_);
    ActivatePage(page, false);
}

void CKavaltoView::SetPage(int32_t page) {
    if (app_.closing || !IsPage(page)) return;
    previousPage_ = ui_.page;
    ui_.painting = true;
    LeavePage(ui_.page);
    // Whatever the old page's items still had to say is gone with them.
    NewLayoutGeneration(ui_);
    ui_.page = page;
    ui_.clockInPanel = CurrentFlags().meetClock;
    ActivatePage(page, true);
    // The new page at once, not at the next paint message.
    ComposeScreen();
    update();
}

void CKavaltoView::Dispatch(const PageEvent& event) {
    if (event.type == kEventButton) {
        const int32_t target = NavigationPage(event.id);
        if (target != 0) {
            SetPage(target);
            return;
        }
        if (event.id == kUserGuideButtonId) {
            OpenUserGuide(app_);
            return;
        }
    }
    if (!IsPage(ui_.page)) return;
    const PageFunctions& functions = CurrentPage();
    if (functions.handle != nullptr) functions.handle(context_, functions.state.get(), event);
}

void CKavaltoView::CommitCurrentPage() { LeavePage(ui_.page); }

void CKavaltoView::ResumeAfterCancelledClose() {
    if (firstPaint_ || pageActive_) return;
    ActivatePage(ui_.page, true);
    RequestRepaint(ui_);
}

void CKavaltoView::ActivateFirstPage() {
    WidgetWork work(ui_);
    LoadAutosaveAtStart(app_.meet, app_.dataFolder);
    app_.meetRestored = true;
    ui_.painting = true;
    ui_.clockInPanel = CurrentFlags().meetClock;
    ActivatePage(kPageMeet, true);
    ui_.painting = false;
    firstPaint_ = false;
    RequestRepaint(ui_);
}

// ---------------------------------------------------------------- painting

void CKavaltoView::ComposeScreen() {
    ui_.painting = true;
    const bool stale = ui_.backgroundStale || ui_.screen.width != width() || ui_.screen.height != height();
    if (PrepareSurfaces(ui_, bar_, width(), height())) {
        // A new size or a new background: the list starts at its first row.
        // (Edits in progress were ended, and the items placed again, by the
        // resize itself.)
        if (stale && !firstPaint_) ResetListPanel(panel_, ui_);
        DrawPanelHeader(ui_, kVersionText);
        const PageFunctions& functions = CurrentPage();
        if (pageActive_ && functions.paint != nullptr) functions.paint(context_, functions.state.get());
        DrawLayoutItems();
        DrawButtons(bar_, ui_);
        DrawBanner();
        DrawPopup(bar_, ui_);
        if (functions.flags.meetClock && !bar_.popup.open) DrawClock(clock_, ui_);
        if (!functions.flags.ownStatusLine && !bar_.popup.open) DrawNotice(ui_);
    }
    ui_.painting = false;
    fullPaintPending_ = false;
}

void CKavaltoView::paintEvent(QPaintEvent* event) {
    if (!app_.windowReady) return;
    // A widget that redrew itself asks only for its rectangle: the screen
    // surface already holds it.
    if (fullPaintPending_ || ui_.screen.width != width() || ui_.screen.height != height()) ComposeScreen();
    const QRect r = event->rect();
    QPainter painter(this);
    painter.drawImage(r.topLeft(), SurfaceImage(ui_.screen, Rect{r.x(), r.y(), r.width(), r.height()}));
    // Reading the autosave may ask or tell the operator something; a message
    // box must not open inside a paint, so page 1 is activated right after
    // it and the window painted again.
    if (firstPaint_ && !firstActivationQueued_) {
        firstActivationQueued_ = true;
        QMetaObject::invokeMethod(this, [this] { ActivateFirstPage(); }, Qt::QueuedConnection);
    }
}

void CKavaltoView::resizeEvent(QResizeEvent*) {
    fullPaintPending_ = true;
    if (firstPaint_) return;
    WidgetWork work(ui_);
    EndEditsForNewSize();
    ComputeGridMetrics(ui_.grid, width(), height());
    PlaceLayoutItems();
    ResetListPanel(panel_, ui_);
}

// ---------------------------------------------------------------- mouse

void CKavaltoView::TakeCursor(Qt::CursorShape shape) {
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    setCursor(shape);
}

Qt::CursorShape CKavaltoView::PageCursor(int32_t x, int32_t y) {
    if (!CurrentFlags().listPanel) return Qt::ArrowCursor;
    return HoverListPanel(panel_, ui_, scroll_, x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

void CKavaltoView::mouseMoveEvent(QMouseEvent* event) {
    if (!Ready()) return;
    WidgetWork work(ui_);
    const QPoint p = event->position().toPoint();
    overLogo_ = false;
    if (InLogoArea(p, ui_.skin.logo.height)) {
        // An open menu keeps the logo from answering.
        if (!bar_.popup.open) overLogo_ = true;
        TakeCursor(overLogo_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    if (!bar_.popup.open && !DropDownIsOpen() && HoverBanner(p)) return;
    if (HoverLayoutItems(p)) {
        // The item owns the point: a button hovered before is no longer
        // under the mouse, and a press here must not reach it.
        TrackHover(bar_, ui_, -1, -1);
        return;
    }
    if (!DropDownIsOpen() && !scroll_.dragActive && TrackHover(bar_, ui_, p.x(), p.y())) {
        TakeCursor(Qt::PointingHandCursor);
        return;
    }
    TakeCursor(PageCursor(p.x(), p.y()));
}

void CKavaltoView::mousePressEvent(QMouseEvent* event) {
    if (!Ready() || event->button() != Qt::LeftButton) return;
    WidgetWork work(ui_);
    buttonDownArmed_ = true;
    if (overLogo_) {
        OpenClubWebSite(app_);
        return;
    }
    const QPoint p = event->position().toPoint();
    // The banner lies over the page: a press there is the banner's.
    if (!bar_.popup.open && !DropDownIsOpen() && PressBanner(p)) return;
    const PageFlags flags = CurrentFlags();
    // A page whose list is its body lets the list take the press first.
    if (flags.listPanel && flags.listPanelFirst && PressListPanel(panel_, ui_, scroll_, p.x(), p.y())) {
        if (scroll_.heldPanelId != -1) repeatTimer_.start(kRepeatIntervalMs, this);
        return;
    }
    if (PressLayoutItems(p)) return;
    if (!DropDownIsOpen() && !scroll_.dragActive && Press(bar_, ui_, p.x(), p.y())) return;
    if (flags.listPanel && !flags.listPanelFirst) {
        PressListPanel(panel_, ui_, scroll_, p.x(), p.y());
        if (scroll_.heldPanelId != -1) repeatTimer_.start(kRepeatIntervalMs, this);
    }
}

void CKavaltoView::mouseReleaseEvent(QMouseEvent* event) {
    if (!Ready() || event->button() != Qt::LeftButton || !buttonDownArmed_) return;
    WidgetWork work(ui_);
    buttonDownArmed_ = false;
    const QPoint p = event->position().toPoint();
    if (!bar_.popup.open && DropDownIsOpen()) {
        // It stays open: the pick is a press of its own.
        RedrawOpenDropDown();
        return;
    }
    ReleaseAt(bar_, ui_, p.x(), p.y());
    StopRepeat(scroll_);
    if (CurrentFlags().listPanel && !OtherPanelDragged(scroll_, panel_.id)) ReleaseListPanel(panel_, ui_, scroll_, p.x(), p.y());
}

// The double click comes in place of the second press (and is followed by
// a release the view does not act on, as no press armed it).
void CKavaltoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Ready() || event->button() != Qt::LeftButton) return;
    WidgetWork work(ui_);
    const QPoint p = event->position().toPoint();
    if (!DropDownIsOpen() && !scroll_.dragActive && Press(bar_, ui_, p.x(), p.y())) {
        // A button counts it as two more clicks: a push button fires three
        // times in all, a toggle button toggles three times.
        ReleaseAt(bar_, ui_, p.x(), p.y());
        Press(bar_, ui_, p.x(), p.y());
        ReleaseAt(bar_, ui_, p.x(), p.y());
        return;
    }
    DoubleClickLayoutItems(p);
}

// ---------------------------------------------------------------- keys, wheel

void CKavaltoView::keyPressEvent(QKeyEvent* event) {
    // Keys typed into a field's edit box that it leaves alone reach the view
    // too; they belong to the field.
    if (!Ready() || FieldBeingEdited() != -1) {
        QWidget::keyPressEvent(event);
        return;
    }
    WidgetWork work(ui_);
    const PageFunctions& functions = CurrentPage();
    if (functions.key != nullptr) functions.key(context_, functions.state.get(), KeyOf(event->key(), event->modifiers()));
    TypeCharacter(event->text());
}

void CKavaltoView::TypeCharacter(const QString& text) {
    if (text.size() != 1) return;
    const QChar c = text.at(0);
    // Enter, Escape, Backspace, Tab and Delete are keys, not characters.
    if (c.unicode() < 32 || c.unicode() == 127) return;
    const int32_t searchField = CurrentFlags().searchField;
    // A page with a search field takes every letter into it, V, F, D and I
    // too: it records no results.
    if (searchField == 0) {
        for (const KeyEvent& key : kResultKeys) {
            if (c.toUpper() == QLatin1Char(key.letter)) Dispatch(PageEvent{key.type, 0, 0});
        }
        return;
    }
    // The character starts the search word.
    BeginEdit(widgets_, ui_, searchField, Utf8ToCp1252(text.toStdString()).c_str());
    Send(ui_, PageEvent{kEventFieldCommitted, searchField, 0});
}

void CKavaltoView::wheelEvent(QWheelEvent* event) {
    if (!Ready()) return;
    WidgetWork work(ui_);
    // Fine-grained wheels and touchpads send parts of a notch; they add up.
    wheelRemainder_ += event->angleDelta().y();
    const int32_t notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0) WheelListPanel(panel_, ui_, notches * kWheelNotch);
    event->accept();
}

// ---------------------------------------------------------------- timers, clock

void CKavaltoView::timerEvent(QTimerEvent* event) {
    WidgetWork work(ui_);
    if (event->timerId() == repeatTimer_.timerId()) {
        RepeatTimerTick();
    } else if (event->timerId() == clockTimer_.timerId()) {
        ClockTimerTick();
    } else if (event->timerId() == noticeTimer_.timerId()) {
        noticeTimer_.stop();
        ClearNotice(ui_);
    } else {
        QWidget::timerEvent(event);
    }
}

void CKavaltoView::RepeatTimerTick() {
    if (scroll_.heldPanelId == -1) {
        repeatTimer_.stop();
        return;
    }
    if (!Ready()) return;
    // Only the participant list repeats; elsewhere the press alone scrolls.
    if (RepeatTick(scroll_) && CurrentFlags().repeatScroll) {
        StepListPanel(panel_, ui_, scroll_.heldPanelId, scroll_.heldDirection);
    }
}

void CKavaltoView::ClockTimerTick() {
    if (!Ready() || !TickClock(clock_)) return;
    // Elsewhere the clock counts on unseen, on the big screen too.
    if (!CurrentFlags().meetClock || bar_.popup.open) return;
    DrawClock(clock_, ui_);
    bigScreen_->CopyClockText(ClockText(clock_));
}

void CKavaltoView::StartClock() {
    if (!kavalto::StartClock(clock_, Now())) return;
    clockTimer_.start(kClockIntervalMs, Qt::PreciseTimer, this);
    RequestRepaint(ui_);
    bigScreen_->SetClockRunning(true);
    bigScreen_->CopyClockText(ClockText(clock_));
}

void CKavaltoView::StopClock() {
    if (!kavalto::StopClock(clock_, Now())) return;
    clockTimer_.stop();
    RequestRepaint(ui_);
    bigScreen_->SetClockRunning(false);
}

}  // namespace kavalto

namespace kavalto {

bool CKavaltoView::Closing() const { return app_.closing; }

void CKavaltoView::ResetClock() {
    clockTimer_.stop();
    clock_ = MeetClock{};
    RequestRepaint(ui_);
    bigScreen_->SetClockRunning(false);
}

bool CKavaltoView::ShowBigScreen(int32_t classSlot, bool combined) { return bigScreen_->Show(classSlot, combined); }
void CKavaltoView::HideBigScreen() { bigScreen_->Hide(); }
void CKavaltoView::RepaintBigScreen() { bigScreen_->Repaint(); }

// The print list page takes the request (items, pages counted, the first
// previewed) while the asking page is still shown: a request without items
// leaves that page as it was.
void CKavaltoView::ShowPrintRequest() {
    const PageFunctions& list = pages_[static_cast<size_t>(kPagePrintList - 1)];
    if (app_.closing) return;
    if (list.prepare != nullptr && !list.prepare(context_, list.state.get())) return;
    SetPage(kPagePrintList);
}

}  // namespace kavalto
