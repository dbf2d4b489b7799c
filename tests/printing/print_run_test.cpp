// The document loop on the printer: copies, every sheet a job of its own,
// Esc between two items, and the counting pass's end.
#include <gtest/gtest.h>

#include <regex>

#include "print_fixture.h"
#include "printing/participant_list_form.h"
#include "printing/print_run.h"
#include "recording_printer.h"

namespace kavalto::test {
namespace {

constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;

// Equipages in a class, each with a clean run.
void FillClass(MeetState& meet, int slot, int count) {
    for (int i = 0; i < count; ++i) {
        const int e = AddEquipage(meet, "Hund" + std::to_string(slot) + "-" + std::to_string(i));
        Enter(meet, e, slot, 0, 1000 * (slot + 1) + i);
        SetRun(meet, e, slot, 0, 3000 + i);
    }
}

// A results list of three printer pages (100 rows) and one of a single page.
class PrinterRunTest : public ::testing::Test {
protected:
    MeetState meet;
    PrintEngine engine;
    RecordingPrinter printer;
    std::vector<PrintItem> items{{kFormResults, kAgilitySmall1}, {kFormResults, kHoppSmall1}};

    void SetUp() override {
        MakePrintMeet(meet);
        FillClass(meet, kAgilitySmall1, 100);
        FillClass(meet, kHoppSmall1, 3);
    }

    std::vector<int> PageIndexes() const {
        std::vector<int> pages;
        for (const RecordingPrinter::Sheet& sheet : printer.sheets) pages.push_back(sheet.pageIndex);
        return pages;
    }
};

TEST_F(PrinterRunTest, ThreePagesTwoCopiesAreSixJobsEachNumbered) {
    ASSERT_TRUE(PrintItems(meet, engine, printer, items, false, 0, 2));
    EXPECT_EQ(items[0].pageCount, 3);
    EXPECT_EQ(PageIndexes(), (std::vector<int>{0, 1, 2, 0, 1, 2}));
    for (size_t s = 0; s < printer.sheets.size(); ++s) {
        EXPECT_TRUE(printer.sheets[s].ended) << "sheet " << s;
        const std::string footer = "Side  " + std::to_string(printer.sheets[s].pageIndex + 1) + " av 3";
        EXPECT_EQ(printer.TextsWith(s, "Side"), std::vector<std::string>{footer}) << "sheet " << s;
    }
    // Each copy starts the list again.
    EXPECT_EQ(printer.TextsWith(0, "Hund12-0").size(), 1u);
    EXPECT_EQ(printer.TextsWith(3, "Hund12-0").size(), 1u);
}

TEST_F(PrinterRunTest, CopiesOutsideOneToNinetyNinePrintOnce) {
    struct Case {
        int copies;
        size_t sheets;
    };
    for (const Case c : {Case{0, 3}, Case{-4, 3}, Case{1, 3}, Case{99, 297}, Case{100, 3}}) {
        printer.sheets.clear();
        ASSERT_TRUE(PrintItems(meet, engine, printer, items, false, 0, c.copies)) << c.copies;
        EXPECT_EQ(printer.sheets.size(), c.sheets) << c.copies;
    }
}

TEST_F(PrinterRunTest, AllItemsInOrderAndOnlyTheCurrentOtherwise) {
    ASSERT_TRUE(PrintItems(meet, engine, printer, items, true, 1, 1));
    EXPECT_EQ(PageIndexes(), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(printer.TextsWith(3, "Hund0-0").size(), 1u);
    // A one-page list has no page numbers.
    EXPECT_TRUE(printer.TextsWith(3, "Side").empty());

    printer.sheets.clear();
    ASSERT_TRUE(PrintItems(meet, engine, printer, items, false, 1, 1));
    EXPECT_EQ(PageIndexes(), (std::vector<int>{0}));
    printer.sheets.clear();
    EXPECT_TRUE(PrintItems(meet, engine, printer, items, false, 7, 1));
    EXPECT_TRUE(printer.sheets.empty());
}

TEST_F(PrinterRunTest, ASheetThatCannotStartEndsTheRun) {
    printer.refuseSheet = 1;
    EXPECT_FALSE(PrintItems(meet, engine, printer, items, true, 0, 1));
    EXPECT_EQ(printer.sheets.size(), 1u);
}

// Esc is asked between two items: in the counting pass it stops everything,
// while printing it stops after the item being printed.
TEST_F(PrinterRunTest, EscStopsBetweenTwoItems) {
    items.push_back({kFormStatistics});
    struct Case {
        const char* what;
        int escapeAtCall;
        std::vector<int> pages;
        std::vector<std::pair<int, int>> reports;
    };
    const Case cases[] = {
        {"never", -1, {0, 1, 2, 0, 0}, {{0, 3}, {1, 3}, {2, 3}}},
        {"counting", 1, {}, {}},
        {"after the first item", 3, {0, 1, 2}, {{0, 3}}},
        {"before the last item", 4, {0, 1, 2, 0}, {{0, 3}, {1, 3}}},
    };
    for (const Case& c : cases) {
        printer.sheets.clear();
        int calls = 0;
        std::vector<std::pair<int, int>> reports;
        RunProgress progress;
        progress.stop = [&] { return ++calls == c.escapeAtCall; };
        progress.report = [&](int done, int total) { reports.emplace_back(done, total); };
        EXPECT_EQ(PrintItems(meet, engine, printer, items, true, 0, 1, &progress), c.escapeAtCall < 0) << c.what;
        EXPECT_EQ(progress.stopped, c.escapeAtCall > 0) << c.what;
        EXPECT_EQ(PageIndexes(), c.pages) << c.what;
        EXPECT_EQ(reports, c.reports) << c.what;
    }
}

// A page too small for more than one row per page: the counting of a
// 10 001-row list ends at 10 000 pages and that many are printed.
TEST(PrintRun, CountingEndsAFormAfterTenThousandPages) {
    MeetState meet;
    MakePrintMeet(meet);
    ParticipantList list{kListAllStarts, std::vector<ParticipantListRow>(kMaxCountedPages + 1)};
    RecordingPrinter printer(210, 40);
    PrintEngine engine;
    ASSERT_TRUE(PrintParticipantList(meet, engine, printer, list));
    EXPECT_EQ(engine.pageCount, 10000);
    EXPECT_EQ(printer.sheets.size(), 10000u);
}

}  // namespace
}  // namespace kavalto::test
