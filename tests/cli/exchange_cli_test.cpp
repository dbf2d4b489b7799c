// kavalto-cli import-entries, export-club, ring-save and ring-import.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "exchange/club_results.h"
#include "exchange/entries_file.h"
#include "exchange/ring_results.h"
#include "meet/meet_file.h"
#include "meet/text_field.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

// Each test gets its own temporary folder from MakeTempFolder, and every file the test writes or
// reads is named inside it through Write or Path.
class ExchangeCliTest : public ::testing::Test {
protected:
    std::filesystem::path folder = MakeTempFolder("exchange-cli");

    // Writes the bytes exactly as given, in binary mode, so entries files built with single-byte
    // text such as "B\xe5nd" reach the CLI unchanged.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (folder / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is returned and handed to the CLI.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Loads into a fresh meet so that fields the file leaves alone keep their initial values. It
    // uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void, so on failure the meet is still returned and the test goes on.
    std::unique_ptr<MeetState> Load(const std::string& path) {
        auto meet = std::make_unique<MeetState>();
        MakeFreshMeet(*meet);
        EXPECT_TRUE(LoadMeetFile(*meet, path)) << path;
        return meet;
    }

    // A meet opened from an entries file, with a result in Agility Small 1.
    std::string ResultsMeet() {
        auto meet = std::make_unique<MeetState>();
        MakeFreshMeet(*meet);
        // base.ags is written from a one-dog entries file;
        // RingSaveAndRingImportCarryResultsToTheOtherRing and
        // RingImportDryRunPrintsTheResultsItWouldReplaceAndWritesNothing later reuse it as a meet
        // without results.
        EXPECT_EQ(RunCli({"import-entries", Write("a.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "8001")})),
                          "--out", Path("base.ags")})
                      .status,
                  0);
        meet = Load(Path("base.ags"));
        // Times are kept in hundredths of a second, so 4000 is a 40.00 standard time and 3817
        // below is the 38.17 that the club and ring files print.
        meet->classes[12].standardTime[0] = 4000;
        SetRun(*meet, 0, 12, 0, 3817);
        EXPECT_TRUE(SaveMeetFile(*meet, Path("results.ags")));
        return Path("results.ags");
    }
};

// Tass is the first record but has the higher start number 8002. Luna becomes equipage 1 yet gets
// start order 0, so the start order follows the start number, not the order of the records in the
// file.
TEST_F(ExchangeCliTest, ImportEntriesOpensAFreshMeet) {
    const std::string vhx = Write("p.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "8002", "Tass"),
                                                         DogFields("NO2", "AG-Liten-1", "8001", "Luna")}));
    const CliRun run = RunCli({"import-entries", vhx, "--out", Path("ny.ags")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const auto meet = Load(Path("ny.ags"));
    EXPECT_EQ(FieldText(meet->info.meetId), kMeetId);
    // A new meet takes only its meet ID from the entries file; the name stays empty.
    EXPECT_EQ(meet->info.meetName[0], '\0');
    ASSERT_EQ(meet->equipageCount(), 2);
    EXPECT_EQ(meet->equipages[1].entries[kEntryAgility].startOrder[0], 0);
}

TEST_F(ExchangeCliTest, ImportEntriesUpdatesABaseAndLeavesItAlone) {
    ASSERT_EQ(RunCli({"import-entries", Write("a.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "8001")})), "--out",
                      Path("base.ags")})
                  .status,
              0);
    const std::string base = ReadFileText(Path("base.ags"));
    const std::string newer =
        Write("b.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "8001"), DogFields("NO2", "AG-Liten-1", "8002")}));
    const CliRun run = RunCli({"import-entries", newer, "--update", Path("base.ags"), "--out", Path("ny.ags")});
    EXPECT_EQ(run.status, 0) << run.err;
    // --update only reads the base meet. The new meet goes to --out, and the base must stay byte
    // for byte as it was.
    EXPECT_EQ(ReadFileText(Path("base.ags")), base);
    EXPECT_EQ(Load(Path("ny.ags"))->equipageCount(), 2);
}

TEST_F(ExchangeCliTest, RefusalsPrintTheMessageAndWriteNothing) {
    const std::string base = ResultsMeet();
    // The same field override makes two different refusals. On the only record, checked against a
    // base with --update, it fails the meet ID check. On the second of two records, it makes the
    // whole file fail as a bad format.
    const std::string anotherMeet = Write("annet.vhx", EntriesBytes({With(DogFields("NO1", "AG-Liten-1", "1"), 1, "9")}));
    const std::string badLater = Write("feil.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "1"),
                                                                 With(DogFields("NO2", "AG-Liten-1", "2"), 1, "9")}));
    // A club results file of the same meet is refused by ring-import. Its message capitalises
    // "Stevne", unlike the import-entries one, and the messages are compared exactly.
    const std::string clubFile = Write("klubb.agr", ClubResultsBytes(*Load(base)));
    const std::string out = Path("ut.ags");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"import-entries", badLater, "--out", out}, 1, "Feil filformat\n"},
        {{"import-entries", anotherMeet, "--update", base, "--out", out}, 1, "Feil stevne ID\n"},
        {{"import-entries", Path("mangler.vhx"), "--out", out}, 1, "Kan ikke åpne filen " + Path("mangler.vhx") + "\n"},
        {{"ring-import", base, clubFile, "--out", out}, 1, "Feil Stevne ID\n"},
        {{"ring-import", base, Path("mangler.agr"), "--out", out}, 1, "Filen kan ikke åpnes\n"},
        {{"export-club", base, Path("mangler/r.agr")}, 1,
         "Filen kan ikke opprettes: " + Path("mangler/r.agr") + " – Mappen finnes ikke\n"},
        {{"ring-save", base, Path("mangler/r.agr")}, 1,
         "Filen kan ikke opprettes: " + Path("mangler/r.agr") + " – Mappen finnes ikke\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[0] << " " << c.args[1];
        // No case succeeds, so the shared output path must never appear. This catches a command
        // that writes part of a file before it fails.
        EXPECT_FALSE(std::filesystem::exists(out)) << c.args[0] << " " << c.args[1];
    }
}

