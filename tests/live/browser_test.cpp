// A phone's view: chromium loads a class page from a running kavalto-cli
// serve; the meet file is replaced with one more result and the page shows
// it by itself within 10 s.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "headless_browser.h"
#include "live_fixture.h"
#include "meet/meet_file.h"
#include "serve_process.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

TEST(LiveBrowserTest, AClassPageShowsANewResultWithoutBeingTouched) {
    if (HeadlessBrowser::Program().empty()) GTEST_SKIP() << "chromium is not installed";
    auto meet = std::make_unique<MeetState>();
    MakeLiveMeet(*meet);
    const auto folder = MakeTempFolder("live-browser");
    const std::string path = (folder / "Current.agi").string();
    ASSERT_TRUE(SaveMeetFile(*meet, path));
    ServeProcess serve(path);
    ASSERT_GT(serve.port(), 0) << serve.out();

    HeadlessBrowser browser;
    ASSERT_TRUE(browser.Open(serve.url() + "/klasse/8", 390, 844));
    const std::string results = "(document.querySelector('table.res')||{innerText:''}).innerText";
    std::string shown;
    for (int i = 0; i < 40 && shown.find("Bjørn") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        shown = browser.Evaluate(results).value_or("");
    }
    ASSERT_NE(shown.find("Bjørn"), std::string::npos);
    EXPECT_EQ(shown.find("37.00"), std::string::npos);
    // Phones are narrow: the page fits its width.
    EXPECT_EQ(browser.Evaluate("String(document.documentElement.scrollWidth <= innerWidth)"), "true");

    SetRun(*meet, 3, 8, 0, 3700);  // Luna, clean
    ASSERT_TRUE(SaveMeetFile(*meet, path));
    const auto replaced = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - replaced < std::chrono::seconds(10) &&
           shown.find("37.00") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        shown = browser.Evaluate(results).value_or(shown);
    }
    EXPECT_NE(shown.find("Luna"), std::string::npos);
    EXPECT_NE(shown.find("37.00"), std::string::npos) << shown;
    EXPECT_TRUE(browser.Screenshot(std::filesystem::current_path() / "live-klasse-390x844.png"));
    EXPECT_EQ(serve.Stop(SIGTERM), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kavalto::test
