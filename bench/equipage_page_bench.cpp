// The equipage page at 1920 x 1080 with a meet of 1500 equipages: the Down
// key to the next equipage (its fields, boxes and drop-downs loaded, the
// window composed again), and a class box ticked or cleared (the record,
// the start order, the autosave and the redraw).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "meet/meet_file.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/button_bar.h"
#include "ui/button_geometry.h"
#include "ui/kavalto_view.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kAgilityBox = 4050;

struct ShownPage {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kavalto_equipage_page_bench";
    AppState app;
    CKavaltoView view{app};

    ShownPage() {
        std::filesystem::create_directories(folder);
        app.dataFolder = folder.string();
        // The generated meet with every entered class the one its dog's
        // size and levels select, as the page keeps them.
        MeetState meet = bench::StandardMeet();
        for (EquipageRecord& e : meet.equipages) e.hoppLevel = LevelOfClass(e.entries[kEntryHopp].classSlot);
        SaveAutosave(meet, app.dataFolder);
        SetInitialMeet(app.meet);
        app.windowReady = true;
        bench::ShowAfterFirstPaint(view, kWidth, kHeight);
        view.SetPage(kPageEquipages);
        QCoreApplication::processEvents();
    }
    ~ShownPage() { std::filesystem::remove_all(folder); }

    void Key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        view.repaint();
    }
    void Click(QPoint p) {
        for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, p, view.mapToGlobal(p), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &event);
        }
        view.repaint();
    }
};

void StepToTheNextEquipage(benchmark::State& state) {
    ShownPage shown;
    const MeetState& meet = shown.app.meet;
    Qt::Key key = Qt::Key_Down;
    for (auto _ : state) {
        if (meet.currentEquipage == meet.equipageCount() - 1) key = Qt::Key_Up;
        if (meet.currentEquipage == 0) key = Qt::Key_Down;
        shown.Key(key);
    }
    state.counters["equipages"] = meet.equipageCount();
}
BENCHMARK(StepToTheNextEquipage)->Unit(benchmark::kMillisecond);

void TickAClassBox(benchmark::State& state) {
    ShownPage shown;
    ButtonBar& bar = shown.view.buttonBar();
    const Rect r = ButtonRect(bar, shown.view.ui(), FindButton(bar, kAgilityBox));
    const QPoint box(r.x + r.width / 2, r.y + r.height / 2);
    for (auto _ : state) shown.Click(box);
}
BENCHMARK(TickAClassBox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
