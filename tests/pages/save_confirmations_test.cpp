// Every save says on the status line what it wrote, without a dialog: the
// meet, the ring's and the club's results files, a PDF with its pages; the
// club's file with classes of the run still without results asks first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "app/cp1252.h"
#include "meet/text_field.h"
#include "page_harness.h"
#include "support/pdf_reader.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

// Button ids are the caption numbers that ClickButton takes. 4062 is the same id the print request
// page fills with the equipage entry form.
constexpr int32_t kSaveClub = 4023;
constexpr int32_t kSaveMeet = 4021;
constexpr int32_t kSaveRing = 4022;
constexpr int32_t kEquipageForm = 4062;
constexpr int32_t kPdfThis = 4089;
// Indexes into meet().classes and classLongName.
constexpr int kHoppSmall1 = 0;
constexpr int kAgilitySmall1 = 12;

class SaveConfirmations : public test::PageHarness {
protected:
    // Two dogs are entered in both classes, but only Hopp Small 1 gets runs. This leaves Agility
    // Small 1 without results, which makes the club save ask first.
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
        MeetState& m = meet();
        m.info.meetForm = 1;
        CopyText(m.info.meetId, "4711");
        // Hopp Small 1 is run; Agility Small 1 is not yet.
        for (int i = 0; i < 2; ++i) {
            const int dog = test::AddEquipage(m, "Hund");
            test::Enter(m, dog, kHoppSmall1, 0, 8001 + i);
            test::Enter(m, dog, kAgilitySmall1, 0, 8101 + i);
        }
        // Both runs, 3500 and 3600, come in under the standard time of 4000. The ring save then
        // reports "2 resultater".
        m.classes[kHoppSmall1].standardTime[0] = 4000;
        test::SetRun(m, 0, kHoppSmall1, 0, 3500);
        test::SetRun(m, 1, kHoppSmall1, 0, 3600, 1);
    }
    // The status line is converted from CP1252 so it can be compared with UTF-8 literals holding
    // "ø".
    std::string Notice() const { return Cp1252ToUtf8(ui().notice); }
    // Queues the path as the answer to the file dialog that the click should open, and returns the
    // path for the existence checks.
    fs::path Save(int32_t button, const std::string& name) {
        const fs::path path = root / name;
        platform.dialogAnswers.push_back(path.string());
        ClickButton(button);
        return path;
    }
};

TEST_F(SaveConfirmations, EachSaveOfTheAfterMeetPageSaysWhatItWrote) {
    ShowPage(kPageAfterMeet);
    EXPECT_TRUE(fs::exists(Save(kSaveMeet, "stevnet.ags")));
    EXPECT_EQ(Notice(), "Lagret: stevnet.ags");
    EXPECT_TRUE(fs::exists(Save(kSaveRing, "ring.agr")));
    EXPECT_EQ(Notice(), "Ring resultater lagret: 2 resultater (ring.agr)");

    // The question names the single class without results by its long name, converted from CP1252.
    const std::string question =
        "1 klasse i løpet har ingen resultater: " + Cp1252ToUtf8(FieldText(meet().classLongName[kAgilitySmall1])) +
        ". Lagre likevel?";
    // The dialog count is taken first, so the declined save can be shown to open no file dialog.
    const size_t dialogs = platform.dialogs.size();
    // No answer is queued in platform.answers, so the question gets a no and nothing is written.
    Save(kSaveClub, "klubb.agr");
    EXPECT_EQ(platform.defaultNoQuestions, std::vector<std::string>{question});
    EXPECT_EQ(platform.dialogs.size(), dialogs) << "\"Nei\": no file is asked for";
    EXPECT_FALSE(fs::exists(root / "klubb.agr"));
    // A declined save leaves the notice from the ring save in place.
    EXPECT_EQ(Notice(), "Ring resultater lagret: 2 resultater (ring.agr)");

    // A queued yes lets the same question be asked again, which is why two questions are recorded
    // below.
    platform.answers.push_back(true);
    EXPECT_TRUE(fs::exists(Save(kSaveClub, "klubb.agr")));
    EXPECT_EQ(platform.defaultNoQuestions.size(), 2u);
    EXPECT_EQ(Notice(), "VHX resultater lagret: klubb.agr");
}

TEST_F(SaveConfirmations, AFailedSaveKeepsItsMessageAndConfirmsNothing) {
    ShowPage(kPageAfterMeet);
    // The folder "mangler" does not exist under root, so the save fails with one warning. The
    // notice stays empty.
    Save(kSaveMeet, "mangler/stevnet.ags");
    EXPECT_EQ(platform.warnings.size(), 1u);
    EXPECT_EQ(Notice(), "");
}

TEST_F(SaveConfirmations, APdfSaysHowManyPagesItHolds) {
    // From the opening page, the equipage form button leads to the print list, where kPdfThis
    // saves the list as a PDF.
    ClickButton(kEquipageForm);
    ASSERT_EQ(view()->page(), kPagePrintList);
    const fs::path pdf = Save(kPdfThis, "skjema.pdf");
    ASSERT_TRUE(fs::exists(pdf));
    // The count in the notice must equal the pages read back from the written file.
    EXPECT_EQ(Notice(), "PDF lagret: " + std::to_string(test::PdfPageCount(pdf)) + " side (skjema.pdf)");
}

}  // namespace
}  // namespace kavalto
