// "Live Resultater" on the meet-day page: the real kavalto-cli serve started
// as the program's child process on the autosave, its address in the status
// line, the poster from the print popup, and the server gone when stopped.
#include <QSettings>

#include <httplib.h>

#include "app/live_results.h"
#include "app/program_info.h"
#include "meet/meet_file.h"
#include "page_during_meet_fixture.h"
#include "support/pdf_reader.h"

namespace kavalto::test {
namespace {

constexpr int32_t kLiveButton = 4190;
constexpr int32_t kPosterEntry = 461;
constexpr int32_t kCancel = 443;  // "Avbryt"

class LiveResultsPageTest : public DuringMeetTest {
protected:
    void SetUp() override {
        DuringMeetTest::SetUp();
        QSettings settings(kSettingsOrganisation, kSettingsApplication);
        settings.setValue("Live/Program", KAVALTO_CLI);
        settings.setValue("Live/Port", 0);  // the system chooses
        ASSERT_TRUE(SaveAutosave(meet(), app->dataFolder).ok());
    }
    // The port of the address in the status line's words.
    static int PortShown() {
        const std::string status = LiveResultsStatus();
        const size_t colon = status.rfind(':');
        return colon == std::string::npos ? 0 : std::atoi(status.c_str() + colon + 1);
    }
    bool Pressed(int32_t id) const {
        const int32_t i = FindButton(bar(), id);
        return i >= 0 && bar().buttons[static_cast<size_t>(i)].pressed != 0;
    }
};

TEST_F(LiveResultsPageTest, TheButtonStartsAndStopsTheServerOnTheAutosave) {
    ASSERT_TRUE(Visible(kLiveButton));
    ClickButton(kLiveButton);
    ASSERT_TRUE(Pressed(kLiveButton)) << LiveResultsStatus();
    const std::string status = LiveResultsStatus();
    EXPECT_EQ(status.rfind("Live resultater: http://", 0), 0u) << status;
    const int port = PortShown();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    const httplib::Result page = client.Get("/klasse/0");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("Aks"), std::string::npos);

    // Leaving the page and coming back shows the server still running.
    ShowPage(kPageMeet);
    ShowPage(kPageDuringMeet);
    EXPECT_TRUE(Pressed(kLiveButton));

    ClickButton(kLiveButton);
    EXPECT_FALSE(Pressed(kLiveButton));
    EXPECT_EQ(LiveResultsStatus(), "");
    EXPECT_FALSE(client.Get("/"));  // nobody listens any more
}

TEST_F(LiveResultsPageTest, ThePosterHoldsTheAddressWhileTheServerRuns) {
    ClickButton(kResultsButton);
    const auto offered = [this] {
        for (int32_t i = 0; i < bar().popup.count; ++i) {
            if (bar().popup.entries[static_cast<size_t>(i)].code == kPosterEntry) return bar().popup.entries[static_cast<size_t>(i)].enabled != 0;
        }
        return false;
    };
    EXPECT_FALSE(offered());  // no address without the server: not in the popup
    ClickPopupEntry(kCancel);

    ClickButton(kLiveButton);
    ASSERT_TRUE(Pressed(kLiveButton)) << LiveResultsStatus();
    const std::string address = ProgramLiveResults()->Address();
    const auto pdf = root / "plakat.pdf";
    platform.dialogAnswers.push_back(pdf.string());
    ClickButton(kResultsButton);
    EXPECT_TRUE(offered());
    ClickPopupEntry(kPosterEntry);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = SqueezeBlanks(PdfText(pdf));
    EXPECT_NE(text.find("Følg resultatene live"), std::string::npos) << text;
    EXPECT_NE(text.find(address), std::string::npos) << text;
    ClickButton(kLiveButton);
}

TEST_F(LiveResultsPageTest, AServerThatCannotStartSaysWhyInTheStatusLine) {
    QSettings settings(kSettingsOrganisation, kSettingsApplication);
    settings.setValue("Live/Port", 70000);
    ClickButton(kLiveButton);
    EXPECT_FALSE(Pressed(kLiveButton));
    EXPECT_NE(LiveResultsStatus().find("Live/Port"), std::string::npos) << LiveResultsStatus();

    settings.setValue("Live/Port", 0);
    std::filesystem::remove(AutosavePath(app->dataFolder));
    ClickButton(kLiveButton);
    EXPECT_FALSE(Pressed(kLiveButton));
    EXPECT_NE(LiveResultsStatus().find("Current.agi"), std::string::npos) << LiveResultsStatus();
}

}  // namespace
}  // namespace kavalto::test