// Status 2 marks a usage error. The cases are a missing output, an option the command does not
// take, too few arguments, --dry-run without --update, and --dry-run combined with --out.
TEST_F(ExchangeCliTest, UsageErrors) {
    const std::string vhx = Write("p.vhx", EntriesBytes({}));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"import-entries", vhx},
             {"import-entries", vhx, "--out", Path("x.ags"), "--run", "2"},
             {"export-club", vhx},
             {"ring-import", vhx, vhx},
             {"import-entries", vhx, "--dry-run"},
             {"import-entries", vhx, "--update", vhx, "--dry-run", "--out", Path("x.ags")},
             {"ring-import", vhx, vhx, "--dry-run", "--out", Path("x.ags")},
         }) {
        EXPECT_EQ(RunCli(args).status, 2) << args[0] << " " << args.size();
    }
}

TEST_F(ExchangeCliTest, ExportClubWritesTheClubFileOfTheMeet) {
    const std::string meetPath = ResultsMeet();
    const std::string before = ReadFileText(meetPath);
    const CliRun run = RunCli({"export-club", meetPath, Path("r.agr")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    auto meet = Load(meetPath);
    const std::vector<uint8_t> expected = ClubResultsBytes(*meet);
    EXPECT_EQ(ReadFileText(Path("r.agr")), std::string(expected.begin(), expected.end()));
    // The club file holds the 3817 result as 38.17 between pipe separators.
    EXPECT_NE(ReadFileText(Path("r.agr")).find("|38.17|"), std::string::npos);
    EXPECT_EQ(ReadFileText(meetPath), before);
}

TEST_F(ExchangeCliTest, RingSaveAndRingImportCarryResultsToTheOtherRing) {
    const std::string ring1 = ResultsMeet();
    const CliRun save = RunCli({"ring-save", ring1, Path("ring.agr")});
    EXPECT_EQ(save.status, 0) << save.err;
    auto meet = Load(ring1);
    const std::vector<uint8_t> expected = RingResultsBytes(*meet);
    EXPECT_EQ(ReadFileText(Path("ring.agr")), std::string(expected.begin(), expected.end()));

    // The ring file is imported into base.ags, which has no results, and the new meet gets
    // equipage 0's 38.17 time.
    const CliRun import = RunCli({"ring-import", Path("base.ags"), Path("ring.agr"), "--out", Path("ring2.ags")});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(Load(Path("ring2.ags"))->equipages[0].entries[kEntryAgility].run[0].time, 3817);
}

// Names are sorted because directory_iterator gives no fixed order, so two listings of the same
// folder compare equal.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ExchangeCliTest, ImportEntriesDryRunPrintsWhatTheUpdateWouldChangeAndWritesNothing) {
    ASSERT_EQ(RunCli({"import-entries",
                      Write("a.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "8001", "Tass"),
                                                   DogFields("NO2", "AG-H-Liten-1", "8002", "Luna")})),
                      "--out", Path("base.ags")})
                  .status,
              0);
    // Against the base, this file changes NO1's handler name (field 15), enters NO1 in a second
    // class, adds dog NO3 and team LAG01, and leaves NO2 out. The expected table places AG-Liten-1
    // in class 12 and AG-H-Liten-1 in class 0.
    const std::string newer = Write(
        "b.vhx", EntriesBytes({With(DogFields("NO1", "AG-Liten-1", "8001", "Tass"), 15, "Ola Hansen"),
                               DogFields("NO1", "AG-H-Liten-1", "8001", "Tass"),
                               DogFields("NO3", "AG-Liten-1", "8003", "B\xe5nd"),
                               TeamFields("LAG01", "AG-LagL", "301", "Lynet")}));
    const std::vector<std::string> before = FilesIn(folder);
    const std::string base = ReadFileText(Path("base.ags"));
    const CliRun run = RunCli({"import-entries", newer, "--update", Path("base.ags"), "--dry-run"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Rows come grouped by kind, not in file order. A changed field has no class column. The
    // single-byte å from the file is printed as UTF-8.
    EXPECT_EQ(run.out,
              "kind\tnumber\tclass\tname\tfield\tmeetValue\tfileValue\n"
              "newDog\tNO3\t12\tB\u00e5nd\t\t\t\n"
              "newEntry\tNO1\t0\tTass\t\t\t\n"
              "newTeam\tLAG01\t24\tLynet\t\t\t\n"
              "changed\tNO1\t\tTass\thandlerName\tKari Nordmann\tOla Hansen\n"
              "notInFile\tNO2\t0\tLuna\t\t\t\n");
    EXPECT_EQ(FilesIn(folder), before);
    EXPECT_EQ(ReadFileText(Path("base.ags")), base);
}

TEST_F(ExchangeCliTest, RingImportDryRunPrintsTheResultsItWouldReplaceAndWritesNothing) {
    const std::string ring1 = ResultsMeet();  // 38.17 in Agility Small 1
    ASSERT_EQ(RunCli({"ring-save", ring1, Path("ring.agr")}).status, 0);
    auto here = Load(Path("base.ags"));
    here->classes[12].standardTime[0] = 4000;
    // This ring's own result for the same entry is 40.12 with one fault, so both the time and the
    // faults differ from the file and give one row each.
    SetRun(*here, 0, 12, 0, 4012, 1);
    ASSERT_TRUE(SaveMeetFile(*here, Path("her.ags")));
    const std::vector<std::string> before = FilesIn(folder);

    const CliRun run = RunCli({"ring-import", Path("her.ags"), Path("ring.agr"), "--dry-run"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "kind\tclass\tequipage\tentry\tstartNo\tname\tfield\tmeetValue\tfileValue\n"
              "result\t12\t0\t2\t8001\tTass\ttime\t40.12\t38.17\n"
              "result\t12\t0\t2\t8001\tTass\tfaults\t1\t0\n");
    EXPECT_EQ(FilesIn(folder), before);

    // Without it the file replaces what it holds, as it always has.
    const CliRun import = RunCli({"ring-import", Path("her.ags"), Path("ring.agr"), "--out", Path("ny.ags")});
    EXPECT_EQ(import.status, 0) << import.err;
    // Without --dry-run, the 4012 in her.ags is replaced by the file's 3817.
    EXPECT_EQ(Load(Path("ny.ags"))->equipages[0].entries[kEntryAgility].run[0].time, 3817);
}

TEST_F(ExchangeCliTest, ImportEntriesTellsWhatItSkippedOnOneLineAndStillSucceeds) {
    const std::string vhx = Write("p.vhx", EntriesBytes({DogFields("NO1", "AG-Liten-1", "8001"),
                                                         DogFields("NO2", "XX-Ukjent", "8002")}));
    const CliRun run = RunCli({"import-entries", vhx, "--out", Path("ny.ags")});
    EXPECT_EQ(run.status, 0);
    // Of the two records, the one with an unknown class code is skipped. The count goes to stderr
    // as a single line, the exit status stays 0, and only one equipage is saved.
    EXPECT_EQ(run.err, "2 poster lest, 1 hoppet over: 1 med ukjent klassekode.\n");
    EXPECT_EQ(Load(Path("ny.ags"))->equipageCount(), 1);
}

}  // namespace
}  // namespace kavalto::test
