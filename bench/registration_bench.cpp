// The meet page of the real view at 1920 x 1080 with the meet of 1500
// equipages: one header field committed (the text into the record, the
// autosave written and synced, the window painted again), with a full
// repaint and as Enter really ends it; and the autosave and the full
// repaint alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "meet/meet_file.h"
#include "meet/meet_state.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/kavalto_view.h"
#include "ui/page.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kMeetNameField = 12;

struct ShownMeetPage {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kavalto_registration_bench";
    AppState app;
    CKavaltoView view{app};

    ShownMeetPage() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetInitialMeet(app.meet);
        app.dataFolder = folder.string();
        app.windowReady = true;
        bench::ShowAfterFirstPaint(view, kWidth, kHeight);
        // The big meet in place of the empty one the start found.
        app.meet = bench::StandardMeet();
        view.SetPage(kPageMeet);
        QCoreApplication::processEvents();
    }
    ~ShownMeetPage() { std::filesystem::remove_all(folder); }
};

void CommitOneHeaderField(benchmark::State& state) {
    ShownMeetPage shown;
    UiContext& ui = shown.view.ui();
    WidgetSet& widgets = shown.view.pageContext().widgets;
    int n = 0;
    for (auto _ : state) {
        const std::string name = "Sommerstevnet " + std::to_string(n++ % 10);
        {
            // What the edit box hands over at Enter: the text, then event 18.
            WidgetWork work(ui);
            SetText(widgets, ui, kMeetNameField, name);
            Send(ui, PageEvent{kEventFieldCommitted, kMeetNameField, 0});
        }
        RequestRepaint(ui);
        shown.view.repaint();
    }
    state.counters["equipages"] = shown.app.meet.equipageCount();
    state.counters["autosave_bytes"] =
        static_cast<double>(std::filesystem::file_size(shown.folder / "Current.agi"));
}
BENCHMARK(CommitOneHeaderField)->Unit(benchmark::kMillisecond);

// The same commit as Enter ends it: the edit box (opened outside the
// timing) closed, its text into the record, the field drawn again and its
// rectangle copied to the window, the autosave written.
void CommitAtEnter(benchmark::State& state) {
    ShownMeetPage shown;
    UiContext& ui = shown.view.ui();
    WidgetSet& widgets = shown.view.pageContext().widgets;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string name = "Sommerstevnet " + std::to_string(n++ % 10);
        BeginEdit(widgets, ui, kMeetNameField, name.c_str());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        state.ResumeTiming();
        EndAllEdits(widgets, ui);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    benchmark::DoNotOptimize(shown.app.meet.info.meetName);
}
BENCHMARK(CommitAtEnter)->Unit(benchmark::kMillisecond);

// The two parts of the commit alone: the autosave of that meet (written,
// synced, renamed) and the full repaint of the page.
void AutosaveAlone(benchmark::State& state) {
    ShownMeetPage shown;
    for (auto _ : state) benchmark::DoNotOptimize(SaveAutosave(shown.app.meet, shown.app.dataFolder));
}
BENCHMARK(AutosaveAlone)->Unit(benchmark::kMillisecond);

void RepaintAlone(benchmark::State& state) {
    ShownMeetPage shown;
    for (auto _ : state) {
        RequestRepaint(shown.view.ui());
        shown.view.repaint();
    }
}
BENCHMARK(RepaintAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
