// Printing on a real CUPS queue (cups-pdf): the test sets up the queue and
// the scheduler itself, prints through the desktop's default printer and
// reads the jobs back as PDF files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "cups_queue.h"
#include "gui_support/scripted_platform.h"
#include "platform/qt_platform.h"
#include "print_fixture.h"
#include "printing/gui/print_list_run.h"
#include "printing/gui/printer_target.h"
#include "printing/print_run.h"

// Requests are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kavalto::test {
namespace {

namespace fs = std::filesystem;

constexpr int kAgilitySmall1 = 12;

class CupsPrintTest : public ::testing::Test {
protected:
    std::unique_ptr<CupsQueueLock> queue = std::make_unique<CupsQueueLock>();
    fs::path out;
    MeetState meet;
    PrintEngine engine;
    ScriptedPlatform platform;

    void SetUp() override {
        out = MakeTempFolder("cups-pdf");
        const CupsStart start = StartCupsQueue(out);
        if (start == CupsStart::kUnavailable) GTEST_SKIP() << "no CUPS scheduler can be started here";
        ASSERT_EQ(start, CupsStart::kReady) << "start_cups_pdf.sh failed";
        QtPlatform desktop;
        const std::optional<PrinterInfo> printer = desktop.DefaultPrinter();
        ASSERT_TRUE(printer.has_value());
        ASSERT_EQ(printer->name, kCupsQueue);
        platform.printer = printer;

        MakePrintMeet(meet);
        meet.notifier = &platform;
        for (int i = 0; i < 60; ++i) {
            const int e = AddEquipage(meet, "Bamse" + std::to_string(100 + i));
            Enter(meet, e, kAgilitySmall1, 0, 8000 + i);
            SetRun(meet, e, kAgilitySmall1, 0, 3000 + 10 * i);
        }
    }
    void TearDown() override { fs::remove_all(out); }
};

// In the same test as the real print: tests run side by side, and each run
// of the set-up script points the queue at its own folder.
void ExpectJobThatCannotStartIsTold(MeetState& meet, PrintEngine& engine, ScriptedPlatform& platform,
                                    const fs::path& out) {
    // Qt cannot open the job's spool file: the job does not start.
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", (out / "finnes-ikke").string().c_str());
    PrintRequest request{.kind = kPrintResults, .classSlot = kAgilitySmall1};
    BuildPrintItems(meet, request);
    const bool printed = PrintRequestItems(meet, engine, platform, request, false, 1);
    if (tmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmp);
    EXPECT_FALSE(printed);
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"Utskrift ikke mulig"});
    EXPECT_EQ(WaitForJobs(out, 0).size(), 0u);
}

TEST_F(CupsPrintTest, ATwoPageListIsTwoJobsOfOnePageEachAndAJobThatCannotStartIsTold) {
    PrintRequest request{.kind = kPrintResults, .classSlot = kAgilitySmall1};
    BuildPrintItems(meet, request);
    ASSERT_EQ(request.count(), 1);
    ASSERT_TRUE(PrintRequestItems(meet, engine, platform, request, false, 1));
    ASSERT_EQ(request.items[0].pageCount, 2) << "the list should take two printer pages";
    EXPECT_TRUE(platform.warnings.empty());

    const std::vector<fs::path> jobs = WaitForJobs(out, 2);
    ASSERT_EQ(jobs.size(), 2u);
    int rows = 0;
    for (size_t page = 0; page < jobs.size(); ++page) {
        EXPECT_EQ(PdfPageCount(jobs[page]), 1) << jobs[page];
        const std::string text = SqueezeBlanks(PdfText(jobs[page]));
        EXPECT_NE(text.find("Resultater fra - Agility Small 1"), std::string::npos) << text;
        EXPECT_NE(text.find("Side " + std::to_string(page + 1) + " av 2"), std::string::npos) << text;
        EXPECT_NE(text.find("Vårstevnet på Øya"), std::string::npos) << text;
        for (int i = 0; i < 60; ++i) rows += CountOf(text, "Bamse" + std::to_string(100 + i));
    }
    EXPECT_EQ(rows, 60);
    // The jobs are named after the window caption.
    EXPECT_EQ(jobs[0].filename().string().rfind("Kavalto", 0), 0u) << jobs[0];
    EXPECT_NE(PdfText(jobs[0]).find("Bamse100"), std::string::npos);
    EXPECT_NE(PdfText(jobs[1]).find("Bamse159"), std::string::npos);

    for (const fs::path& job : jobs) fs::remove(job);
    ExpectJobThatCannotStartIsTold(meet, engine, platform, out);
}

}  // namespace
}  // namespace kavalto::test
