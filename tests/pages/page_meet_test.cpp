// The meet page with real mouse and key events: a new meet and its form,
// the header fields in the autosave, one or two runs, the sponsor and its
// banner, an opened meet, and the replaced meet kept.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "app/app_state.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "exchange/entries_file.h"
#include "page_harness.h"
#include "printing/print_request.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

// Each test starts from an opened program; a new meet comes from the popup after button 4010.
class MeetPage : public test::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        OpenProgram();
    }

    // Entry 478 gives a private meet (meetForm 0) and 477 a club meet (meetForm 1), as the form
    // test shows.
    void NewMeet(int32_t form) {
        ClickButton(4010);
        ClickPopupEntry(form);
    }
    std::vector<fs::path> KeptMeets() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 is a prefix test: only "Forrige-…" files ending in ".agi"
            // count as kept meets.
            if (name.rfind("Forrige-", 0) == 0 && entry.path().extension() == ".agi") kept.push_back(entry.path());
        }
        return kept;
    }
    bool Shown(int32_t id) const {
        const int32_t index = ItemIndex(id);
        return index >= 0 && widgets().items[static_cast<size_t>(index)].visible != 0;
    }
    fs::path Picture(const char* name, int width, int height) const {
        // A solid colour of (200, 30, 40), so the banner test can look for that exact pixel on
        // screen.
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(QColor(200, 30, 40));
        const fs::path path = root / name;
        // QImage::save picks the format from the file's suffix, so "tiff.tif" is written as TIFF.
        EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
        return path;
    }
};

TEST_F(MeetPage, CancellingTheNewMeetKeepsTheMeetButLeavesItWithOneRun) {
    test::AddEquipage(meet(), "Tass");
    CopyText(meet().info.meetName, "Vårstevnet");
    // Two runs first, so that cancelling can be seen to set the meet back to one run.
    meet().info.singleRun = 0;
    ClickButton(4010);
    ClickPopupEntry(443);  // "Avbryt"
    EXPECT_EQ(meet().equipageCount(), 1);
    EXPECT_STREQ(meet().info.meetName, "Vårstevnet");
    EXPECT_EQ(meet().info.singleRun, 1);
    EXPECT_EQ(AutosavedMeet().info.singleRun, 1);
    // Cancelling keeps no earlier meet.
    EXPECT_TRUE(KeptMeets().empty());
}

