// The lists page's print button on a real CUPS queue (cups-pdf, set up by
// the printing tests' script): a list of three printer pages goes out as
// three jobs of one page each, named after the program. Skipped where no
// scheduler can be started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "list_pages_fixture.h"
#include "pages/misc_list_rows.h"
#include "platform/qt_platform.h"
#include "printing/gui/printer_target.h"
#include "support/pdf_reader.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kHoppSmall2 = 1;

std::string Script() { return (fs::path(KAVALTO_TEST_DATA).parent_path() / "printing" / "start_cups_pdf.sh").string(); }

int JobOf(const fs::path& file) {
    std::smatch m;
    const std::string name = file.filename().string();
    return std::regex_search(name, m, std::regex("job_(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The finished jobs' PDFs, oldest first, once count of them are there.
std::vector<fs::path> WaitForJobs(const fs::path& folder, size_t count) {
    std::vector<fs::path> files;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (std::chrono::steady_clock::now() < deadline) {
        files.clear();
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".pdf") files.push_back(entry.path());
        }
        if (files.size() >= count) break;
        std::this_thread::sleep_for(200ms);
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return JobOf(a) < JobOf(b); });
    return files;
}

// The queue is one for the whole machine: tests that print on it take
// turns through this lock, held from the queue's set-up to the last job.
class QueueTurn {
public:
    QueueTurn() : fd_(open("/tmp/kavalto-cups-queue.lock", O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~QueueTurn() {
        if (fd_ >= 0) close(fd_);
    }
    QueueTurn(const QueueTurn&) = delete;
    QueueTurn& operator=(const QueueTurn&) = delete;

private:
    int fd_;
};

class ListsPagePrinting : public test::ListPagesHarness {};

TEST_F(ListsPagePrinting, AListOfThreePagesIsThreePrintJobs) {
    const QueueTurn turn;
    const fs::path out = test::MakeTempFolder("lists-cups-pdf");
    const int status = std::system(("bash " + Script() + " " + out.string()).c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no CUPS scheduler can be started here";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "start_cups_pdf.sh failed";
    QtPlatform desktop;
    platform.printer = desktop.DefaultPrinter();
    ASSERT_TRUE(platform.printer.has_value());

    OpenProgram();
    for (int i = 0; i < 130; ++i) {
        const int e = test::AddEquipage(meet(), "Bamse" + std::to_string(100 + i));
        CopyText(meet().equipages[static_cast<size_t>(e)].handlerName, "F" + std::to_string(100 + i));
        test::Enter(meet(), e, kHoppSmall2, 0, 8000 + i);
    }
    // The pages the printer's page takes for these rows.
    PrinterTarget counting(meet(), platform.printer->name, "Kavalto");
    ASSERT_TRUE(counting.Ready());
    PrintEngine engine;
    AttachTarget(engine, counting);
    engine.counting = true;
    const ParticipantList list{kListAllStarts, BuildMiscListRows(meet(), kListAllStarts)};
    int pages = 1;
    while (!RenderParticipantList(meet(), engine, list) && pages < 100) ++pages;
    ASSERT_EQ(pages, 3) << "the list should take three printer pages";

    ShowPage(kPageEquipages);
    OpenMiscellaneousLists(context());
    Settle();
    ClickButton(4139);
    ClickButton(4083);
    EXPECT_TRUE(platform.warnings.empty());
    EXPECT_EQ(view()->page(), kPageLists);

    const std::vector<fs::path> jobs = WaitForJobs(out, 3);
    ASSERT_EQ(jobs.size(), 3u);
    int rows = 0;
    for (const fs::path& job : jobs) {
        EXPECT_EQ(test::PdfPageCount(job), 1) << job;
        EXPECT_EQ(job.filename().string().rfind("Kavalto", 0), 0u) << job;
        const std::string text = test::PdfText(job);
        EXPECT_NE(text.find("Liste over alle starter"), std::string::npos) << text;
        for (int i = 0; i < 130; ++i) rows += text.find("F" + std::to_string(100 + i)) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(rows, 130);
    fs::remove_all(out);
}

}  // namespace
}  // namespace kavalto
