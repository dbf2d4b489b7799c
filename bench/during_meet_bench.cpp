// The during-the-meet page at 1920 x 1080 on Hopp Large 1, a class of 300 in
// the meet of 1500 equipages: from a key to the finished repaint of the
// window, the journal line and the autosave of the whole meet included.
//   FaultKey:        F pressed (a fault added, journaled, stored, autosaved,
//                    repainted).
//   TypedTimeEnter:  "32.05" typed into "Tid" and Enter (stored, autosaved,
//                    the next starter shown with its "Tid" open, repainted).
// Each with the data folder on the disk (TMPDIR or /tmp) and in memory
// (/dev/shm), which sets the sync of the autosave apart from the program's
// own work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/app_state.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "pages/page_kit.h"
#include "rules/start_order.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/kavalto_view.h"
#include "ui/my_edit_box.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int kClass = 8;  // Hopp Large 1
constexpr int32_t kClassList = 5001;
constexpr int32_t kTime = 350;

std::filesystem::path DataFolder(bool inMemory) {
    const std::filesystem::path base = inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    return base / ("kavalto-page5-bench-" + std::to_string(getpid()));
}

struct MeetDay {
    std::filesystem::path folder;
    AppState app;
    std::unique_ptr<CKavaltoView> view;

    explicit MeetDay(bool inMemory) : folder(DataFolder(inMemory)) {
        std::filesystem::create_directories(folder);
        app.meet = bench::StandardMeet();
        OrderAllClasses(app.meet);
        app.dataFolder = folder.string();
        app.windowReady = true;
        view = std::make_unique<CKavaltoView>(app);
        bench::ShowAfterFirstPaint(*view, kWidth, kHeight);
        // The first paint read the autosave (there was none): the meet again.
        app.meet = bench::StandardMeet();
        OrderAllClasses(app.meet);
        view->SetPage(kPageDuringMeet);
        // The class of 300 picked in the drop-down.
        SelectValue(view->pageContext().widgets, view->ui(), kClassList, kClass);
        view->Dispatch(PageEvent{kEventOptionPicked, kClassList, 0});
        view->repaint();
        QCoreApplication::processEvents();
    }
    ~MeetDay() {
        view.reset();
        std::filesystem::remove_all(folder);
    }

    void Key(QWidget* target, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
    }
    // What the event loop does next: the window painted where it changed
    // (all of it when the page asked for a full repaint).
    void Show() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    QWidget* TimeBox() {
        TextField* field = FindTextField(view->pageContext().widgets, kTime);
        return field != nullptr && field->editing && field->editBox != nullptr ? EditBoxWidget(field->editBox) : nullptr;
    }
};

void FaultKey(benchmark::State& state) {
    MeetDay day(state.range(0) != 0);
    if (day.app.meet.currentClass != kClass) return state.SkipWithError("the class was not shown");
    for (auto _ : state) {
        day.Key(day.view.get(), Qt::Key_F, QStringLiteral("f"));
        day.Show();
    }
    state.counters["rows"] = day.view->listPanel().rows;
}
BENCHMARK(FaultKey)->Arg(0)->Arg(1)->ArgName("memory")->Unit(benchmark::kMillisecond)->UseRealTime();

void TypedTimeEnter(benchmark::State& state) {
    MeetDay day(state.range(0) != 0);
    if (day.app.meet.currentClass != kClass) return state.SkipWithError("the class was not shown");
    // Enter opens the first starter's "Tid".
    day.Key(day.view.get(), Qt::Key_Return, QString());
    for (auto _ : state) {
        QWidget* box = day.TimeBox();
        if (box == nullptr) return state.SkipWithError("Tid is not open");
        for (const QChar c : QStringLiteral("32.05")) day.Key(box, c.unicode(), QString(c));
        day.Key(box, Qt::Key_Return, QString());
        // Past the last starter Enter keeps the last one, its "Tid" open
        // again: the same work.
        day.Show();
    }
    state.counters["rows"] = day.view->listPanel().rows;
}
BENCHMARK(TypedTimeEnter)->Arg(0)->Arg(1)->ArgName("memory")->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of a key apart: the page's full repaint alone, the autosave
// alone, and the journal line alone (its CPU time is the journal's cost
// to the key; FaultKey less it is the key without the journal).
void RepaintOnly(benchmark::State& state) {
    MeetDay day(true);
    for (auto _ : state) {
        RequestRepaint(day.view->ui());
        day.view->repaint();
    }
}
BENCHMARK(RepaintOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void AutosaveOnly(benchmark::State& state) {
    MeetDay day(state.range(0) != 0);
    for (auto _ : state) SaveAutosave(day.app.meet, day.app.dataFolder);
}
BENCHMARK(AutosaveOnly)->Arg(0)->Arg(1)->ArgName("memory")->Unit(benchmark::kMillisecond)->UseRealTime();

void JournalLineOnly(benchmark::State& state) {
    const std::filesystem::path folder = DataFolder(state.range(0) != 0);
    std::filesystem::create_directories(folder);
    const std::string path = JournalPath(folder.string());
    JournalLine line;
    line.source = journal_source::kKey;
    line.run = 0;
    line.classSlot = kClass;
    line.startNo = 1234;
    line.name = "Hund 1234";
    line.field = journal_field::kFaults;
    line.oldValue = "1";
    line.newValue = "2";
    line.equipage = 1233;
    line.entry = 0;
    for (auto _ : state) AppendJournal(path, {line});
    std::filesystem::remove_all(folder);
}
BENCHMARK(JournalLineOnly)->Arg(0)->Arg(1)->ArgName("memory")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
