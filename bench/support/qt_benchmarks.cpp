/*
 * Runs the registered benchmarks inside a QApplication, using the offscreen platform unless
 * QT_QPA_PLATFORM is already set, and shows a view while pumping events until its first paint is
 * done.
 */
#include "support/qt_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/kavalto_view.h"

namespace kavalto::bench {

int RunBenchmarksInQtApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void ShowAfterFirstPaint(CKavaltoView& view, int width, int height) {
    view.resize(width, height);
    view.show();
    // At most 500 passes, each processing events for up to 5 ms; the view can still be unpainted
    // after them.
    for (int i = 0; i < 500 && view.firstPaintPending(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace kavalto::bench
