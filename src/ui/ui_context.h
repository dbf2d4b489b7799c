// What the widgets draw on and report to: the view's two full-window
// surfaces, the grid, the skin, the meet (for the texts), and the view's
// hooks. The view owns one; tests make their own with small surfaces.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "ui/colour.h"
#include "ui/grid_metrics.h"
#include "ui/page_event.h"
#include "ui/skin.h"
#include "ui/surface.h"
#include "ui/window_banner.h"

namespace kavalto {

struct MeetState;
class Notifier;

struct UiHooks {
    // Copy a finished rectangle of the screen surface to the window.
    std::function<void(const Rect&)> present;
    // Ask for a full paint of the window.
    std::function<void()> repaint;
    // Hand an event to the view's dispatcher.
    std::function<void(const PageEvent&)> send;
    // Right edge of the page's layout item with this id; -1 when there is none.
    std::function<int32_t(int32_t itemId)> layoutItemRight;
    // Rectangle of the button bar's button with this id (a small number
    // field stands beside its text button); empty when there is none.
    std::function<Rect(int32_t buttonId)> buttonRect;
    // A notice was shown: the view takes it away again after a while.
    std::function<void()> noticeShown;
};

// An event waiting for the widget that sent it to finish its own work.
struct QueuedEvent {
    PageEvent event;
    // The layout the sending item belonged to (items' events only).
    uint32_t layout = 0;
    bool fromLayout = false;
};

struct UiContext {
    Surface screen;              // the picture being composed, copied to the window
    Surface background;          // the rendered background, restored under widgets
    bool backgroundStale = true;
    GridMetrics grid;
    Skin skin;
    MeetState* meet = nullptr;
    int32_t page = 1;
    bool clockInPanel = false;   // the page shows the meet clock above its side buttons
    bool painting = false;       // a full paint is in progress: widgets do not present themselves
    UiHooks hooks;
    // Page handlers never run in the middle of a widget's work: what the
    // widgets send meanwhile waits here and reaches the page, in the order
    // sent, once that work is done.
    // An item's events are dropped when the page has loaded another layout
    // (or another page) since: they belong to records that are gone.
    std::deque<QueuedEvent> pending;
    int32_t workDepth = 0;       // widget work in progress (WidgetWork)
    bool delivering = false;
    uint32_t layoutGeneration = 0;  // counts the layouts loaded and the page switches
    // What the last import, export or save did ("Lagret: stevne.ags"),
    // shown for a while on the page's status line. Only drawn: it never
    // takes a key or the focus. Code page 1252; empty when none.
    std::string notice;
    // Warnings and notices across the top of every page (a file not saved).
    WindowBanner banner;
};

// Marks a widget's work: an input the view handles (mouse, key, wheel,
// timer), a key in an edit box, or a widget operation that reports to the
// page. Leaving the outermost one hands the waiting events to the page.
class WidgetWork {
public:
    explicit WidgetWork(UiContext& ui);
    ~WidgetWork();
    WidgetWork(const WidgetWork&) = delete;
    WidgetWork& operator=(const WidgetWork&) = delete;

private:
    UiContext& ui_;
};

// Copies the rectangle (its part inside the screen surface) to the window at
// once, unless a full paint is in progress (the paint copies everything at
// its end).
void Present(UiContext& ui, const Rect& rect);
void RequestRepaint(UiContext& ui);
// An event of the buttons, the popup menu, the list panel or the keys: to
// the page now, or when the widget work in progress is done.
void Send(UiContext& ui, const PageEvent& event);
// The same for an event of a layout item (a text field, drop-down or list
// box): dropped if the page has replaced the layout before it is delivered.
void SendFromLayout(UiContext& ui, const PageEvent& event);
// What a widget needs answered before it goes on (the list panel's row
// fills while it draws): to the page at once.
void AskPage(UiContext& ui, const PageEvent& event);
// Delivers every waiting event now, whoever is delivering: a page being
// left hears of its last commits before it goes.
void DeliverPendingEvents(UiContext& ui);
// The layout changed (loaded, or another page): the old items' waiting
// events are dropped.
void NewLayoutGeneration(UiContext& ui);
// The background's pixels back into the screen surface.
void RestoreBackground(UiContext& ui, const Rect& rect);
Notifier& UiNotifier(UiContext& ui);
// The notice (UTF-8) on the status line, in place of the one before; the
// window is repainted and the view takes it away after a while.
void ShowNotice(UiContext& ui, std::string_view utf8);
void ClearNotice(UiContext& ui);

}  // namespace kavalto
