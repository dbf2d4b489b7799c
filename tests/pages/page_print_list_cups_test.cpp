// The print list page printing on a real CUPS queue (cups-pdf, set up by
// the test's script): the copies typed on the page, every page of every
// copy a job of its own, read back from the PDFs the queue writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/cp1252.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "platform/qt_platform.h"
#include "print_request_page.h"
#include "printing/cups_queue.h"
#include "rules/start_order.h"
#include "support/pdf_reader.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

constexpr int kAgilitySmall1 = 12;
constexpr int32_t kPrintThis = 4084;
constexpr int32_t kCopies = 4088;
constexpr int32_t kExit = 4067;

class PrintListOnCups : public test::PageHarness {
protected:
    std::unique_ptr<test::CupsQueueLock> queue = std::make_unique<test::CupsQueueLock>();
    fs::path jobs;

    void SetUp() override {
        PageHarness::SetUp();
        jobs = root / "cups-pdf";
        const test::CupsStart start = test::StartCupsQueue(jobs);
        if (start == test::CupsStart::kUnavailable) GTEST_SKIP() << "no CUPS scheduler can be started here";
        ASSERT_EQ(start, test::CupsStart::kReady) << "start_cups_pdf.sh failed";
        QtPlatform desktop;
        platform.printer = desktop.DefaultPrinter();
        ASSERT_TRUE(platform.printer.has_value());
        ASSERT_EQ(platform.printer->name, test::kCupsQueue);

        const PageFunctions caller = test::PrintRequestPage();
        OpenProgram(kPageDuringMeet, &caller);
        MeetState& m = meet();
        m.info.meetForm = 1;
        CopyText(m.info.meetName, Utf8ToCp1252("Vårstevnet på Øya"));
        for (int i = 0; i < 90; ++i) {
            const int e = test::AddEquipage(m, "Bamse" + std::to_string(100 + i));
            test::Enter(m, e, kAgilitySmall1, 0, 8000 + i);
            test::SetRun(m, e, kAgilitySmall1, 0, 3000 + 10 * i);
        }
        OrderAllClasses(m);
        ShowPage(kPageDuringMeet);
    }
};

// A three-page results list printed twice: six jobs of one page each,
// pages 1, 2, 3, 1, 2, 3, each numbered of 3; the page stays shown.
TEST_F(PrintListOnCups, TwoCopiesOfAThreePageListAreSixJobs) {
    app->printRequest = PrintRequest{};
    app->printRequest.kind = kPrintResults;
    app->printRequest.classSlot = kAgilitySmall1;
    ClickButton(test::kShowTestRequest);
    ASSERT_EQ(view()->page(), kPagePrintList);
    EnterText(kCopies, "2");
    ClickButton(kPrintThis);
    EXPECT_TRUE(platform.warnings.empty());
    ASSERT_EQ(app->printRequest.items[0].pageCount, 3) << "the list should take three printer pages";

    const std::vector<fs::path> printed = test::WaitForJobs(jobs, 6);
    ASSERT_EQ(printed.size(), 6u);
    for (size_t job = 0; job < printed.size(); ++job) {
        SCOPED_TRACE(printed[job].string());
        EXPECT_EQ(test::PdfPageCount(printed[job]), 1);
        const std::string text = test::SqueezeBlanks(test::PdfText(printed[job]));
        EXPECT_NE(text.find("Resultater fra - Agility Small 1"), std::string::npos) << text;
        EXPECT_NE(text.find("Side " + std::to_string(job % 3 + 1) + " av 3"), std::string::npos) << text;
    }
    EXPECT_NE(test::PdfText(printed[0]).find("Bamse100"), std::string::npos);
    EXPECT_NE(test::PdfText(printed[5]).find("Bamse189"), std::string::npos);
    EXPECT_EQ(view()->page(), kPagePrintList);
    ClickButton(kExit);
    EXPECT_EQ(view()->page(), kPageDuringMeet);
}

}  // namespace
}  // namespace kavalto
