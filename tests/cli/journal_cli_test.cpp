// kavalto-cli journal: the journal beside a meet file (or named) as a table.
#include <gtest/gtest.h>

#include <filesystem>

#include "meet/journal.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

TEST(JournalCli, PrintsTheJournalBesideTheMeetFileFilteredByClass) {
    const auto folder = test::MakeTempFolder("journal-cli");
    const std::string meetFile = (folder / "stevne.ags").string();
    // The journal of a meet file is the same name with .log in place of .ags.
    const std::string log = JournalPathBeside(meetFile);
    ASSERT_EQ(log, (folder / "stevne.log").string());
    ASSERT_TRUE(AppendJournal(log, {
        JournalLine{.time = "2026-12-13 10:00:01", .source = "key", .run = 0, .classSlot = 14, .startNo = 103,
                    .name = "Cato", .field = "time", .oldValue = "56.00", .newValue = "40.11", .equipage = 2, .entry = 2},
        JournalLine{.time = "2026-12-13 10:00:02", .source = "button", .run = 0, .classSlot = 2, .startNo = 201,
                    .name = "Dina", .field = "faults", .oldValue = "0", .newValue = "1", .equipage = 3, .entry = 0},
    }));

    const test::CliRun all = test::RunCli({"journal", meetFile});
    ASSERT_EQ(all.status, 0) << all.err;
    const std::vector<std::string> lines = test::Lines(all.out);
    ASSERT_EQ(lines.size(), 3u);
    // Columns are tab-separated with a trailing team column, so a line without a team ends in a
    // tab.
    EXPECT_EQ(lines[0], "time\tsource\trun\tclass\tstartNo\tname\tfield\told\tnew\tequipage\tentry\tteam");
    EXPECT_EQ(lines[1], "2026-12-13 10:00:01\tkey\t0\t14\t103\tCato\ttime\t56.00\t40.11\t2\t2\t");

    // The journal file can also be named directly. --class keeps the header plus the lines of that
    // class, here only Dina's; field 5 is the name.
    const test::CliRun one = test::RunCli({"journal", log, "--class", "2"});
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(test::Lines(one.out).size(), 2u);
    EXPECT_EQ(test::Fields(test::Lines(one.out)[1])[5], "Dina");

    // With no journal beside the meet, the status is 1 and the message names the .log path it
    // looked for. Class 27 is outside the accepted range and is a usage error.
    const test::CliRun missing = test::RunCli({"journal", (folder / "annet.ags").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("annet.log"), std::string::npos) << missing.err;
    EXPECT_EQ(test::RunCli({"journal", meetFile, "--class", "27"}).status, 2);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kavalto
