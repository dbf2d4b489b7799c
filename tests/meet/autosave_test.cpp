/*
 * Tests the autosave cycle. SaveAutosave writes Current.agi in a folder and moves the file it
 * replaces to Current.agi.bak. LoadAutosaveAtStart reads the autosave back into a meet and reports
 * one of four outcomes: it loaded, found nothing, set an unreadable file aside, or fell back to
 * the backup. Each test starts from a fresh temporary folder and the sample meet, whose notifier
 * records every warning so the tests can count them. An unreadable Current.agi is renamed to a
 * Current-ulesbar- file, which later saves leave alone.
 */
#include <fstream>
#include <iterator>
#include <regex>

#include <gtest/gtest.h>

#include "meet/meet_file.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"
#include "support/sample_meet.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

// Replaces the file's content byte for byte. The temporary stream is flushed and closed at the end
// of the statement, before the next line looks at the folder.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class Autosave : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::MakeTempFolder("autosave");
        test::MakeSampleMeet(meet);
        meet.notifier = &notifier;
    }
    fs::path Current() const { return folder / "Current.agi"; }
    fs::path Backup() const { return folder / "Current.agi.bak"; }
    // Lists only the files that LoadAutosaveAtStart renamed aside; neither the backup nor the
    // current autosave starts with this prefix.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("Current-ulesbar-")) found.push_back(entry.path());
        }
        return found;
    }

    fs::path folder;
    MeetState meet;
    test::RecordingNotifier notifier;
};

// The first save has no earlier file, so only the second save creates the backup, and it holds
// exactly what the first save wrote.
TEST_F(Autosave, KeepsThePreviousAutosaveBesideIt) {
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());
    const std::string first = test::ReadFileText(Current());
    test::AddEquipage(meet, "Ny");
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());
    EXPECT_EQ(test::ReadFileText(Backup()), first);
    const std::vector<uint8_t> now = SerializeMeet(meet);
    EXPECT_EQ(test::ReadFileText(Current()), std::string(now.begin(), now.end()));
    EXPECT_TRUE(notifier.warnings.empty());
}

TEST_F(Autosave, StartLoadsTheAutosave) {
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());
    MeetState started;
    test::MakeFreshMeet(started);
    EXPECT_EQ(LoadAutosaveAtStart(started, folder.string()), AutosaveStart::kLoaded);
    EXPECT_EQ(SerializeMeet(started), SerializeMeet(meet));
}

// With no Current.agi at all, the meet is emptied and its serial counter starts over at 1, without
// any warning.
TEST_F(Autosave, StartWithoutAutosaveResetsTheMeet) {
    EXPECT_EQ(LoadAutosaveAtStart(meet, folder.string()), AutosaveStart::kMissing);
    EXPECT_EQ(meet.equipageCount(), 0);
    EXPECT_EQ(meet.nextSerial, 1);
    EXPECT_TRUE(notifier.warnings.empty());
}

TEST_F(Autosave, AnUnreadableAutosaveIsSetAsideAndNeverOverwritten) {
    WriteText(Current(), "VHX Kavalto Stevne Format");  // cut short
    std::string aside;
    // The optional out parameter receives the full path of the renamed file.
    EXPECT_EQ(LoadAutosaveAtStart(meet, folder.string(), &aside), AutosaveStart::kSetAside);
    EXPECT_EQ(meet.equipageCount(), 0);
    EXPECT_TRUE(std::regex_match(fs::path(aside).filename().string(),
                                 std::regex(R"(Current-ulesbar-\d{8}-\d{6}\.agi)")))
        << aside;
    EXPECT_EQ(test::ReadFileText(aside), "VHX Kavalto Stevne Format");
    ASSERT_EQ(notifier.warnings.size(), 1u);
    EXPECT_NE(notifier.warnings[0].find(fs::path(aside).filename().string()), std::string::npos);
    EXPECT_NE(notifier.warnings[0].find("tomt stevne"), std::string::npos);

    // The first save writes a fresh Current.agi and the second moves it to the backup; neither
    // touches the renamed file.
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());
    EXPECT_EQ(test::ReadFileText(aside), "VHX Kavalto Stevne Format");

    // A second unreadable autosave within the same second gets a name of its
    // own; the empty meet's autosave before it is now the one read.
    WriteText(Current(), "skrot");
    // Called without the out parameter, the garbage file is still renamed, which is why two
    // set-aside files now exist.
    EXPECT_EQ(LoadAutosaveAtStart(meet, folder.string()), AutosaveStart::kRestoredBackup);
    EXPECT_EQ(SetAsideFiles().size(), 2u);
    EXPECT_EQ(test::ReadFileText(aside), "VHX Kavalto Stevne Format");
}

TEST_F(Autosave, AnUnreadableAutosaveFallsBackToThePreviousOne) {
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());
    const std::vector<uint8_t> good = SerializeMeet(meet);
    ASSERT_TRUE(SaveAutosave(meet, folder.string()).ok());  // the good meet is now also the backup
    std::string damaged = test::ReadFileText(Current());
    damaged.resize(damaged.size() / 2);
    WriteText(Current(), damaged);

    MeetState started;
    test::MakeFreshMeet(started);
    // Pointed at the fixture's notifier so the fallback warning is recorded; StartLoadsTheAutosave
    // sets no notifier on its started meet.
    started.notifier = &notifier;
    EXPECT_EQ(LoadAutosaveAtStart(started, folder.string()), AutosaveStart::kRestoredBackup);
    EXPECT_EQ(SerializeMeet(started), good);
    ASSERT_EQ(notifier.warnings.size(), 1u);
    EXPECT_NE(notifier.warnings[0].find("Current.agi.bak"), std::string::npos);
    EXPECT_EQ(SetAsideFiles().size(), 1u);
    // The damaged file was renamed aside rather than overwritten with the restored meet, so no
    // Current.agi remains until the next save.
    EXPECT_FALSE(fs::exists(Current()));
}

}  // namespace
}  // namespace kavalto
