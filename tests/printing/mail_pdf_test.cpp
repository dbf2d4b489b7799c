// The results PDF of the e-mail: what it holds at single and double meets,
// and how a failure is reported.
#include <gtest/gtest.h>

#include "print_fixture.h"
#include "printing/mail_pdf.h"

namespace kavalto::test {
namespace {

// Class slots as in the other printing tests: Hopp Small 1, Agility Small 1, Lag Small.
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;
constexpr int kTeamSmall = 24;

// Summary of one mail PDF; pages stays -1 and text empty when building fails.
struct MailPdf {
    bool ok = false;
    int pages = -1;
    std::string text;
};

// Builds the mail PDF into a new temporary folder, reads back its page count and blank-squeezed
// text, and deletes the folder, so only the summary is kept.
MailPdf Build(MeetState& meet, int kind, int index) {
    const auto folder = MakeTempFolder("mail");
    // Resolves to folder/mail.pdf, the path the failure test below turns into a directory.
    const std::string path = MailPdfPath(folder.string());
    PrintEngine engine;
    MailPdf out;
    out.ok = BuildMailPdf(meet, engine, kind, index, path);
    if (out.ok) {
        out.pages = PdfPageCount(path);
        out.text = SqueezeBlanks(PdfText(path));
    }
    std::filesystem::remove_all(folder);
    return out;
}

// A double meet: Rex runs Hopp and Agility Small 1 in both runs and is in a
// team that runs both runs; 45 other dogs make the Hopp list longer than a page.
void MakeDoubleMeet(MeetState& meet) {
    MakePrintMeet(meet);
    // Double meet: two runs, with run 1 turned on for each class below.
    meet.info.singleRun = 0;
    for (int slot : {kHoppSmall1, kAgilitySmall1, kTeamSmall}) {
        meet.classes[slot].inRun[1] = 1;
        // Standard time 40.00 leaves every run below clean.
        meet.classes[slot].standardTime[0] = meet.classes[slot].standardTime[1] = 4000;
    }
    int members[3];
    for (int i = 0; i < 3; ++i) {
        // Rex is added first, so it is equipage 0, the index the double-meet tests pass.
        members[i] = AddEquipage(meet, i == 0 ? "Rex" : "Medlem" + std::to_string(i));
        for (int run = 0; run < 2; ++run) {
            for (int slot : {kHoppSmall1, kAgilitySmall1, kTeamSmall}) {
                // Start numbers vary with slot and member: Rex is 8000 in Hopp, 8120 in Agility
                // and 8240 in the team class.
                Enter(meet, members[i], slot, run, 8000 + 10 * slot + i);
                // Times 30.00 + 1.00 × member + 0.01 × run, so the order is the same in both runs.
                SetRun(meet, members[i], slot, run, 3000 + 100 * i + run);
            }
        }
    }
    const int t = AddTeam(meet, "Lynet", kTeamSmall, members[0], members[1], members[2]);
    meet.teams[t].inRun[1] = 1;
    for (int i = 0; i < 45; ++i) {
        const int e = AddEquipage(meet, "Fyll" + std::to_string(i));
        // The fillers run only Hopp, run 0.
        Enter(meet, e, kHoppSmall1, 0, 9000 + i);
        SetRun(meet, e, kHoppSmall1, 0, 3500 + i);
    }
}

TEST(MailPdf, EquipageAtADoubleMeet) {
    MeetState meet;
    MakeDoubleMeet(meet);
    // Printing from the second run; checked at the end to be left unchanged.
    meet.info.currentRun = 1;
    const MailPdf pdf = Build(meet, kMailPdfEquipage, 0);
    ASSERT_TRUE(pdf.ok);
    // Per run: judge sheet and first results page of Hopp, Agility and the
    // team; then the combined results of Agility and of the team class.
    EXPECT_EQ(pdf.pages, 2 * 6 + 2);
    // Rex's judge sheets, one for Hopp and one for Agility, in each run, each titled with its
    // run's name.
    EXPECT_EQ(CountOf(pdf.text, "Kritikk Skjema - Kvalifisering - Rex"), 2);
    EXPECT_EQ(CountOf(pdf.text, "Kritikk Skjema - Finale - Rex"), 2);
    EXPECT_EQ(CountOf(pdf.text, "Kritikk Skjema - Kvalifisering - Lynet"), 1);
    EXPECT_NE(pdf.text.find("Sammenlagte Resultater fra - Finale - Hopp + Agility - Small 1"), std::string::npos);
    EXPECT_NE(pdf.text.find("Sammenlagte Resultater fra - Lag Small"), std::string::npos);
    // A double meet's mail has no statistics page.
    EXPECT_EQ(pdf.text.find("Statistikk"), std::string::npos);
    EXPECT_EQ(pdf.text.find("Side"), std::string::npos);  // no page numbers
    // Building for both runs does not leave a different current run behind.
    EXPECT_EQ(meet.info.currentRun, 1);
}

TEST(MailPdf, TeamAtADoubleMeet) {
    MeetState meet;
    MakeDoubleMeet(meet);
    const MailPdf pdf = Build(meet, kMailPdfTeam, 0);
    ASSERT_TRUE(pdf.ok);
    // Worked: 2 pages per run over 2 runs, plus 1, gives 5.
    EXPECT_EQ(pdf.pages, 2 * 2 + 1);
    // The team class results appear once per run.
    EXPECT_EQ(CountOf(pdf.text, "Resultater fra - Kvalifisering - Lag Small"), 1);
    EXPECT_EQ(CountOf(pdf.text, "Resultater fra - Finale - Lag Small"), 1);
}

TEST(MailPdf, EquipageAtASingleMeetEndsWithTheStatistics) {
    MeetState meet;
    MakePrintMeet(meet);
    const int e = AddEquipage(meet, "Rex");
    Enter(meet, e, kHoppSmall1, 0, 8001);
    SetRun(meet, e, kHoppSmall1, 0, 3000);
    const MailPdf pdf = Build(meet, kMailPdfEquipage, e);
    ASSERT_TRUE(pdf.ok);
    // Hopp judge sheet, results page and the closing statistics page.
    EXPECT_EQ(pdf.pages, 3);
    EXPECT_NE(pdf.text.find("Statistikk"), std::string::npos);
}

TEST(MailPdf, FailuresAreReportedOnceAndUnknownRecipientsNotAtAll) {
    MeetState meet;
    MakePrintMeet(meet);
    AddEquipage(meet, "Rex");
    RecordingNotifier notifier;
    meet.notifier = &notifier;
    const auto folder = MakeTempFolder("mail-fail");
    // A directory with contents sits where the PDF should go, so saving must fail.
    std::filesystem::create_directories(folder / "mail.pdf" / "opptatt");
    PrintEngine engine;
    EXPECT_FALSE(BuildMailPdf(meet, engine, kMailPdfEquipage, 0, MailPdfPath(folder.string())));
    // One warning naming the path and the reason, not one per page or item.
    EXPECT_EQ(notifier.warnings, std::vector<std::string>{"PDF lagringsfeil: " + (folder / "mail.pdf").string() +
                                                          " – Det er en mappe, ikke en fil"});
    // The directory and what it holds are left in place.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "mail.pdf" / "opptatt"));

    notifier.warnings.clear();
    // Only equipage 0 exists and there is no team, so both of these fail without a warning and
    // write no file.
    EXPECT_FALSE(BuildMailPdf(meet, engine, kMailPdfEquipage, 1, (folder / "a.pdf").string()));
    EXPECT_FALSE(BuildMailPdf(meet, engine, kMailPdfTeam, 0, (folder / "b.pdf").string()));
    EXPECT_TRUE(notifier.warnings.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "a.pdf"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kavalto::test
