// The chooser (page 7) on every entry of a 1500-equipage meet (about 4000
// rows), in the main view at 1920 x 1080: opening it (rows built and
// sorted, the page composed), one keystroke of the search word (the best
// row found, the list drawn), and a sort by another key (a press on its
// button, the page composed again). Each should fit in one 60 Hz frame.
// The rows' functions alone are measured beside them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "meet/meet_state.h"
#include "meet/text_field.h"
#include "pages/chooser_rows.h"
#include "pages/page_links.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/button_bar.h"
#include "ui/button_geometry.h"
#include "ui/kavalto_view.h"
#include "ui/my_edit_box.h"
#include "ui/widget_records.h"
#include "ui/widget_set.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kSearchField = 212;

// The standard meet with a Hopp Open entry for two dogs of three: about
// 4000 class entries.
void MakeChooserMeet(MeetState& meet) {
    meet = bench::StandardMeet();
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        if (i % 3 == 0) continue;
        EquipageRecord& e = meet.equipages[static_cast<size_t>(i)];
        ClassEntry& open = e.entries[kEntryHoppOpen];
        open.classSlot = 4 * e.size + 3;
        open.entered[0] = 1;
        open.startNo = 12000 + i;
        CopyText(open.handler, FieldText(e.handlerName));
    }
}

struct ShownChooser {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "kavalto_participants_bench";
    AppState app;
    CKavaltoView view{app};

    ShownChooser() {
        std::filesystem::create_directories(folder);
        SetInitialMeet(app.meet);
        app.dataFolder = folder.string();
        app.windowReady = true;
        bench::ShowAfterFirstPaint(view, kWidth, kHeight);
        MakeChooserMeet(app.meet);
        view.SetPage(kPageEquipages);
        OpenParticipantChooser(view.pageContext(), ParticipantChoice{});
        QCoreApplication::processEvents();
    }
    ~ShownChooser() { std::filesystem::remove_all(folder); }

    // What was asked to be painted reaches the window now.
    static void Paint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    QPoint ButtonCentre(int32_t id) {
        const Rect r = ButtonRect(view.buttonBar(), view.ui(), FindButton(view.buttonBar(), id));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Click(QPoint p) {
        for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, p, view.mapToGlobal(p), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &event);
        }
    }
    QWidget* EditBox() {
        for (int32_t i = 0; i < view.pageContext().widgets.textFieldCount; ++i) {
            const TextField& f = view.pageContext().widgets.textFields[static_cast<size_t>(i)];
            if (f.editing && f.editBox != nullptr) return EditBoxWidget(f.editBox);
        }
        return nullptr;
    }
    void Key(QWidget* target, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
    }
};

void OpenTheChooserOnAllEntries(benchmark::State& state) {
    ShownChooser shown;
    for (auto _ : state) {
        OpenParticipantChooser(shown.view.pageContext(), ParticipantChoice{});
        shown.Paint();
    }
    state.counters["rows"] = shown.view.listPanel().rows;
}
BENCHMARK(OpenTheChooserOnAllEntries)->Unit(benchmark::kMillisecond);

// The search word "Hund nummer 149" and one more "9", then that "9" taken
// back: every keystroke finds its row among all of them and draws the list.
void OneKeystrokeOfTheSearch(benchmark::State& state) {
    ShownChooser shown;
    shown.Key(&shown.view, Qt::Key_H, "H");
    QWidget* box = shown.EditBox();
    if (box == nullptr) {
        state.SkipWithError("the search field did not open");
        return;
    }
    for (const char c : std::string("und nummer 149")) shown.Key(box, Qt::Key_unknown, QString(QChar(c)));
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        if (longer) {
            shown.Key(box, Qt::Key_9, "9");
        } else {
            shown.Key(box, Qt::Key_Backspace, {});
        }
        shown.Paint();
    }
    state.counters["row"] = shown.view.listPanel().selectedRow;
}
BENCHMARK(OneKeystrokeOfTheSearch)->Unit(benchmark::kMillisecond);

// A press on "Hundens navn", then on "Førers navn": the rows sorted again and
// the page composed.
void SortByAnotherKey(benchmark::State& state) {
    ShownChooser shown;
    const QPoint byDog = shown.ButtonCentre(4028);
    const QPoint byHandler = shown.ButtonCentre(4031);
    bool dog = false;
    for (auto _ : state) {
        dog = !dog;
        shown.Click(dog ? byDog : byHandler);
        shown.Paint();
    }
}
BENCHMARK(SortByAnotherKey)->Unit(benchmark::kMillisecond);

// The rows' functions without the window.
void BuildAndSortTheRows(benchmark::State& state) {
    MeetState meet;
    MakeChooserMeet(meet);
    const int32_t key = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        std::vector<ChooserRow> rows = BuildChooserRows(meet, ChooserScope{.allClasses = true});
        SortChooserRows(meet, rows, key);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BuildAndSortTheRows)->Arg(kKeyRegNo)->Arg(kKeyHandler)->Arg(kKeyStartNo)->Unit(benchmark::kMicrosecond);

void SearchTheRows(benchmark::State& state) {
    MeetState meet;
    MakeChooserMeet(meet);
    std::vector<ChooserRow> rows = BuildChooserRows(meet, ChooserScope{.allClasses = true});
    SortChooserRows(meet, rows, kKeyHandler);
    for (auto _ : state) benchmark::DoNotOptimize(SearchChooserRows(meet, rows, false, "Hund nummer 1499"));
}
BENCHMARK(SearchTheRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
