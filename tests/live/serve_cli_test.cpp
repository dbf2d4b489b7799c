// kavalto-cli serve as a process: its address, its answers, and a clean stop
// on SIGINT and SIGTERM; refusals as every command refuses.
#include <gtest/gtest.h>

#include <httplib.h>
#include <signal.h>

#include <memory>

#include "live_fixture.h"
#include "meet/meet_file.h"
#include "serve_process.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

TEST(ServeCliTest, ServesTheFileAndStopsCleanlyOnEitherSignal) {
    // The meet is saved once to a file of its own, and the same file is served under each signal.
    auto meet = std::make_unique<MeetState>();
    MakeLiveMeet(*meet);
    const auto folder = MakeTempFolder("serve-cli");
    const std::string path = (folder / "stevne.ags").string();
    ASSERT_TRUE(SaveMeetFile(*meet, path));
    const std::string before = ReadFileText(path);
    // Each pass starts a new serve process, asks it for a page, and stops it with the signal.
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        ServeProcess serve(path);
        ASSERT_GT(serve.port(), 0) << serve.out();
        EXPECT_NE(serve.out().find("Live resultater fra " + path), std::string::npos);
        httplib::Client client("127.0.0.1", serve.port());
        const httplib::Result page = client.Get("/klasse/8");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->body.find("Bjørn"), std::string::npos);
        // Stop returns 128 plus the signal when the process was ended by the signal, and -1 when
        // it had to be killed. A 0 means serve caught the signal and exited normally.
        EXPECT_EQ(serve.Stop(signal), 0);
        EXPECT_NE(serve.out().find("Stoppet"), std::string::npos);
    }
    EXPECT_EQ(ReadFileText(path), before);  // only ever read
    std::filesystem::remove_all(folder);
}

TEST(ServeCliTest, RefusesWhatItCannotServe) {
    const auto folder = MakeTempFolder("serve-cli-refused");
    const std::string missing = (folder / "finnes-ikke.agi").string();
    // A missing file gives status 1 and an error naming the path.
    const CliRun noFile = RunCli({"serve", missing, "--port", "0", "--bind", "127.0.0.1"});
    EXPECT_EQ(noFile.status, 1);
    EXPECT_NE(noFile.err.find(missing), std::string::npos);
    // A port above 65535 gives status 2.
    EXPECT_EQ(RunCli({"serve", missing, "--port", "70000"}).status, 2);
    // The default is the autosave of the data folder: an empty home has none.
    std::filesystem::create_directories(folder / "home");
    const std::string home = getenv("HOME") != nullptr ? getenv("HOME") : "";
    // HOME points to an empty folder, so the default file under Documents/Kavalto cannot exist.
    // The error must name that path.
    setenv("HOME", (folder / "home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    const CliRun noAutosave = RunCli({"serve", "--port", "0", "--bind", "127.0.0.1"});
    EXPECT_EQ(noAutosave.status, 1);
    EXPECT_NE(noAutosave.err.find((folder / "home/Documents/Kavalto/Current.agi").string()), std::string::npos);
    // HOME is set back. If it was unset before, it is now empty.
    setenv("HOME", home.c_str(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kavalto::test
