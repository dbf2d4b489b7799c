/*
 * Tests WriteFileSafely and RemoveLeftoverTemporaryFiles. WriteFileSafely writes bytes to a
 * target, can move the content it replaces to a backup path, and returns an outcome that is
 * compared against WriteFailure values. Its failures are checked to leave target and backup
 * exactly as before, with no extra file in the folder. RemoveLeftoverTemporaryFiles clears the
 * temporary files that interrupted writes leave behind.
 */
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "meet/safe_write.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

namespace fs = std::filesystem;

// Views the text as bytes without copying. When called without keepPrevious, no backup file
// appears, as the single file in the first test shows.
WriteOutcome WriteText(const fs::path& path, std::string_view text, const std::string& keepPrevious = {}) {
    return WriteFileSafely(path.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
                           keepPrevious);
}

long FilesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

TEST(SafeWrite, WritesAndReplacesWithoutLeavingTemporaryFiles) {
    const auto folder = test::MakeTempFolder("safe");
    EXPECT_EQ(WriteText(folder / "a.agi", "first"), WriteFailure::kNone);
    EXPECT_EQ(WriteText(folder / "a.agi", "second"), WriteFailure::kNone);
    EXPECT_EQ(test::ReadFileText(folder / "a.agi"), "second");
    EXPECT_EQ(FilesIn(folder), 1);
}

TEST(SafeWrite, KeepsThePreviousFileWhenAsked) {
    const auto folder = test::MakeTempFolder("safe-keep");
    const auto target = folder / "a.agi";
    const std::string keep = (folder / "a.agi.bak").string();
    EXPECT_EQ(WriteText(target, "one", keep), WriteFailure::kNone);
    EXPECT_FALSE(fs::exists(keep)) << "nothing to keep before the first write";
    // After writing one, two and three, the backup holds two: each write replaces the previous
    // backup.
    EXPECT_EQ(WriteText(target, "two", keep), WriteFailure::kNone);
    EXPECT_EQ(WriteText(target, "three", keep), WriteFailure::kNone);
    EXPECT_EQ(test::ReadFileText(target), "three");
    EXPECT_EQ(test::ReadFileText(keep), "two");
    EXPECT_EQ(FilesIn(folder), 2);
}

TEST(SafeWrite, AMissingFolderCannotBeCreated) {
    const auto folder = test::MakeTempFolder("safe-missing");
    EXPECT_EQ(WriteText(folder / "nope" / "a.agi", "x"), WriteFailure::kCannotCreate);
    // An empty path fails the same way as a missing folder.
    EXPECT_EQ(WriteText("", "x"), WriteFailure::kCannotCreate);
}

// A file size limit in a child process makes write() fail with EFBIG part
// way, as a full disk would.
TEST(SafeWrite, AFailedWriteLeavesTargetAndBackupAsTheyWere) {
    const auto folder = test::MakeTempFolder("safe-full");
    const auto target = folder / "a.agi";
    const std::string keep = (folder / "a.agi.bak").string();
    ASSERT_EQ(WriteText(target, "old", keep), WriteFailure::kNone);
    ASSERT_EQ(WriteText(target, "current", keep), WriteFailure::kNone);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is far below the 100000 written, so the write fails part way. The child exits
        // with the failure value for the parent to compare.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(100000, 'n');
        _exit(static_cast<int>(WriteText(target, big, keep).failure));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(WriteFailure::kCannotWrite));
    EXPECT_EQ(test::ReadFileText(target), "current");
    // The failed write neither changed the target nor moved it to the backup, and its temporary
    // file is gone.
    EXPECT_EQ(test::ReadFileText(keep), "old");
    EXPECT_EQ(FilesIn(folder), 2);
}

// What a killed save leaves beside its target goes at the next start;
// everything else in the folder stays.
TEST(SafeWrite, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    const auto folder = test::MakeTempFolder("safe-leftovers");
    // Removed names are a target name, .tmp-, a number, a dash and a number. Each kept name breaks
    // that form: no numbers, one number, a letter, or a trailing letter.
    const char* leftovers[] = {"Current.agi.tmp-4242-0", "Current.agi.bak.tmp-17-3", "Current.log.tmp-1-12"};
    const char* kept[] = {"Current.agi", "Forrige-20261213-101010.agi", "notat.tmp-", "a.tmp-12", "b.tmp-x-1",
                          "c.tmp-1-2x"};
    for (const char* name : leftovers) std::ofstream(folder / name) << "halv";
    for (const char* name : kept) std::ofstream(folder / name) << "hel";
    // A folder with a matching name is left in place and is not among the three counted.
    fs::create_directory(folder / "mappe.tmp-1-1");
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder.string()), 3);
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / "mappe.tmp-1-1"));
}

}  // namespace
}  // namespace kavalto
