// "Rettelser denne klassen": the class's changes to recorded results from
// the journal, printed through the print list page to PDF and by the
// command line from the meet file with its journal beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "page_during_meet_fixture.h"
#include "support/cli_runner.h"
#include "support/pdf_reader.h"

namespace kavalto {
namespace {

using namespace test;

constexpr int32_t kCorrectionsEntry = 690;  // "Rettelser denne klassen"
constexpr int32_t kPdfThis = 4089;          // "Denne til PDF"

class Corrections : public DuringMeetTest {
protected:
    // Two starters timed; the first one's time changed after the second.
    void TimeTwoAndCorrectTheFirst(const char* first, const char* second, const char* corrected) {
        Key(Qt::Key_Return);
        TypeText(first);
        Key(Qt::Key_Return);
        TypeText(second);
        Key(Qt::Key_Return);
        ClickButton(kFirst);
        Key(Qt::Key_Return);
        TypeText(corrected);
        Key(Qt::Key_Return);
    }
};

TEST_F(Corrections, TheFormListsTheClassesCorrectionsOnPaperAndFromTheCommandLine) {
    PickClass(kAgilitySmall1);
    TimeTwoAndCorrectTheFirst("30", "31", "32");    // another class: not on the form
    PickClass(kHoppSmall1);
    TimeTwoAndCorrectTheFirst("40.11", "38", "41");

    ClickButton(kResultsButton);
    ASSERT_EQ(PopupCodes().back(), 443) << "Avbryt last";
    ASSERT_EQ(PopupCodes()[PopupCodes().size() - 2], kCorrectionsEntry);
    ClickPopupEntry(kCorrectionsEntry);
    ASSERT_EQ(view()->page(), kPagePrintList);
    const std::filesystem::path pdf = root / "rettelser.pdf";
    platform.dialogAnswers.push_back(pdf.string());
    ClickButton(kPdfThis);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = SqueezeBlanks(PdfText(pdf));
    EXPECT_NE(text.find("Rettelser"), std::string::npos) << text;
    EXPECT_NE(text.find("8001 Aks Tid 40.11 41.00"), std::string::npos) << text;
    EXPECT_EQ(CountOf(text, "Tid "), 1) << "one correction: " << text;
    for (const char* absent : {"38.00", "30.00", "32.00", "Ingen rettelser"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in " << text;
    }

    const std::filesystem::path cliPdf = root / "cli-rettelser.pdf";
    const CliRun run = RunCli({"pdf", Autosave().string(), "--form", "corrections", "--class", "0", cliPdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PdfText(cliPdf), PdfText(pdf));

    // A class without corrections says so.
    const CliRun none = RunCli({"pdf", Autosave().string(), "--form", "corrections", "--class", "2", cliPdf.string()});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_NE(PdfText(cliPdf).find("Ingen rettelser"), std::string::npos);
}

}  // namespace
}  // namespace kavalto
