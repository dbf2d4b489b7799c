// The eleven pages of the view. A page is a state record of its own and a
// few plain functions over it: Activate (on / off), Handle (every event the
// dispatcher does not take), and optionally its part of the paint and its
// keys, with flags that tell the view what the page shows. Pages reach the
// view only through PageHost. The view holds one table of them, indexed by
// page number; pages/page_kit.h is how a page is written.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "ui/button.h"
#include "ui/layout_item.h"
#include "ui/page_event.h"

namespace kavalto {

struct AppState;
struct ButtonBar;
struct ListPanel;
struct UiContext;
struct WidgetSet;

enum PageNumber : int32_t {
    kPageMeet = 1,             // meet registration
    kPageClasses = 2,          // class registration
    kPageEquipages = 3,        // equipage registration
    kPageTeams = 4,            // team registration
    kPageDuringMeet = 5,
    kPageAfterMeet = 6,
    kPageParticipants = 7,     // sorted participant list and search
    kPageMail = 8,             // results by e-mail
    kPageLists = 9,            // miscellaneous lists
    kPagePrintList = 10,       // print list and preview
    kPageStartListEditor = 11,
    kPageEntriesReview = 12,   // what an entries update will do, before it is applied
};
inline constexpr int32_t kPageCount = 12;

inline bool IsPage(int32_t page) { return page >= 1 && page <= kPageCount; }

// The keys a page is given while no text field is being edited (characters
// come as events 19 to 22, or into the page's search field).
enum class PageKey { kOther, kUp, kDown, kPageUp, kPageDown, kHome, kEnd, kDelete, kEscape, kEnter, kUndo, kRedo };

// What the view must know of a page to route the mouse and the keys.
struct PageFlags {
    bool listPanel = false;       // the list panel is the page's: it takes presses, hover, release
    bool listPanelFirst = false;  // and it gets a press before the layout items and the buttons
    bool repeatScroll = false;    // a held scroll arrow repeats
    bool meetClock = false;       // the meet clock is drawn in the left panel
    int32_t searchField = 0;      // any typed character (V, F, D, I too) begins this field
    bool ownStatusLine = false;   // the page draws the notice on its own status line
};

// The view as the pages see it.
class PageHost {
public:
    // Leaves the current page and shows another (the same page too); nothing
    // once the window has begun to close.
    virtual void SwitchPage(int32_t page) = 0;
    virtual int32_t PreviousPage() const = 0;
    virtual bool Closing() const = 0;

    // The meet clock of the left panel (and of the big screen).
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;
    virtual void ResetClock() = 0;
    virtual bool ClockRunning() const = 0;

    // The public big screen: one class, plain or combined results. Without
    // an extra monitor the operator is told so and false comes back.
    virtual bool ShowBigScreen(int32_t classSlot, bool combined) = 0;
    virtual void HideBigScreen() = 0;
    virtual void RepaintBigScreen() = 0;

    // The print list page on the request the page has filled.
    virtual void ShowPrintRequest() = 0;

protected:
    ~PageHost() = default;
};

// Everything a page works with. The view makes one and hands it to every
// page function.
struct PageContext {
    AppState& app;
    UiContext& ui;
    ButtonBar& bar;
    ListPanel& panel;
    WidgetSet& widgets;        // the page's layout items
    PageHost& host;
};

// A page as the view holds it: its state and the functions over it.
struct PageFunctions {
    std::shared_ptr<void> state;
    void (*activate)(PageContext&, void* state, bool on) = nullptr;
    void (*handle)(PageContext&, void* state, const PageEvent&) = nullptr;
    // The page's own header or body picture, drawn after the panel header
    // and before the layout items.
    void (*paint)(PageContext&, void* state) = nullptr;
    void (*key)(PageContext&, void* state, PageKey key) = nullptr;
    // Work done before the page is shown in another page's place (the print
    // list's request); false keeps the page that asked.
    bool (*prepare)(PageContext&, void* state) = nullptr;
    PageFlags flags;
};

// A page's functions over its own state record.
template <class State>
struct PageHandlers {
    void (*activate)(PageContext&, State&, bool on) = nullptr;
    void (*handle)(PageContext&, State&, const PageEvent&) = nullptr;
    void (*paint)(PageContext&, State&) = nullptr;
    void (*key)(PageContext&, State&, PageKey) = nullptr;
    bool (*prepare)(PageContext&, State&) = nullptr;
};

// The page with a fresh state record that lives as long as the view.
template <class State>
PageFunctions MakePage(PageHandlers<State> handlers, PageFlags flags = {}) {
    struct Block {
        State state{};
        PageHandlers<State> handlers;
    };
    PageFunctions page;
    page.state = std::make_shared<Block>(Block{State{}, handlers});
    page.flags = flags;
    if (handlers.activate != nullptr) {
        page.activate = [](PageContext& c, void* b, bool on) {
            auto& block = *static_cast<Block*>(b);
            block.handlers.activate(c, block.state, on);
        };
    }
    if (handlers.handle != nullptr) {
        page.handle = [](PageContext& c, void* b, const PageEvent& e) {
            auto& block = *static_cast<Block*>(b);
            block.handlers.handle(c, block.state, e);
        };
    }
    if (handlers.paint != nullptr) {
        page.paint = [](PageContext& c, void* b) {
            auto& block = *static_cast<Block*>(b);
            block.handlers.paint(c, block.state);
        };
    }
    if (handlers.key != nullptr) {
        page.key = [](PageContext& c, void* b, PageKey k) {
            auto& block = *static_cast<Block*>(b);
            block.handlers.key(c, block.state, k);
        };
    }
    if (handlers.prepare != nullptr) {
        page.prepare = [](PageContext& c, void* b) {
            auto& block = *static_cast<Block*>(b);
            return block.handlers.prepare(c, block.state);
        };
    }
    return page;
}

// Page n at index n - 1.
using PageTable = std::array<PageFunctions, kPageCount>;

// An activation's buttons and layout: the navigation kept, the page's own
// buttons after them, the page's navigation tab (if it has one) chosen, the
// layout items made, the side buttons stacked again.
void LoadPage(PageContext& page, std::span<const ButtonTemplate> buttons, std::span<const LayoutItem> items);

}  // namespace kavalto
