// The print list page's printer and PDF buttons without a real printer:
// the missing printer, the save dialog and Esc.
#include <gtest/gtest.h>

#include <fstream>

#include "gui_support/scripted_platform.h"
#include "print_fixture.h"
#include "printing/gui/print_list_run.h"
#include "printing/print_request.h"

// Requests are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kavalto::test {
namespace {

// Slots 0 and 12 each get one equipage in SetUp, so the results request expands to two items, Hopp
// Small 1 first and Agility Small 1 second.
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;

// ScriptedPlatform is both the meet's notifier and the source of printer, dialog answers and Esc;
// folder is a fresh temp folder removed in TearDown; remembered receives the path SaveRequestPdf
// reports after a save.
class PrintListRunTest : public ::testing::Test {
protected:
    MeetState meet;
    PrintEngine engine;
    ScriptedPlatform platform;
    PrintRequest request{.kind = kPrintResults, .all = true};
    std::filesystem::path folder;
    std::string remembered;

    void SetUp() override {
        MakePrintMeet(meet);
        meet.notifier = &platform;
        for (int slot : {kHoppSmall1, kAgilitySmall1}) {
            const int e = AddEquipage(meet, "Hund" + std::to_string(slot));
            // Start numbers are 100 + slot, so 100 and 112, and each equipage gets a run so both
            // result lists have a row.
            Enter(meet, e, slot, 0, 100 + slot);
            SetRun(meet, e, slot, 0, 3000);
        }
        BuildPrintItems(meet, request);
        // Stopping SetUp here matters because the tests read items[0] and set current to 1, which
        // needs exactly two items.
        ASSERT_EQ(request.count(), 2);
        folder = MakeTempFolder("print-list");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(PrintListRunTest, WithoutAPrinterTheOperatorIsToldAndNothingIsPrinted) {
    // An empty optional and a named PrinterInfo must both give the same single warning; warnings
    // are cleared each round so each case is checked alone.
    for (const std::optional<PrinterInfo>& printer :
         {std::optional<PrinterInfo>{}, std::optional(PrinterInfo{"Finnes ikke"})}) {
        platform.warnings.clear();
        platform.printer = printer;
        EXPECT_FALSE(PrintRequestItems(meet, engine, platform, request, true, 1));
        EXPECT_EQ(platform.warnings, std::vector<std::string>{"No Printer Device"});
        // The page count stays 0, showing the printer check comes before any counting pass.
        EXPECT_EQ(request.items[0].pageCount, 0) << "nothing is counted without a printer";
    }
}

TEST_F(PrintListRunTest, PdfGoesWhereTheDialogSaysWithItsExtension) {
    // No answer is queued in dialogAnswers, so the one dialog yields no path: the call returns
    // false and the folder stays empty.
    EXPECT_FALSE(SaveRequestPdf(meet, engine, platform, request, true, remembered));
    EXPECT_EQ(platform.dialogs.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // The answer has no extension; the checks below expect ".pdf" added. With all false and
    // current = 1, only the Agility Small 1 item is saved, one page.
    platform.dialogAnswers.push_back((folder / "resultater").string());
    request.current = 1;
    ASSERT_TRUE(SaveRequestPdf(meet, engine, platform, request, false, remembered));
    EXPECT_EQ(PdfPageCount(folder / "resultater.pdf"), 1);
    EXPECT_NE(PdfText(folder / "resultater.pdf").find("Agility Small 1"), std::string::npos);
    // remembered holds the full path with the added extension.
    EXPECT_EQ(remembered, (folder / "resultater.pdf").string());

    // A name already ending in .pdf is kept as given; with all true both items are saved, giving
    // two pages.
    platform.dialogAnswers.push_back((folder / "alle.pdf").string());
    ASSERT_TRUE(SaveRequestPdf(meet, engine, platform, request, true, remembered));
    EXPECT_EQ(PdfPageCount(folder / "alle.pdf"), 2);
    EXPECT_TRUE(platform.warnings.empty());
}

// Esc stops the writing: the older file stays, and nothing is reported.
TEST_F(PrintListRunTest, EscLeavesTheOlderPdfAsItWas) {
    const auto path = folder / "resultater.pdf";
    {
        std::ofstream older(path);
        older << "eldre utskrift";
    }
    platform.dialogAnswers.push_back(path.string());
    // The Esc check reports a stop after its first call, so the run ends after the dialog but
    // before the older file is replaced.
    platform.escapeAfterCalls = 1;
    EXPECT_FALSE(SaveRequestPdf(meet, engine, platform, request, true, remembered));
    EXPECT_EQ(ReadFileText(path), "eldre utskrift");
    EXPECT_TRUE(platform.warnings.empty());
}

}  // namespace
}  // namespace kavalto::test
