// The autosave on a disk that fails under the operator's hands (the write
// fault shim makes every write, sync or rename in the data folder fail):
// the keys land where they belong, no message box takes one, the banner
// names the cause and the file on every page, the meet can be saved
// elsewhere, and the first save after the fault writes everything.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "meet/file_error_text.h"
#include "pages/page_during_meet_fixture.h"
#include "ui/window_banner.h"

namespace kavalto::test {
namespace {

class FailingDisk : public DuringMeetTest {
protected:
    void SetUp() override {
        DuringMeetTest::SetUp();
        ASSERT_EQ(meet().currentClass, kHoppSmall1);
        before = ReadFileText(Autosave());
    }
    void TearDown() override {
        DiskWorks();
        DuringMeetTest::TearDown();
    }
    void DiskFails(int error) {
        setenv("KAVALTO_FAULT_FOLDER", DataFolder().c_str(), 1);
        setenv("KAVALTO_FAULT_ERRNO", std::to_string(error).c_str(), 1);
    }
    static void DiskWorks() { unsetenv("KAVALTO_FAULT_FOLDER"); }

    // The operator's keys for the first three starters, as typed in a row.
    void TypeThreeStarters() {
        PressKey(Qt::Key_Return);
        for (const char* keys : {"57.00FF", "28.57VVD", "41,95V"}) {
            TypeText(keys);
            PressKey(Qt::Key_Return);
        }
    }
    void ExpectThreeResults(const MeetState& m) {
        struct Want {
            int e, time, faults, refusals, disqualified;
        };
        for (const Want& w : {Want{0, 5700, 2, 0, 0}, Want{1, 2857, 0, 2, 1}, Want{2, 4195, 0, 1, 0}}) {
            SCOPED_TRACE(testing::Message() << "equipage " << w.e);
            const RunResult& r = m.equipages[static_cast<size_t>(w.e)].entries[EntryOfClass(kHoppSmall1)].run[0];
            EXPECT_EQ(r.time, w.time);
            EXPECT_EQ(r.faults, w.faults);
            EXPECT_EQ(r.refusals, w.refusals);
            EXPECT_EQ(r.disqualified != 0, w.disqualified != 0);
        }
    }
    std::string BannerText() const {
        std::string text;
        for (const BannerWarning& w : ui().banner.warnings) text += w.text;
        return text;
    }
    // The banner is drawn: its left part is in the warning colour.
    bool BannerDrawn() {
        view()->repaint();
        const Rect band = BannerRect(ui());
        return band.width > 0 && PixelAt(Screen(), band.x + 2, band.y + 2) == ui().skin.colours.warning;
    }

    std::string before;
};

TEST_F(FailingDisk, KeysLandOnTheRightDogsWithoutABoxAndTheFirstGoodSaveWritesThemAll) {
    DiskFails(ENOSPC);
    TypeThreeStarters();

    ExpectThreeResults(meet());
    EXPECT_EQ(Run(3, kHoppSmall1).time, 0) << "the next starter is untouched";
    EXPECT_TRUE(platform.warnings.empty()) << platform.warnings.front();
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(BannerText(), "IKKE LAGRET: Disken er full – " + Autosave().string());
    EXPECT_TRUE(BannerDrawn());
    EXPECT_EQ(ReadFileText(Autosave()), before) << "the last good autosave stays as it was";

    // Every page shows it while the disk is full.
    for (const int32_t page : {kPageMeet, kPageEquipages, kPageAfterMeet, kPageDuringMeet}) {
        ShowPage(page);
        EXPECT_TRUE(BannerDrawn()) << "page " << page;
    }

    DiskWorks();
    PressKey(Qt::Key_Return);
    TypeText("33.00");
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(ui().banner.warnings.empty()) << BannerText();
    const MeetState saved = AutosavedMeet();
    ExpectThreeResults(saved);
    EXPECT_EQ(saved.equipages[3].entries[EntryOfClass(kHoppSmall1)].run[0].time, 3300);
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(FailingDisk, TheBannerNamesTheCause) {
    const struct {
        int error;
        const char* cause;
    } cases[] = {{EIO, "I/U-feil"}, {ENOSPC, "Disken er full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        DiskFails(c.error);
        ClickButton(kAddFault);
        EXPECT_NE(BannerText().find(c.cause), std::string::npos) << BannerText();
    }
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(FailingDisk, TheBannerButtonSavesTheMeetElsewhereAndTheAutosaveStaysWhereItWas) {
    DiskFails(EIO);
    TypeThreeStarters();
    const std::filesystem::path elsewhere = root / "minnepinne" / "reserve";
    std::filesystem::create_directories(elsewhere.parent_path());
    platform.dialogAnswers.push_back(elsewhere.string());

    ClickAt(Centre(BannerButtonRect(ui())));

    ASSERT_EQ(platform.dialogs.size(), 1U);
    EXPECT_EQ(platform.dialogs[0].kind, FileKind::kMeet);
    MeetState copy;
    SetInitialMeet(copy);
    ASSERT_TRUE(LoadMeetFile(copy, elsewhere.string() + ".ags"));
    ExpectThreeResults(copy);
    EXPECT_EQ(ui().banner.notice, "Lagret: " + elsewhere.string() + ".ags");
    EXPECT_FALSE(ui().banner.warnings.empty()) << "the autosave is still not written";

    DiskWorks();
    ClickButton(kAddRefusal);
    EXPECT_TRUE(ui().banner.warnings.empty());
    ExpectThreeResults(AutosavedMeet());
}

TEST_F(FailingDisk, ClosingAsksOnceWithNeiAsTheDefaultAndStaysOpen) {
    DiskFails(ENOSPC);
    TypeThreeStarters();

    EXPECT_FALSE(Close()) << "Enter on the question keeps the window";
    ASSERT_EQ(platform.choices.size(), 1U);
    const auto& choice = platform.choices[0];
    EXPECT_EQ(choice.answers.at(static_cast<size_t>(choice.defaultAnswer)), "Nei");
    EXPECT_NE(choice.question.find("Disken er full – " + Autosave().string()), std::string::npos) << choice.question;
    EXPECT_TRUE(platform.warnings.empty());
    ExpectThreeResults(meet());

    // Saved elsewhere first, then closed.
    const std::filesystem::path elsewhere = root / "stevne-reserve.ags";
    platform.choiceAnswers.push_back(0);
    platform.dialogAnswers.push_back(elsewhere.string());
    EXPECT_TRUE(Close());
    MeetState copy;
    SetInitialMeet(copy);
    ASSERT_TRUE(LoadMeetFile(copy, elsewhere.string()));
    ExpectThreeResults(copy);
}

TEST_F(FailingDisk, ASaveElsewhereThatIsCancelledDoesNotClose) {
    DiskFails(ENOSPC);
    platform.choiceAnswers.push_back(0);  // save elsewhere; the dialog is cancelled
    EXPECT_FALSE(Close());
    platform.choiceAnswers.push_back(1);  // close without saving
    EXPECT_TRUE(Close());
}

}  // namespace
}  // namespace kavalto::test
