// The print list page in the real view at 1920 x 1080 on a 1500-equipage
// meet, as the operator meets it: a print button asking for every results
// list (the expansion, the counting pass of every item, the first preview,
// the page switch and the window composed) and "next" on the page (the item
// counted and drawn, the window composed again).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "app/app_state.h"
#include "pages/page_kit.h"
#include "platform/qt_platform.h"
#include "printing/print_request.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/kavalto_view.h"
#include "ui/list_panel.h"
#include "ui/page.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kResultsButton = 4060;  // "Resultater"
constexpr int32_t kNext = 4093;
constexpr int32_t kFirst = 4091;

struct CallerState {};

// The page that asks: its print button fills the request of every results list.
PageFunctions CallingPage() {
    PageHandlers<CallerState> handlers;
    handlers.handle = [](PageContext& page, CallerState&, const PageEvent& event) {
        if (event.type != kEventButton || event.id != kResultsButton) return;
        page.app.printRequest = PrintRequest{};
        page.app.printRequest.kind = kPrintResults;
        page.app.printRequest.all = true;
        page.host.ShowPrintRequest();
    };
    return MakePage(handlers);
}

struct ShownView {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kavalto_print_list_bench";
    QtPlatform platform;
    AppState app;
    CKavaltoView view{app};

    explicit ShownView(bool fitToWidth) {
        std::filesystem::create_directories(folder);
        SetInitialMeet(app.meet);
        app.dataFolder = folder.string();
        app.platform = &platform;
        app.windowReady = true;
        app.prefs.printPreviewAsWidth = fitToWidth ? 1 : 0;
        view.SetPageFunctions(kPageDuringMeet, CallingPage());
        bench::ShowAfterFirstPaint(view, kWidth, kHeight);
        // The meet of the benchmark, in place of the empty one the start made.
        bench::GenerateMeet(app.meet, 1500, 180);
        app.meet.notifier = &platform;
        view.SetPage(kPageDuringMeet);
        QCoreApplication::processEvents();
    }
    ~ShownView() { std::filesystem::remove_all(folder); }

    void Press(int32_t button) {
        view.Dispatch(PageEvent{kEventButton, button, 0});
        view.repaint();
    }
    void Count(benchmark::State& state) {
        int pages = 0;
        for (const PrintItem& item : app.printRequest.items) pages += item.pageCount;
        state.counters["items"] = app.printRequest.count();
        state.counters["pages"] = pages;
        state.counters["pictureHeight"] = view.listPanel().rows;
    }
};

void OpenAllResultsListsOnThePage(benchmark::State& state) {
    ShownView shown(state.range(0) != 0);
    for (auto _ : state) {
        shown.Press(kResultsButton);
        if (shown.view.page() != kPagePrintList) state.SkipWithError("the print list was not shown");
        state.PauseTiming();
        shown.view.SetPage(kPageDuringMeet);
        state.ResumeTiming();
    }
    shown.Press(kResultsButton);
    shown.Count(state);
}

void NextItemOnThePage(benchmark::State& state) {
    ShownView shown(state.range(0) != 0);
    shown.Press(kResultsButton);
    for (auto _ : state) {
        const PrintRequest& request = shown.app.printRequest;
        shown.Press(request.current + 1 < request.count() ? kNext : kFirst);
    }
    shown.Count(state);
}

BENCHMARK(OpenAllResultsListsOnThePage)->ArgName("fitToWidth")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// At least two rounds through the 27 items.
BENCHMARK(NextItemOnThePage)->ArgName("fitToWidth")->Arg(1)->Arg(0)->MinTime(3.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
