/*
 * Tests of where the program looks for its user guide and which web addresses it opens, run in the
 * ShellTest fixture. The fixture's fake platform records the files and addresses it was asked to
 * open and the warnings it was asked to show, and the tests check those records.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/links.h"
#include "shell_fixture.h"

namespace kavalto {
namespace {

using Links_ = test::ShellTest;

TEST_F(Links_, UserGuideOpensFromTheProgramFolder) {
    Start();
    const std::string guide = platform.programFolder + "/Kavalto Brukerveiledning.pdf";
    // A few bytes are written so that a regular file exists at the path the program looks in.
    std::ofstream(guide) << "%PDF-1.4";
    OpenUserGuide(*app);
    EXPECT_EQ(platform.openedFiles, std::vector<std::string>{guide});
    EXPECT_TRUE(platform.warnings.empty());
}

TEST_F(Links_, UserGuideIsLookedForBesideTheProgramThenInTheInstalledDataFolder) {
    const std::filesystem::path program = platform.programFolder;
    const std::string beside = (program / "Kavalto Brukerveiledning.pdf").string();
    const std::string installed =
        (program.parent_path() / "share" / "kavalto" / "Kavalto Brukerveiledning.pdf").string();
    // When both copies exist, the one beside the program is opened.
    const struct {
        bool besideThere;
        bool installedThere;
        std::string opened;
    } cases[] = {
        {false, true, installed},
        {true, true, beside},
        {true, false, beside},
    };
    for (const auto& c : cases) {
        // Each case starts with neither file present but with the share folder created, so only
        // the case's own flags decide what is found.
        std::filesystem::remove(beside);
        std::filesystem::remove(installed);
        std::filesystem::create_directories(program.parent_path() / "share" / "kavalto");
        if (c.besideThere) std::ofstream(beside) << "%PDF-1.4";
        if (c.installedThere) std::ofstream(installed) << "%PDF-1.4";
        Start();
        // Cleared after Start, so that only this case's opening is compared.
        platform.openedFiles.clear();
        OpenUserGuide(*app);
        EXPECT_EQ(platform.openedFiles, std::vector<std::string>{c.opened}) << c.besideThere << c.installedThere;
        EXPECT_TRUE(platform.warnings.empty());
    }
    // A folder of that name is no guide.
    std::filesystem::remove(beside);
    std::filesystem::remove(installed);
    // A directory stands at the installed path and nothing is beside the program: no file is
    // opened and exactly one warning is shown. The app from the last case is reused here.
    std::filesystem::create_directories(installed);
    platform.openedFiles.clear();
    OpenUserGuide(*app);
    EXPECT_TRUE(platform.openedFiles.empty());
    EXPECT_EQ(platform.warnings.size(), 1u);
}

TEST_F(Links_, AMissingUserGuideIsTold) {
    Start();
    OpenUserGuide(*app);
    EXPECT_TRUE(platform.openedFiles.empty());
    ASSERT_EQ(platform.warnings.size(), 1u);
    EXPECT_NE(platform.warnings[0].find("Finner ikke brukerveiledningen"), std::string::npos);
}

TEST_F(Links_, AddressesComeFromTheSettings) {
    Start();
    OpenClubWebSite(*app);
    EXPECT_EQ(platform.openedAddresses, std::vector<std::string>{kDefaultWebAddress});

    // Synced so that the next Start reads these values back.
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue("Links/WebAddress", "https://klubb.example");
    settings.setValue("Links/UserGuide", "https://klubb.example/veiledning.pdf");
    settings.sync();
    Start();
    platform.openedAddresses.clear();
    OpenClubWebSite(*app);
    OpenUserGuide(*app);
    // A guide set in the settings opens as an address, not as a file.
    EXPECT_EQ(platform.openedAddresses,
              (std::vector<std::string>{"https://klubb.example", "https://klubb.example/veiledning.pdf"}));

    // "-r" touches no settings at start.
    Start({"kavalto", "-r"});
    // Although the settings still hold another address, a start with "-r" keeps the default one.
    EXPECT_EQ(app->links.webAddress, kDefaultWebAddress);
}

}  // namespace
}  // namespace kavalto
