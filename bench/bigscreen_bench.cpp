// The big screen at 1920 x 1080 showing Hopp Large 1, a class of 300 in the
// meet of 1500 equipages, most of it run: the next three starters and the
// results, the briefing clock in the title line. The paint alone (the frame
// composed), and the window's repaint (composed and copied to the window),
// plain and combined.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "bigscreen/big_screen_paint.h"
#include "bigscreen/dlg_big_screen.h"
#include "platform/platform.h"
#include "rules/start_order.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"

namespace kavalto {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int kShownClass = 8;

// The desktop of the secretariat: the laptop and the public monitor.
class TwoScreens final : public Platform {
public:
    void Warn(const std::string&) override {}
    bool Ask(const std::string&) override { return false; }
    std::string ChooseFileToOpen(FileKind, std::string&) override { return {}; }
    std::string ChooseFileToSave(FileKind, std::string&) override { return {}; }
    std::string ChoosePicture(std::string&) override { return {}; }
    bool OpenFile(const std::string&) override { return false; }
    bool OpenAddress(const std::string&) override { return false; }
    std::string DocumentsFolder() override { return {}; }
    std::string ProgramFolder() override { return {}; }
    MonitorInfo Monitors() override {
        return {{{0, 0, 1280, 800}, {1280, 0, kWidth, kHeight}}, {0, 0, 1280 + kWidth, kHeight}};
    }
    bool CtrlHeld() override { return false; }
    bool EscapePressed() override { return false; }
    std::optional<PrinterInfo> DefaultPrinter() override { return std::nullopt; }
};

// The standard meet with its start lists drawn up.
std::unique_ptr<AppState> MeetDay(TwoScreens& platform) {
    auto app = std::make_unique<AppState>();
    app->meet = bench::StandardMeet();
    app->meet.notifier = &platform;
    app->platform = &platform;
    app->prefs.bigScreenWidth = kWidth;
    app->prefs.bigScreenHeight = kHeight;
    OrderAllClasses(app->meet);
    return app;
}

void PaintOnly(benchmark::State& state) {
    TwoScreens platform;
    const std::unique_ptr<AppState> app = MeetDay(platform);
    BigScreenState shown;
    ChooseShownClass(shown, app->meet, kShownClass, state.range(0) != 0);
    shown.clockRunning = true;
    CopyClockText(shown, "1.23");
    BigScreenCache cache;
    Surface frame;
    Create(frame, kWidth, kHeight);
    std::vector<DrawnText> drawn;
    PaintBigScreen(frame, app->meet, shown, cache, platform, &drawn);
    for (auto _ : state) {
        PaintBigScreen(frame, app->meet, shown, cache, platform);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.counters["texts"] = static_cast<double>(drawn.size());
}
BENCHMARK(PaintOnly)->Arg(0)->Arg(1)->ArgName("combined")->Unit(benchmark::kMillisecond);

void WindowRepaint(benchmark::State& state) {
    TwoScreens platform;
    const std::unique_ptr<AppState> app = MeetDay(platform);
    CDlgBigScreen big(*app);
    if (!big.Show(kShownClass, state.range(0) != 0)) {
        state.SkipWithError("the big screen did not open");
        return;
    }
    // No window manager here to maximize it on the public monitor: the size
    // is set as that monitor would give it.
    big.showNormal();
    big.setGeometry(1280, 0, kWidth, kHeight);
    big.SetClockRunning(true);
    big.CopyClockText("1.23");
    QCoreApplication::processEvents();
    for (auto _ : state) big.repaint();
    state.counters["width"] = big.width();
    state.counters["height"] = big.height();
}
BENCHMARK(WindowRepaint)->Arg(0)->Arg(1)->ArgName("combined")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
