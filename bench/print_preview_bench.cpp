// The print list page at 1920 x 1080 on a 1500-equipage meet: opening a
// request of all results lists (the expansion, the counting pass of every
// item and the first item's preview) and previewing the next item, with
// the preview fitted to the width and to the height of its area.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/qt_platform.h"
#include "printing/gui/print_list_run.h"
#include "printing/print_request.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/grid_metrics.h"
#include "ui/list_panel.h"

namespace kavalto {
namespace {

// The list panel's picture mode in a 1920 x 1080 window: the picture runs
// from its left edge to the scroll bar and down the body.
PreviewArea AreaAt1920x1080(bool fitToWidth) {
    GridMetrics grid;
    ComputeGridMetrics(grid, 1920, 1080);
    return PreviewAreaOf(grid, fitToWidth);
}

PrintRequest AllResults() {
    PrintRequest request;
    request.kind = kPrintResults;
    request.all = true;
    return request;
}

void Count(benchmark::State& state, const PrintRequest& request, const PrintPreview& preview) {
    int pages = 0;
    for (const PrintItem& item : request.items) pages += item.pageCount;
    state.counters["items"] = request.count();
    state.counters["pages"] = pages;
    state.counters["width"] = preview.page.width;
    state.counters["height"] = preview.page.height;
}

void OpenAllResultsLists(benchmark::State& state) {
    MeetState& meet = bench::StandardMeet();
    QtPlatform platform;
    const PreviewArea area = AreaAt1920x1080(state.range(0) != 0);
    PrintEngine engine;
    PrintRequest request;
    PrintPreview preview;
    for (auto _ : state) {
        // As after page 10 was left: the picture was given back.
        ReleasePreview(preview);
        request = AllResults();
        if (!OpenPrintRequest(meet, engine, platform, request, area, preview)) state.SkipWithError("nothing to show");
    }
    Count(state, request, preview);
}

void NextItem(benchmark::State& state) {
    MeetState& meet = bench::StandardMeet();
    QtPlatform platform;
    const PreviewArea area = AreaAt1920x1080(state.range(0) != 0);
    PrintEngine engine;
    PrintRequest request = AllResults();
    PrintPreview preview;
    if (!OpenPrintRequest(meet, engine, platform, request, area, preview)) {
        state.SkipWithError("nothing to show");
        return;
    }
    double slowest = 0;
    for (auto _ : state) {
        const int next = request.current + 1 < request.count() ? request.current + 1 : 0;
        const auto start = std::chrono::steady_clock::now();
        ShowPreviewItem(meet, engine, request, next, area, preview);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Count(state, request, preview);
    // The longest item (the 300 dogs of Hopp Large 1) once the run has leafed past it.
    state.counters["slowest_ms"] = slowest;
}

BENCHMARK(OpenAllResultsLists)->ArgName("fitToWidth")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// At least two rounds through the 27 items.
BENCHMARK(NextItem)->ArgName("fitToWidth")->Arg(1)->Arg(0)->MinTime(3.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