// A private meet has none of the club's files and types its own id; a club
// meet's id comes from the club's file.
TEST_F(MeetPage, TheMeetFormDecidesTheClubButtonsAndTheIdField) {
    const struct {
        int32_t form;
        int32_t meetForm;
        bool club;
    } cases[] = {{478, 0, false}, {477, 1, true}, {478, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        NewMeet(c.form);
        EXPECT_EQ(meet().info.meetForm, c.meetForm);
        EXPECT_EQ(AutosavedMeet().info.meetForm, c.meetForm);
        // These buttons exist in the bar only for a club meet; 4020 is there for both forms.
        for (const int32_t id : {4054, 4055, 4024, 1}) EXPECT_EQ(FindButton(bar(), id) >= 0, c.club) << id;
        EXPECT_GE(FindButton(bar(), 4020), 0);
        // The meet id field can be typed in only for a private meet.
        EXPECT_EQ(FindTextField(widgets(), 15)->enabled != 0, !c.club);
        EXPECT_STREQ(widgets().valueBoxes[0].text, c.club ? "VHX stevne" : "Privat stevne");
    }
}

TEST_F(MeetPage, EveryCommittedHeaderFieldIsInTheAutosaveAtOnce) {
    NewMeet(478);
    PickOption(5007, 1);  // a text advert shows the sponsor text field
    const struct {
        int32_t field;
        const char* typed;
        // The lambdas capture nothing, so they convert to plain function pointers.
        std::string (*stored)(const MeetInfo&);
    } cases[] = {
        {15, "NKK-2026-17", [](const MeetInfo& i) { return std::string(i.meetId); }},
        {17, "12. juni", [](const MeetInfo& i) { return std::string(i.meetDate); }},
        {16, "Bergen Hundeklubb", [](const MeetInfo& i) { return std::string(i.organiser); }},
        {12, "Sommerstevnet", [](const MeetInfo& i) { return std::string(i.meetName); }},
        {18, "Dyrebutikken", [](const MeetInfo& i) { return std::string(i.sponsorText); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EnterText(c.field, c.typed);
        EXPECT_EQ(c.stored(meet().info), c.typed);
        EXPECT_EQ(c.stored(AutosavedMeet().info), c.typed);
    }
    // Tab commits as well.
    EnterText(12, "Høststevnet", Qt::Key_Tab);
    // meetName holds CP1252, so "ø" is compared as the byte \xF8.
    EXPECT_STREQ(AutosavedMeet().info.meetName, "H\xF8ststevnet");
}

TEST_F(MeetPage, DobbelShowsTheRunSelectorAndEnkelHidesItAndGoesBackToTheFirstRun) {
    NewMeet(477);
    // A one-run club meet hides the run selector.
    EXPECT_FALSE(Shown(257));
    PickOption(5009, 1);  // "Dobbel"
    EXPECT_EQ(meet().info.singleRun, 0);
    EXPECT_TRUE(Shown(257));
    // Option 2 makes run 1 current and marks it as the agility final, and writes a journal line.
    PickOption(257, 2);   // "Agility Finale"
    EXPECT_EQ(meet().info.currentRun, 1);
    EXPECT_EQ(meet().info.agilityFinal, 1);
    EXPECT_EQ(AutosavedMeet().info.currentRun, 1);
    const JournalRead journal = ReadJournal(JournalPath(app->dataFolder));
    ASSERT_TRUE(journal.ok) << journal.error;
    EXPECT_EQ(journal.lines.back().source, "final selection");
    EXPECT_EQ(journal.lines.back().newValue, "Agility finale valgt som løp");
    // "Enkel" clears the final and the current run as well as hiding the selector.
    PickOption(5009, 0);  // "Enkel"
    EXPECT_EQ(meet().info.singleRun, 1);
    EXPECT_EQ(meet().info.currentRun, 0);
    EXPECT_EQ(meet().info.agilityFinal, 0);
    EXPECT_FALSE(Shown(257));
    EXPECT_EQ(AutosavedMeet().info.currentRun, 0);
}

TEST_F(MeetPage, ABannerAdvertWithoutAPictureSaysSoAndAPictureIsKeptOrScaledTo100High) {
    PickOption(5007, 2);  // "Sponsor ønsker banner reklame"
    // Item 256 is shown while no banner has been loaded, and it replaces sponsor text field 18.
    EXPECT_TRUE(Shown(256));
    EXPECT_FALSE(Shown(18));

    const struct {
        const char* name;
        int width, height;
        int keptWidth, keptHeight;
    } cases[] = {{"low.png", 300, 80, 300, 80}, {"high.png", 400, 200, 200, 100}, {"tiff.tif", 120, 100, 120, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers the file dialog that button 4056 opens.
        platform.dialogAnswers.push_back(Picture(c.name, c.width, c.height).string());
        ClickButton(4056);
        ASSERT_TRUE(meet().banner.has_value());
        EXPECT_EQ(meet().banner->width, c.keptWidth);
        EXPECT_EQ(meet().banner->height, c.keptHeight);
        ASSERT_TRUE(AutosavedMeet().banner.has_value());
        EXPECT_EQ(AutosavedMeet().banner->height, c.keptHeight);
        // The notice is hidden once a picture is loaded.
        EXPECT_FALSE(Shown(256));
    }
    // The picture's red is drawn on the page at row 21.
    const Colour at = PixelAt(Screen(), 171, ui().grid.rowY[21] + 5);
    EXPECT_EQ(at, (Colour{200, 30, 40}));

    // A file that is no picture changes nothing.
    const fs::path broken = root / "ikke-bilde.png";
    std::ofstream(broken) << "dette er ikke et bilde";
    platform.dialogAnswers.push_back(broken.string());
    ClickButton(4056);
    EXPECT_EQ(platform.warnings.back(), "Ikke mulig å laste filen");
    // The failed load leaves the 120-wide TIFF banner in place.
    EXPECT_EQ(meet().banner->width, 120);
}

// The meet in memory is never lost when another takes its place.
TEST_F(MeetPage, AReplacedMeetIsKeptInTheDataFolderAndAnOpenedOneShown) {
    MeetState saved;
    // A separate meet written to its own file, which button 4020 then opens.
    test::MakeFreshMeet(saved);
    test::AddEquipage(saved, "Fra fil");
    CopyText(saved.info.meetName, "Lagret stevne");
    saved.info.meetForm = 0;
    const fs::path file = root / "lagret.ags";
    // A private meet, so the opened meet must have no club buttons.
    ASSERT_TRUE(SaveMeetFile(saved, file.string()));

    // The meet in memory that the open must keep as a "Forrige-" file.
    test::AddEquipage(meet(), "I minnet");
    platform.dialogAnswers.push_back(file.string());
    ClickButton(4020);
    EXPECT_STREQ(meet().info.meetName, "Lagret stevne");
    EXPECT_EQ(FindButton(bar(), 4054), -1) << "the opened private meet's buttons";
    EXPECT_STREQ(AutosavedMeet().info.meetName, "Lagret stevne");
    ASSERT_EQ(KeptMeets().size(), 1u);
    MeetState kept;
    // The target is set up first, and then the kept file is loaded into it.
    SetInitialMeet(kept);
    ASSERT_TRUE(LoadMeetFile(kept, KeptMeets()[0].string()));
    ASSERT_EQ(kept.equipageCount(), 1);
    EXPECT_STREQ(kept.equipages[0].dogName, "I minnet");

    // A new meet keeps the opened one beside the first, never over it.
    NewMeet(477);
    // The new meet adds a second kept file instead of replacing the first, and starts with no
    // equipages.
    EXPECT_EQ(KeptMeets().size(), 2u);
    EXPECT_EQ(meet().equipageCount(), 0);

    // A file that cannot be opened replaces nothing and keeps nothing.
    test::AddEquipage(meet(), "Igjen");
    platform.dialogAnswers.push_back((root / "finnes-ikke.ags").string());
    ClickButton(4020);
    EXPECT_EQ(platform.warnings.back(), "Filen kan ikke åpnes");
    EXPECT_EQ(meet().equipageCount(), 1);
    // A failed open keeps the meet in memory and keeps no file.
    EXPECT_EQ(KeptMeets().size(), 2u);
}

// Leaving the page takes over what is being typed; the autosave is read
// only at the first visit.
TEST_F(MeetPage, LeavingTakesOverTheTypingAndLaterVisitsDoNotReadTheAutosaveAgain) {
    ClickItem(12);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    // Typed but not committed with Enter or Tab.
    TypeText("Uferdig");
    // Leaving the page commits the typing to the meet and to the autosave.
    ShowPage(2);
    EXPECT_STREQ(meet().info.meetName, "Uferdig");
    EXPECT_STREQ(AutosavedMeet().info.meetName, "Uferdig");

    MeetState other;
    test::MakeFreshMeet(other);
    CopyText(other.info.meetName, "Et annet stevne");
    // The autosave is overwritten with another meet; coming back must not read it, so both the
    // meet and the field keep "Uferdig".
    ASSERT_TRUE(SaveMeetFile(other, Autosave().string()));
    ShowPage(1);
    EXPECT_STREQ(meet().info.meetName, "Uferdig");
    EXPECT_EQ(GetText(widgets(), 12), "Uferdig");
}

TEST_F(MeetPage, TheMissingBannerNoticeIsInTheObsTextColour) {
    PickOption(5007, 2);
    ASSERT_TRUE(Shown(256));
    const Rect r = ItemRect(widgets(), ui(), ItemIndex(256));
    const Colour obs = ui().skin.colours.obsText;
    int found = 0;
    for (int32_t y = r.y; y < r.y + 30; ++y) {
        // Counts the pixels of the obs text colour in a 300×30 box at the notice.
        for (int32_t x = r.x; x < r.x + 300; ++x) found += PixelAt(Screen(), x, y) == obs ? 1 : 0;
    }
    EXPECT_GT(found, 20);
    // A text advert hides the notice and shows the sponsor text field instead, and stores no wish
    // for a banner.
    PickOption(5007, 1);
    EXPECT_FALSE(Shown(256));
    EXPECT_TRUE(Shown(18));
    EXPECT_EQ(AutosavedMeet().info.sponsorWantsBanner, 0);
}

TEST_F(MeetPage, TheEntryFormButtonsOpenThePrintListOnABlankForm) {
    const struct {
        int32_t button;
        int32_t kind;
    } cases[] = {{4062, kPrintEquipageEntryForm}, {4063, kPrintTeamEntryForms}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The page is set directly each time, because each button leaves it.
        view()->SetPage(kPageMeet);
        Settle();
        ClickButton(c.button);
        EXPECT_EQ(view()->page(), kPagePrintList);
        EXPECT_EQ(app->printRequest.kind, c.kind);
        // A blank form belongs to no team, so team is -1 and there is one copy.
        EXPECT_EQ(app->printRequest.team, -1);
        EXPECT_EQ(app->printRequest.count(), 1);
    }
}

// The club's entries file: read as a new meet (the one before kept), then
// as an update; a file of another meet is refused with one message.
TEST_F(MeetPage, TheClubsEntriesFileIsReadAsANewMeetOrAnUpdate) {
    test::AddEquipage(meet(), "Fra før");
    const fs::path entries = root / "pamelding.vhx";
    // Writes the records in the entries file's byte form, replacing the file each time.
    const auto write = [&](const std::vector<std::map<int, std::string>>& records) {
        const std::vector<uint8_t> bytes = test::EntriesBytes(records);
        std::ofstream(entries, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
    };
    write({test::DogFields("NO1", "AG-Liten-1", "8001", "Tass"), test::DogFields("NO2", "AG-Liten-1", "8002", "Pus")});
    platform.dialogAnswers.push_back(entries.string());
    // Read as a new meet: two dogs, the id taken from the file, and the meet before kept.
    ClickButton(4054);
    ASSERT_EQ(meet().equipageCount(), 2);
    EXPECT_EQ(AutosavedMeet().equipageCount(), 2);
    EXPECT_EQ(GetText(widgets(), 15), test::kMeetId);
    EXPECT_EQ(KeptMeets().size(), 1u);

    write({test::DogFields("NO1", "AG-Liten-1", "8001", "Tass"), test::DogFields("NO3", "AG-Liten-1", "8003", "Bamse")});
    platform.dialogAnswers.push_back(entries.string());
    // The update goes to the review page first and changes nothing until button 4190.
    ClickButton(4055);
    ASSERT_EQ(view()->page(), kPageEntriesReview);
    EXPECT_EQ(meet().equipageCount(), 2) << "the update is looked over first";
    ClickButton(4190);  // "Bruk oppdateringen"
    // NO1 is already there, so the update adds only NO3.
    EXPECT_EQ(meet().equipageCount(), 3);
    EXPECT_EQ(AutosavedMeet().equipageCount(), 3);
    EXPECT_EQ(KeptMeets().size(), 1u) << "an update replaces nothing";

    const size_t warnings = platform.warnings.size();
    // A record whose field 1 differs from this meet's is refused with exactly one warning, and
    // nothing is added.
    write({test::With(test::DogFields("NO4", "AG-Liten-1", "8004"), 1, "9999 Annet")});
    platform.dialogAnswers.push_back(entries.string());
    ClickButton(4055);
    ASSERT_EQ(platform.warnings.size(), warnings + 1);
    EXPECT_EQ(platform.warnings.back(), "Feil stevne ID");
    EXPECT_EQ(meet().equipageCount(), 3);
}

}  // namespace
}  // namespace kavalto
