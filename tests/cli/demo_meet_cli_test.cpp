// The demo meet of examples/ as the README's quick start uses it: the entries
// file opens a club meet, its newer version adds the late entries, and the
// other ring's file brings its Hopp results into the updated meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

const std::string kExamples = std::string(KAVALTO_TEST_DATA) + "/../../examples/";

class DemoMeetCliTest : public ::testing::Test {
protected:
    std::filesystem::path folder = MakeTempFolder("demo-meet-cli");
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Runs a command that must succeed and gives its output lines without the header.
    std::vector<std::vector<std::string>> Rows(const std::vector<std::string>& args) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0) << args[0] << ": " << run.err;
        std::vector<std::vector<std::string>> rows;
        const std::vector<std::string> lines = Lines(run.out);
        for (size_t i = 1; i < lines.size(); ++i) rows.push_back(Fields(lines[i]));
        return rows;
    }
    std::map<std::string, std::string> Info(const std::string& meet) {
        std::map<std::string, std::string> info;
        for (const std::string& line : Lines(RunCli({"info", meet}).out)) {
            const std::vector<std::string> f = Fields(line);
            if (f.size() == 2) info[f[0]] = f[1];
        }
        return info;
    }
    void Open() {
        const CliRun run = RunCli({"import-entries", kExamples + "demo-pameldinger.vhx", "--out", Path("stevne.ags")});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    void Update() {
        Open();
        const CliRun run = RunCli({"import-entries", kExamples + "demo-pameldinger-oppdatert.vhx", "--update",
                                   Path("stevne.ags"), "--out", Path("oppdatert.ags")});
        ASSERT_EQ(run.status, 0) << run.err;
    }
};

// Columns of `entries`.
constexpr size_t kEquipage = 0, kClassSlot = 2, kStartNo = 6, kStartOrder0 = 7, kTime0 = 9, kDisqualified0 = 12,
                 kNotPresent0 = 13;

bool IsOpenClass(const std::string& slot) {
    return slot == "3" || slot == "7" || slot == "11" || slot == "15" || slot == "19" || slot == "23";
}

TEST_F(DemoMeetCliTest, TheEntriesFileOpensAClubMeetOfAHundredAndFiftyDogs) {
    Open();
    auto info = Info(Path("stevne.ags"));
    EXPECT_EQ(info["meetForm"], "1");
    EXPECT_EQ(info["meetId"], "27114 Vårstevnet Fjellbygda");
    EXPECT_EQ(info["equipages"], "150");
    EXPECT_EQ(info["teams"], "9");

    const auto entries = Rows({"entries", Path("stevne.ags")});
    EXPECT_EQ(entries.size(), 306u);
    size_t open = 0;
    for (const auto& e : entries) {
        ASSERT_GT(e.size(), kNotPresent0);
        if (IsOpenClass(e[kClassSlot])) ++open;
        // The club gives every dog its start number: the same in each of its classes.
        EXPECT_EQ(e[kStartNo], std::to_string(std::stoi(e[kEquipage]) + 1)) << "equipage " << e[kEquipage];
    }
    EXPECT_EQ(open, 45u);

    // Every class of the catalogue takes part, each team class has its teams.
    for (const auto& c : Rows({"classes", Path("stevne.ags")})) EXPECT_EQ(c[4], "1") << "slot " << c[0];
    std::map<std::string, int> teamsPerClass;
    for (const auto& t : Rows({"teams", Path("stevne.ags")})) ++teamsPerClass[t[7]];
    EXPECT_EQ(teamsPerClass, (std::map<std::string, int>{{"24", 2}, {"25", 3}, {"26", 4}}));
}

TEST_F(DemoMeetCliTest, TheNewerFileAddsOnlyTheLateEntries) {
    Update();
    auto info = Info(Path("oppdatert.ags"));
    EXPECT_EQ(info["equipages"], "158");
    EXPECT_EQ(info["teams"], "10");

    const auto before = Rows({"entries", Path("stevne.ags")});
    const auto after = Rows({"entries", Path("oppdatert.ags")});
    std::map<std::string, int> startersBefore;
    for (const auto& e : before) ++startersBefore[e[kClassSlot]];
    size_t newClassesOfKnownDogs = 0, lateDogEntries = 0;
    for (const auto& e : after) {
        if (std::stoi(e[kEquipage]) >= 150) {
            ++lateDogEntries;
        } else if (std::find(before.begin(), before.end(), e) == before.end()) {
            ++newClassesOfKnownDogs;
            EXPECT_TRUE(IsOpenClass(e[kClassSlot])) << "equipage " << e[kEquipage];
        }
    }
    EXPECT_EQ(newClassesOfKnownDogs, 5u);
    EXPECT_EQ(before.size() + newClassesOfKnownDogs + lateDogEntries, after.size());
    // A late entry starts after everyone the first file had in its class.
    for (const auto& e : after) {
        if (std::stoi(e[kEquipage]) >= 150) {
            EXPECT_GE(std::stoi(e[kStartOrder0]), startersBefore[e[kClassSlot]]);
        }
    }
}

TEST_F(DemoMeetCliTest, TheSecondRingsFileBringsItsHoppResults) {
    Update();
    const CliRun run = RunCli({"ring-import", Path("oppdatert.ags"), kExamples + "demo-ring2.agr", "--out",
                               Path("ring.ags")});
    ASSERT_EQ(run.status, 0) << run.err;

    size_t hoppWithResult = 0, agilityWithResult = 0;
    for (const auto& e : Rows({"entries", Path("ring.ags")})) {
        const bool result = !e[kTime0].empty() && e[kTime0] != "0.00";
        const bool any = result || e[kDisqualified0] == "1" || e[kNotPresent0] == "1";
        if (std::stoi(e[kClassSlot]) < 12) {
            EXPECT_TRUE(any) << "equipage " << e[kEquipage] << " class " << e[kClassSlot];
            hoppWithResult += any;
        } else {
            agilityWithResult += any;
        }
    }
    EXPECT_GT(hoppWithResult, 100u);
    EXPECT_EQ(agilityWithResult, 0u);
    // The second ring's course data of its classes comes along.
    const auto classes = Rows({"classes", Path("ring.ags")});
    EXPECT_NE(classes[9][9], "0.00");   // Hopp Large 2, standard time
    EXPECT_EQ(classes[21][9], "0.00");  // Agility Large 2 is this ring's own

    // The file belongs to the meet with the late entries: the meet from the
    // first file alone does not hold their equipages, and nothing is written.
    const CliRun early = RunCli({"ring-import", Path("stevne.ags"), kExamples + "demo-ring2.agr", "--out",
                                 Path("feil.ags")});
    EXPECT_EQ(early.status, 1);
    EXPECT_FALSE(std::filesystem::exists(Path("feil.ags")));
}

}  // namespace
}  // namespace kavalto::test
