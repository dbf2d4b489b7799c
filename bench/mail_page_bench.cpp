// "Send til alle" on the e-mail page for a meet of 200 equipages, each with
// an address: the real window (offscreen), the page making every results
// PDF, the mail component sending over libcurl to aiosmtpd on 127.0.0.1,
// the window kept alive through the platform's Esc poll. Reports mails per
// second and the longest time the window went without a paint while a
// 10 ms timer kept asking it for one (target: 100 ms at most).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/app_state.h"
#include "app/main_frame.h"
#include "app/program_info.h"
#include "app/startup.h"
#include "mail/local_smtp_server.h"
#include "platform/qt_platform.h"
#include "support/generated_meet.h"
#include "support/qt_benchmarks.h"
#include "ui/kavalto_view.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBatch = 200;
constexpr int32_t kSendAll = 4133;

// The desktop's platform with the folders of the benchmark and no boxes:
// the Esc poll (and with it the window's painting) is Qt's own.
class BenchPlatform final : public Platform {
public:
    std::string folder;
    std::vector<std::string> warnings;

    void Warn(const std::string& text) override { warnings.push_back(text); }
    bool Ask(const std::string&) override { return true; }
    std::string ChooseFileToOpen(FileKind, std::string&) override { return {}; }
    std::string ChooseFileToSave(FileKind, std::string&) override { return {}; }
    std::string ChoosePicture(std::string&) override { return {}; }
    bool OpenFile(const std::string&) override { return false; }
    bool OpenAddress(const std::string&) override { return false; }
    std::string DocumentsFolder() override { return folder + "/Dokumenter"; }
    std::string ProgramFolder() override { return folder + "/program"; }
    MonitorInfo Monitors() override { return qt_.Monitors(); }
    bool CtrlHeld() override { return false; }
    bool EscapePressed() override { return qt_.EscapePressed(); }
    std::optional<PrinterInfo> DefaultPrinter() override { return std::nullopt; }

private:
    QtPlatform qt_;
};

// Notes the time of every paint of the view.
class PaintClock final : public QObject {
public:
    std::vector<Clock::time_point> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) paints.push_back(Clock::now());
        return false;
    }
};

struct Program {
    fs::path root = fs::temp_directory_path() / ("kavalto-mail-page-bench-" + std::to_string(getpid()));
    test::LocalSmtpServer server{test::LocalSmtpServer::Aiosmtpd()};
    BenchPlatform platform;
    AppState app;
    std::unique_ptr<CMainFrame> frame;

    Program() {
        fs::create_directories(root / "Dokumenter");
        fs::create_directories(root / "program");
        const QString config = QString::fromStdString((root / "config").string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
        {
            QSettings settings(kSettingsOrganisation, kSettingsApplication);
            settings.setValue("Mail/Server", "127.0.0.1");
            settings.setValue("Mail/Port", server.Port());
            settings.sync();
        }
        platform.folder = root.string();
        StartApp(app, platform, {"kavalto"});
        app.prefs.mailName = "Sekretariatet";
        app.prefs.mailAddress = "sekretariat@vhx.no";
        app.prefs.mailSubject = "Resultater fra Benkestevnet";
        app.prefs.mailText = "Hei!\nVedlagt er resultatene dine.\n";
        app.prefs.window = {0, 0, 1920, 1080, 0};
        frame = std::make_unique<CMainFrame>(app);
        ShowMainWindow(app, *frame);
        for (int i = 0; i < 400 && frame->view()->firstPaintPending(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        Notifier* notifier = app.meet.notifier;
        bench::GenerateMeet(app.meet, kBatch, 0);
        app.meet.notifier = notifier;
        frame->view()->SetPage(kPageMail);
        QCoreApplication::processEvents();
    }
    ~Program() {
        frame.reset();
        std::error_code error;
        fs::remove_all(root, error);
    }
};

void MailPageBatch(benchmark::State& state) {
    // Made and gone within the run: the window must go before the
    // application object does.
    Program program;
    if (!program.server.Running()) {
        state.SkipWithError("no local SMTP server");
        return;
    }
    CKavaltoView& view = *program.frame->view();
    PaintClock paints;
    view.installEventFilter(&paints);
    // A corner of the window is asked to paint every 10 ms, as a window
    // being uncovered would; the page's own repaints come on top.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &view, [&view] { view.update(0, 0, 40, 40); });
    ticker.start(10);

    double longestGapMs = 0;
    int notSent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (EquipageRecord& e : program.app.meet.equipages) e.mailStatus = 0;
        program.server.ClearMessages();
        paints.paints.clear();
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        view.Dispatch(PageEvent{kEventButton, kSendAll, 0});
        const Clock::time_point end = Clock::now();

        state.PauseTiming();
        Clock::time_point last = start;
        for (const Clock::time_point paint : paints.paints) {
            if (paint > end) break;
            longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(paint - last).count());
            last = paint;
        }
        longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(end - last).count());
        for (const EquipageRecord& e : program.app.meet.equipages) notSent += e.mailStatus == 1 ? 0 : 1;
        state.ResumeTiming();
    }
    ticker.stop();
    view.removeEventFilter(&paints);
    if (notSent > 0 || !program.platform.warnings.empty()) {
        state.SkipWithError("some mails were not sent");
        return;
    }
    state.counters["mails_per_s"] =
        benchmark::Counter(static_cast<double>(kBatch), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["longest_unpainted_ms"] = longestGapMs;
}

BENCHMARK(MailPageBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
}  // namespace kavalto

int main(int argc, char** argv) { return kavalto::bench::RunBenchmarksInQtApplication(argc, argv); }
