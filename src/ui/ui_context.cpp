/*
 * Routes what the widgets produce: drawn rectangles go to the window through the view's hooks, and
 * page events wait in a queue while any WidgetWork is open. Queue, WidgetWork's destructor and
 * DeliverPendingEvents all drain that queue through Deliver, and the delivering flag keeps a
 * handler's own sends from starting a second, nested drain. Each queued event carries the layout
 * generation it was sent in, so Deliver can drop item events whose layout was replaced meanwhile.
 */
#include "ui/ui_context.h"

#include <algorithm>

#include "app/cp1252.h"
#include "meet/meet_state.h"
#include "meet/notifier.h"

namespace kavalto {

void Present(UiContext& ui, const Rect& rect) {
    if (ui.painting || !ui.hooks.present) return;
    // Clipped to the screen surface: a rectangle at x -5, 20 wide, on a 100-wide screen presents x
    // 0 to 15; one wholly outside presents nothing.
    const int32_t left = std::max(rect.x, 0);
    const int32_t top = std::max(rect.y, 0);
    const int32_t right = std::min(rect.x + rect.width, ui.screen.width);
    const int32_t bottom = std::min(rect.y + rect.height, ui.screen.height);
    if (left >= right || top >= bottom) return;
    ui.hooks.present(Rect{left, top, right - left, bottom - top});
}

void RequestRepaint(UiContext& ui) {
    if (ui.hooks.repaint) ui.hooks.repaint();
}

namespace {

void Deliver(UiContext& ui) {
    while (!ui.pending.empty()) {
        // Popped before it is sent, so any event the handler queues lands behind it and this same
        // loop delivers it.
        const QueuedEvent queued = ui.pending.front();
        ui.pending.pop_front();
        if (queued.fromLayout && queued.layout != ui.layoutGeneration) continue;
        if (ui.hooks.send) ui.hooks.send(queued.event);
    }
}

void Queue(UiContext& ui, const PageEvent& event, bool fromLayout) {
    ui.pending.push_back(QueuedEvent{event, ui.layoutGeneration, fromLayout});
    // Outside an input (a page's own call, a test) the page hears at once;
    // inside a delivery the running loop takes it after the current handler.
    if (ui.workDepth > 0 || ui.delivering) return;
    ui.delivering = true;
    Deliver(ui);
    ui.delivering = false;
}

}  // namespace

WidgetWork::WidgetWork(UiContext& ui) : ui_(ui) { ++ui_.workDepth; }

WidgetWork::~WidgetWork() {
    if (--ui_.workDepth > 0 || ui_.delivering) return;
    ui_.delivering = true;
    Deliver(ui_);
    ui_.delivering = false;
}

void Send(UiContext& ui, const PageEvent& event) { Queue(ui, event, false); }

void SendFromLayout(UiContext& ui, const PageEvent& event) { Queue(ui, event, true); }

void AskPage(UiContext& ui, const PageEvent& event) {
    if (ui.hooks.send) ui.hooks.send(event);
}

void DeliverPendingEvents(UiContext& ui) {
    // The caller's flag is put back afterwards, so a call made inside a delivery leaves that
    // delivery's loop in charge.
    const bool outer = ui.delivering;
    ui.delivering = true;
    Deliver(ui);
    ui.delivering = outer;
}

void NewLayoutGeneration(UiContext& ui) { ++ui.layoutGeneration; }

void RestoreBackground(UiContext& ui, const Rect& rect) {
    CopyRect(ui.screen, rect.x, rect.y, rect.width, rect.height, ui.background, rect.x, rect.y);
}

Notifier& UiNotifier(UiContext& ui) {
    if (ui.meet != nullptr && ui.meet->notifier != nullptr) return *ui.meet->notifier;
    return SilentNotifier();
}

void ShowNotice(UiContext& ui, std::string_view utf8) {
    ui.notice = Utf8ToCp1252(utf8);
    if (ui.hooks.noticeShown) ui.hooks.noticeShown();
    RequestRepaint(ui);
}

void ClearNotice(UiContext& ui) {
    if (ui.notice.empty()) return;
    ui.notice.clear();
    RequestRepaint(ui);
}

}  // namespace kavalto
