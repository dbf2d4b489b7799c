// The main view at 1920 x 1080 on a page like the during-the-meet page: the
// side buttons and a list panel of 300 result rows from grid row 8 down. A full repaint (the
// page's rows asked for and drawn, every button, the copy to the window)
// and the redraw of one button under the mouse (drawn alone, its rectangle
// copied).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <filesystem>

#include "app/app_state.h"
#include "meet/meet_state.h"
#include "ui/button_bar.h"
#include "ui/button_geometry.h"
#include "ui/kavalto_view.h"
#include "ui/list_panel.h"
#include "pages/page_kit.h"
#include "ui/page.h"
#include "ui/picture_ids.h"
#include "support/qt_benchmarks.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
// The number of rows the panel holds; the counter after the full repaint reports how many of them
// were visible.
constexpr int32_t kRows = 300;

// The side column of the page; 4061, the first menu button, is the one the hover benchmark finds
// and moves onto.
constexpr ButtonTemplate kSideButtons[] = {
    SideToggle(4095, kPictureClock),
    Separator(),
    SideButton(4155, kPictureBigScreen, kStyleSideTwoLines),
    SideButton(4156, kPictureBigScreen, kStyleSideTwoLines),
    SideButton(4157, kPictureBigScreen, kStyleSideTwoLines),
    Separator(),
    MenuButton(4061, kPicturePrint),
    MenuButton(4060, kPicturePrint),
    MenuButton(4154, kPicturePrint, kStyleSideTwoLines),
    MenuButton(4064, kPicturePrint),
    NextPageButton(4043, kPictureNextOpen, 8, 18),
    NextPageButton(4047, kPictureFirst, 10, 18),
    NextPageButton(4045, kPicturePrevious, 12, 18),
    NextPageButton(4044, kPictureNext, 14, 18),
    NextPageButton(4046, kPictureLast, 16, 18),
};

// Eight columns: place, start number, name, handler, time, faults, total, mark.
constexpr int32_t kColumns[8] = {190, 240, 300, 560, 900, 1000, 1100, 1250};

// No page state is needed, but the page handlers are typed by one.
struct State {};

// Sets the panel up only when the page is turned on: 300 rows from grid row 8, with eight cells
// 240 wide at the kColumns positions. ResetListPanel comes after every field is set.
void Activate(PageContext& page, State&, bool on) {
    if (!on) return;
    LoadPage(page, kSideButtons, {});
    ListPanel& panel = page.panel;
    panel.id = 1;
    panel.topRow = 8;
    panel.rows = kRows;
    panel.cellCount = 8;
    for (int32_t c = 0; c < 8; ++c) {
        panel.cells[static_cast<size_t>(c)].x = kColumns[c];
        panel.cells[static_cast<size_t>(c)].width = 240;
        // Only cell 4, the time, is right-aligned.
        panel.cells[static_cast<size_t>(c)].rightAligned = c == 4 ? 1 : 0;
    }
    panel.shown = true;
    ResetListPanel(panel, page.ui);
}

// Answers only kEventFillRow, whose id is the zero-based row; snprintf cuts every text to its
// buffer. Row 25 gives place 26, start 125, time 35.25, faults 1, total 10.25, no mark and no hash
// mark (25 % 7 is 4).
void Handle(PageContext& page, State&, const PageEvent& event) {
    if (event.type != kEventFillRow) return;
    auto& cells = page.panel.cells;
    const int32_t row = event.id;
    std::snprintf(cells[0].text, sizeof cells[0].text, "%d", row + 1);
    std::snprintf(cells[1].text, sizeof cells[1].text, "%d", 100 + row);
    std::snprintf(cells[2].text, sizeof cells[2].text, "Kvikk Fr\xf8ken \xc5rv\xe5ken %d", row);
    // The literal is split after the escape because the d and e that follow are hex digits and
    // would otherwise run into it.
    std::snprintf(cells[3].text, sizeof cells[3].text, "\xd8rjan \xd8" "deg\xe5rd-Hansen");
    std::snprintf(cells[4].text, sizeof cells[4].text, "%d.%02d", 30 + row % 20, row % 100);
    std::snprintf(cells[5].text, sizeof cells[5].text, "%d", row % 3);
    std::snprintf(cells[6].text, sizeof cells[6].text, "%d.%02d", row % 15, row % 100);
    std::snprintf(cells[7].text, sizeof cells[7].text, "%s", row % 4 == 0 ? "Napp" : "");
    // Rows 0, 7, 14 and so on are marked.
    page.panel.markHash = row % 7 == 0;
}

// The page itself paints only its list panel.
void Paint(PageContext& page, State&) { DrawListPanel(page.panel, page.ui); }

struct ShownView {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kavalto_view_bench";
    AppState app;
    CKavaltoView view{app};

    ShownView() {
        std::filesystem::create_directories(folder);
        SetInitialMeet(app.meet);
        app.dataFolder = folder.string();
        app.windowReady = true;
        // Registered before the view is shown and before SetPage, so switching to kPageDuringMeet
        // activates this page.
        view.SetPageFunctions(kPageDuringMeet, MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint},
                                                                {.listPanel = true, .meetClock = true}));
        // The first paint is done here, before the switch to the list page, so no benchmark times
        // it.
        bench::ShowAfterFirstPaint(view, kWidth, kHeight);
        view.SetPage(kPageDuringMeet);
        QCoreApplication::processEvents();
    }
    ~ShownView() { std::filesystem::remove_all(folder); }

    void Move(QPoint p) {
        QMouseEvent event(QEvent::MouseMove, p, view.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
        // The redrawn rectangle goes to the window now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
};

// RequestRepaint asks for the whole page and repaint paints at once, so each iteration times a
// complete draw.
void FullRepaintOfAListPage(benchmark::State& state) {
    ShownView shown;
    for (auto _ : state) {
        RequestRepaint(shown.view.ui());
        shown.view.repaint();
    }
    state.counters["rows"] = shown.view.listPanel().visibleRows;
}
BENCHMARK(FullRepaintOfAListPage)->Unit(benchmark::kMillisecond);

// One hover change per step: onto the button, then off it.
void HoverRedrawOfOneButton(benchmark::State& state) {
    ShownView shown;
    ButtonBar& bar = shown.view.buttonBar();
    const Rect r = ButtonRect(bar, shown.view.ui(), FindButton(bar, 4061));
    const QPoint on(r.x + r.width / 2, r.y + r.height / 2);
    // Three pixels below the button's bottom edge, so the pointer leaves its rectangle.
    const QPoint off(r.x + r.width / 2, r.y + r.height + 3);
    bool over = false;
    for (auto _ : state) {
        // Toggling makes each step a hover change: odd steps move onto the button and even ones
        // move off it.
        over = !over;
        shown.Move(over ? on : off);
    }
}
// Microseconds, since the redraw of one button is far shorter than a full repaint.
BENCHMARK(HoverRedrawOfOneButton)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
