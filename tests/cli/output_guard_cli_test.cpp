// No command ever writes over one of its own inputs or over a file that is
// not a regular file: the output is refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "exchange/entries_file.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

namespace fs = std::filesystem;

class OutputGuard : public ::testing::Test {
protected:
    // The three inputs are made with the CLI itself. VHX is written raw, MEET comes from
    // import-entries, and RING from ring-save. Their contents are then kept in before for the
    // later comparisons.
    void SetUp() override {
        const std::vector<uint8_t> entries = EntriesBytes({DogFields("NO1", "AG-Liten-1", "8001")});
        std::ofstream(files["VHX"], std::ios::binary)
            .write(reinterpret_cast<const char*>(entries.data()), static_cast<std::streamsize>(entries.size()));
        ASSERT_EQ(RunCli({"import-entries", files["VHX"], "--out", files["MEET"]}).status, 0);
        ASSERT_EQ(RunCli({"ring-save", files["MEET"], files["RING"]}).status, 0);
        for (const auto& [name, path] : files) before[name] = ReadFileText(path);
    }

    // The folder's names with their kinds: nothing new, nothing replaced.
    std::map<std::string, fs::file_type> Listing() const {
        std::map<std::string, fs::file_type> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names[entry.path().filename().string()] = entry.symlink_status().type();
        }
        return names;
    }
    void ExpectNothingChanged(const std::map<std::string, fs::file_type>& listing) {
        for (const auto& [name, path] : files) EXPECT_EQ(ReadFileText(path), before[name]) << name;
        EXPECT_EQ(Listing(), listing);
    }

    fs::path folder = MakeTempFolder("output-guard");
    // The keys double as placeholders in kCommands, and Args swaps them for these paths.
    std::map<std::string, std::string> files = {{"MEET", (folder / "m.ags").string()},
                                                {"VHX", (folder / "v.vhx").string()},
                                                {"RING", (folder / "r.agr").string()}};
    std::map<std::string, std::string> before;
};

// Each command with the inputs it reads; OUT is the output path.
const std::vector<std::vector<std::string>> kCommands = {
    {"convert", "MEET", "OUT"},
    {"draw", "MEET", "--out", "OUT"},
    {"select-run", "MEET", "0", "--out", "OUT"},
    {"import-entries", "VHX", "--out", "OUT"},
    {"import-entries", "VHX", "--update", "MEET", "--out", "OUT"},
    {"export-club", "MEET", "OUT"},
    {"ring-save", "MEET", "OUT"},
    {"ring-import", "MEET", "RING", "--out", "OUT"},
    {"pdf", "MEET", "--form", "results", "--all", "OUT"},
    {"mail-pdf", "MEET", "--equipage", "0", "OUT"},
};

std::vector<std::string> Args(const std::vector<std::string>& command, std::map<std::string, std::string>& files,
                              const std::string& out) {
    std::vector<std::string> args;
    // "OUT" becomes the output path, a files key becomes its path, and any other word is kept. For
    // example, {"ring-save","MEET","OUT"} becomes ring-save, m.ags and the given out. count is
    // checked first so that files[a] never inserts a new key.
    for (const std::string& a : command) args.push_back(a == "OUT" ? out : files.count(a) != 0 ? files[a] : a);
    return args;
}

// For every input of every command, the output is given three ways: the input's own path, a
// symlink to it, and a path that detours through under/.. to reach it.
TEST_F(OutputGuard, AnOutputThatIsAnInputIsRefusedDirectlyThroughALinkAndThroughAnotherPath) {
    fs::create_directories(folder / "under");
    const auto listing = Listing();
    for (const auto& command : kCommands) {
        for (const std::string& a : command) {
            if (files.count(a) == 0) continue;
            const fs::path input = files[a];
            const fs::path link = folder / "under" / "lenke";
            // create_symlink throws if the link exists, so the link is removed after each input
            // and made again for the next one.
            fs::create_symlink(input, link);
            const std::string variants[] = {input.string(), link.string(),
                                            (folder / "under" / ".." / input.filename()).string()};
            for (const std::string& out : variants) {
                SCOPED_TRACE(command[0] + " " + a + " as " + out);
                const CliRun run = RunCli(Args(command, files, out));
                EXPECT_EQ(run.status, 1) << run.err;
                EXPECT_NE(run.err.find("Utfilen er den samme filen som innfilen"), std::string::npos) << run.err;
            }
            fs::remove(link);
            ExpectNothingChanged(listing);
        }
    }
}

// Opening a FIFO for writing blocks until a reader appears, so the refusal has to come before any
// open for the test to finish.
TEST_F(OutputGuard, AnOutputThatIsAFifoOrADeviceIsRefused) {
    const fs::path fifo = folder / "kanal";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> outs = {fifo.string()};
    // A device node like /dev/full, made here so a fault can harm nothing.
    const fs::path device = folder / "full";
    // mknod of a character device usually needs privileges; when it fails, only the FIFO is tried.
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0) outs.push_back(device.string());
    const auto listing = Listing();
    for (const auto& command : kCommands) {
        for (const std::string& out : outs) {
            SCOPED_TRACE(command[0] + " to " + out);
            const CliRun run = RunCli(Args(command, files, out));
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_EQ(run.err, "Utfilen finnes og er ikke en vanlig fil: " + out + ". Ingenting er skrevet.\n");
        }
    }
    ExpectNothingChanged(listing);
    // The FIFO must still be a FIFO, not replaced by a regular file of the same name.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace kavalto::test
