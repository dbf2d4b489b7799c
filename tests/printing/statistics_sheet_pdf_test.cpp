// The statistics sheet read back from the PDF.
#include <gtest/gtest.h>

#include <regex>

#include "print_fixture.h"

namespace kavalto::test {
namespace {

constexpr int kHoppSmall1 = 0;

// The figures of one line of the sheet, whitespace-separated.
bool HasLine(const std::string& text, const std::string& pattern) {
    // regex_search lets the pattern match anywhere in the extracted PDF text, so surrounding lines
    // do not matter.
    return std::regex_search(text, std::regex(pattern));
}

TEST(StatisticsSheetPdf, CountsAndSharesOfAClass) {
    MeetState meet;
    MakePrintMeet(meet);
    meet.classes[kHoppSmall1].courseLength[0] = 150;
    // Course length and standard time are set so the class's "Snitt m/s" column has figures to
    // show; the expected value is 5.00.
    meet.classes[kHoppSmall1].standardTime[0] = 5000;
    // 10 entered: 2 absent, 3 fault-free, 1 disqualified, 4 with faults.
    for (int i = 0; i < 10; ++i) {
        const int e = AddEquipage(meet, "Hund" + std::to_string(i));
        Enter(meet, e, kHoppSmall1, 0, 8000 + i);
        if (i < 2) SetRun(meet, e, kHoppSmall1, 0, 0, 0, 0, 0, 1);
        else if (i < 5) SetRun(meet, e, kHoppSmall1, 0, 3000);
        else if (i < 6) SetRun(meet, e, kHoppSmall1, 0, 0, 0, 0, 1);
        else SetRun(meet, e, kHoppSmall1, 0, 3000, 1);
    }
    const PrintedPdf pdf = PrintToPdf(meet, {{kFormStatistics}});
    ASSERT_TRUE(pdf.written);
    EXPECT_EQ(pdf.pageCount, 1);
    for (const char* heading : {"Statistikk", "Klasse", "Antall", "Startet", "Feilfrie", "Disket", "Snitt m/s"}) {
        EXPECT_NE(pdf.text.find(heading), std::string::npos) << heading;
    }
    // Worked figures: 8 of 10 started gives 80%; shares of fault-free and disqualified are taken
    // of the 8 starters, 3/8 = 37.5 shown as 37% and 1/8 = 12.5 shown as 12%.
    EXPECT_TRUE(HasLine(pdf.text, "Hopp Small 1\\s+10\\s+100%\\s+8\\s+80%\\s+3\\s+37%\\s+1\\s+12%\\s+5\\.00"))
        << pdf.text;
    // The total line equals the class line because only Hopp Small 1 has entries.
    EXPECT_TRUE(HasLine(pdf.text, "Totalt:\\s+10\\s+100%\\s+8\\s+80%\\s+3\\s+37%\\s+1\\s+12%\\s+5\\.00")) << pdf.text;
}

TEST(StatisticsSheetPdf, MeetWithoutEntriesPrintsTitleAndHeadingsOnly) {
    MeetState meet;
    MakePrintMeet(meet);
    // The class is in run 0 but has no entries, so neither its row nor a total line is printed,
    // only the title and headings.
    meet.classes[kHoppSmall1].inRun[0] = 1;
    const PrintedPdf pdf = PrintToPdf(meet, {{kFormStatistics}});
    ASSERT_TRUE(pdf.written);
    EXPECT_NE(pdf.text.find("Feilfrie"), std::string::npos);
    EXPECT_EQ(pdf.text.find("Hopp Small 1"), std::string::npos);
    EXPECT_EQ(pdf.text.find("Totalt"), std::string::npos);
}

TEST(StatisticsSheetPdf, AllClassesUnderABannerStillFitOnThePage) {
    MeetState meet;
    MakePrintMeet(meet);
    meet.info.hasSponsor = 1;
    meet.info.sponsorWantsBanner = 1;
    meet.banner = MakeBanner(100, 100);  // as high as the banner strip allows
    for (int slot = 0; slot < kClassCount; ++slot) {
        const int e = AddEquipage(meet, "Hund" + std::to_string(slot));
        Enter(meet, e, slot, 0, 8000 + slot);  // a team class counts teams: 24 entries
    }
    const PrintedPdf pdf = PrintToPdf(meet, {{kFormStatistics}});
    ASSERT_TRUE(pdf.written);
    // Every class row, plus the banner, must still fit on a single page.
    EXPECT_EQ(pdf.pageCount, 1);
    EXPECT_NE(pdf.text.find("Lag Large"), std::string::npos);
    EXPECT_TRUE(HasLine(pdf.text, "Totalt:\\s+24\\s+100%")) << pdf.text;
}

TEST(StatisticsSheetPdf, DoubleMeetNamesTheRunInTheTitle) {
    MeetState meet;
    MakePrintMeet(meet);
    meet.info.singleRun = 0;
    meet.info.currentRun = 1;
    // The item's run field is 1, matching the current run, and the title names that run.
    const PrintedPdf pdf = PrintToPdf(meet, {{kFormStatistics, 0, 1}});
    ASSERT_TRUE(pdf.written);
    EXPECT_NE(pdf.text.find("Statistikk - Finale"), std::string::npos);
}

// The sheet asked for one run is printed in that run whatever run is
// current meanwhile (and the current run is left as it was).
TEST(StatisticsSheetPdf, TheItemsRunWinsOverTheCurrentRun) {
    MeetState meet;
    MakePrintMeet(meet);
    meet.info.singleRun = 0;
    for (int i = 0; i < 3; ++i) Enter(meet, AddEquipage(meet, "Hund" + std::to_string(i)), kHoppSmall1, 0, 8000 + i);
    // Equipage 0 is also entered in run 1, so run 1 counts 1 entry while run 0 counts 3, which
    // tells the two runs apart in the totals.
    Enter(meet, 0, kHoppSmall1, 1);
    const struct {
        int current;
        int itemRun;
        const char* title;
        const char* total;
    } cases[] = {
        {0, 1, "Statistikk - Finale", "Totalt:\\s+1\\s+100%"},
        {1, 0, "Statistikk - Kvalifisering", "Totalt:\\s+3\\s+100%"},
        {1, 7, "Statistikk - Finale", "Totalt:\\s+1\\s+100%"},  // no run: the current one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemRun);
        meet.info.currentRun = c.current;
        const PrintedPdf pdf = PrintToPdf(meet, {{kFormStatistics, 0, c.itemRun}});
        ASSERT_TRUE(pdf.written);
        EXPECT_NE(pdf.text.find(c.title), std::string::npos) << pdf.text;
        EXPECT_TRUE(HasLine(pdf.text, c.total)) << pdf.text;
        // Printing an item for another run must restore the meet's current run afterwards.
        EXPECT_EQ(meet.info.currentRun, c.current);
    }
}

}  // namespace
}  // namespace kavalto::test
