// Start-up on a data folder that cannot serve: a file or a read-only folder
// in its place, a second program already at work there, a lock left by a
// killed program, an autosave that is not a meet file at all, and the
// leftovers of a save that was cut short.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/shell_fixture.h"
#include "meet/meet_file.h"
#include "pages/page_harness.h"

namespace kavalto::test {
namespace {

namespace fs = std::filesystem;

// Every name in the folder tree with its kind, size and change time (a
// file: its text).
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Maps each path to a description, so two snapshots are equal only when nothing in the tree
    // was made, removed or rewritten.
    std::map<std::string, std::string> files;
    // A file, or nothing, where a folder is expected is recorded by its text, which is empty when
    // missing.
    if (!fs::is_directory(folder)) {
        files[folder.string()] = fs::exists(folder) ? ReadFileText(folder) : "";
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        // lstat describes a link itself rather than its target. A failed call leaves info zeroed.
        lstat(entry.path().c_str(), &info);
        // A folder's own time changes with a file made and removed in it.
        if (S_ISDIR(info.st_mode)) {
            files[entry.path().string()] = "folder";
            continue;
        }
        // Mode, size and change time to the nanosecond, so a rewrite with the same text still
        // shows up.
        files[entry.path().string()] = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                                       std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
    }
    return files;
}

class UnusableDataFolder : public ShellTest {
protected:
    void TearDown() override {
        // Cleared even when a case ends early, so the write fault cannot reach the next test.
        unsetenv("KAVALTO_FAULT_FOLDER");
        ShellTest::TearDown();
    }
};

TEST_F(UnusableDataFolder, IsToldAtStartWithItsPathAndCauseAndQuittingTouchesNothing) {
    const fs::path documents = platform.documentsFolder;
    const struct {
        const char* name;
        std::function<void()> make;
        std::string cause;
    } cases[] = {
        {"a file where the folder should be", [&] { std::ofstream(documents / "Kavalto") << "ikke en mappe"; },
         "En del av stien er en fil, ikke en mappe"},
        {"the documents folder is a file",
         [&] {
             // Documents itself becomes a file, so the data folder's parent is not a folder.
             fs::remove_all(documents);
             std::ofstream(documents) << "ikke en mappe";
         },
         "En del av stien er en fil, ikke en mappe"},
        {"a read-only folder",
         [&] {
             // The folder exists, but the fault shim makes every write in it fail with EROFS.
             fs::create_directories(documents / "Kavalto");
             setenv("KAVALTO_FAULT_FOLDER", (documents / "Kavalto").c_str(), 1);
             setenv("KAVALTO_FAULT_ERRNO", std::to_string(EROFS).c_str(), 1);
         },
         "Skrivebeskyttet filsystem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty documents folder.
        fs::remove_all(documents);
        fs::create_directories(documents);
        c.make();
        platform.choices.clear();
        // Taken after the case is set up and before the start, so it captures only what the start
        // changes.
        const auto before = Snapshot(root / "Dokumenter");
        // Index 1 of the offered answers is "Avslutt".
        platform.choiceAnswers = {1};  // "Avslutt"
        EXPECT_FALSE(Start());
        // Cleared at once, so the read-only fault cannot follow into the next case.
        unsetenv("KAVALTO_FAULT_FOLDER");
        ASSERT_EQ(platform.choices.size(), 1U);
        const std::string& question = platform.choices[0].question;
        EXPECT_NE(question.find("Datamappen kan ikke brukes: " + DataFolder().string() + " – " + c.cause), std::string::npos)
            << question;
        EXPECT_EQ(platform.choices[0].answers, (std::vector<std::string>{"Velg en annen mappe …", "Avslutt"}));
        // Quitting leaves every file and folder as it was.
        EXPECT_EQ(Snapshot(root / "Dokumenter"), before);
        EXPECT_TRUE(platform.warnings.empty());
    }
}

TEST_F(UnusableDataFolder, AnotherFolderChosenIsUsedAndRemembered) {
    // A file stands where the default data folder should be.
    std::ofstream(DataFolder()) << "ikke en mappe";
    const fs::path other = root / "Minnepinne" / "Stevner";
    platform.choiceAnswers = {0, 0};      // choose another folder, twice
    // An empty answer is a cancelled dialog. The question comes again, and the second answer is
    // used.
    platform.folderAnswers = {"", other.string()};  // the first dialog is cancelled
    ASSERT_TRUE(Start());
    EXPECT_EQ(platform.choices.size(), 2U);
    EXPECT_EQ(app->dataFolder, other.string());
    // The chosen folder is created.
    EXPECT_TRUE(fs::is_directory(other));
    ExitApp(*app);

    platform.choices.clear();
    // The next start uses the remembered folder without asking.
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->dataFolder, other.string()) << "remembered";
    EXPECT_TRUE(platform.choices.empty());
    ExitApp(*app);
    platform.choiceAnswers = {1};
    // -r ignores the remembered folder and returns to the default, which is still a file, so the
    // question comes again.
    EXPECT_FALSE(Start({"kavalto", "-r"})) << "-r starts from the default folder, a file here";
    EXPECT_EQ(platform.choices.size(), 1U);
}

TEST_F(UnusableDataFolder, LeftoversOfAnInterruptedSaveAreRemovedAtStart) {
    fs::create_directories(DataFolder());
    std::ofstream(DataFolder() / "Current.agi.tmp-4242-7") << "halv";
    std::ofstream(DataFolder() / "Current.agi.bak.tmp-4242-8") << "halv";
    std::ofstream(DataFolder() / "Notater.txt") << "mine";
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fs::exists(DataFolder() / "Current.agi.tmp-4242-7"));
    EXPECT_FALSE(fs::exists(DataFolder() / "Current.agi.bak.tmp-4242-8"));
    // Files that are not such leftovers stay.
    EXPECT_TRUE(fs::exists(DataFolder() / "Notater.txt"));
}

// The real program, started on its own data folder under the offscreen
// platform, holds the lock; this process is the second start.
class SecondProgram : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The documents folder lies under the home given to the child, and StartFirst waits for
        // the child's lock under DataFolder().
        platform.documentsFolder = (root / "hjem" / "Documents").string();
        fs::create_directories(platform.documentsFolder);
    }
    void TearDown() override {
        // A child still running is killed and reaped, so it cannot hold the lock into the next
        // test.
        if (first > 0) {
            kill(first, SIGKILL);
            waitpid(first, nullptr, 0);
        }
        ShellTest::TearDown();
    }
    void StartFirst() {
        first = fork();
        ASSERT_GE(first, 0);
        // The child gets its own home, config folder and offscreen platform, then becomes the real
        // program.
        if (first == 0) {
            setenv("HOME", (root / "hjem").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (root / "hjem" / "config").c_str(), 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            execl(KAVALTO_PROGRAM, KAVALTO_PROGRAM, static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without running the test process's exit
            // handlers in the child.
            _exit(127);
        }
        // The lock is taken before the window is made.
        for (int i = 0; i < 600 && !fs::exists(DataFolder() / "Kavalto.lock"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(fs::exists(DataFolder() / "Kavalto.lock")) << "the first program never started";
        std::this_thread::sleep_for(std::chrono::seconds(2));  // its window up and quiet
    }
    fs::path DataFolder() const { return fs::path(platform.documentsFolder) / "Kavalto"; }

    // -1 means there is no child to kill.
    pid_t first = -1;
};

TEST_F(SecondProgram, ExitsWithTheMessageAndChangesNothing) {
    StartFirst();
    // A temp file as if the first program were mid-save. Unlike leftovers found at a normal start,
    // the second start must leave it alone.
    std::ofstream(DataFolder() / "Current.agi.tmp-1-1") << "den første skriver nå";
    const auto before = Snapshot(DataFolder());
    EXPECT_FALSE(Start());
    // The warning names the running program's process id.
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"Kavalto kjører allerede med denne datamappen (prosess " + std::to_string(first) +
                                       ")."});
    EXPECT_EQ(Snapshot(DataFolder()), before);
}

TEST_F(SecondProgram, ALockLeftByAKilledProgramDoesNotBlockAStart) {
    StartFirst();
    // Killed with no chance to clean up, so its lock file remains.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    // Already reaped, so TearDown must not kill it again.
    first = -1;
    ASSERT_TRUE(fs::exists(DataFolder() / "Kavalto.lock"));
    // A stale lock on its own does not block the start.
    EXPECT_TRUE(Start());
    EXPECT_TRUE(platform.warnings.empty()) << platform.warnings.front();
}

// An autosave that is no meet file at all is set aside unread: the window
// comes up with an empty meet and one message, and nothing is overwritten.
class StrangeAutosave : public PageHarness {};

TEST_F(StrangeAutosave, IsSetAsideWithoutBeingRead) {
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make;
        std::string reason;
        fs::file_type kind;
    } cases[] = {
        {"a FIFO", [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; }, "Det er ikke en vanlig fil.",
         fs::file_type::fifo},
        {"a device", [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; },
         "Det er ikke en vanlig fil.", fs::file_type::character},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, "Det er en mappe, ikke en fil.",
         fs::file_type::directory},
        {"a file of 300 MB",
         [](const fs::path& p) {
             // A few bytes are written, then the file is stretched to 300 × 1024 × 1024 bytes.
             std::ofstream(p) << "VHX";
             fs::resize_file(p, 300u * 1024 * 1024);  // sparse: no disk is used
             return true;
         },
         "Filen er på 300 MB, større enn noe stevne kan være.", fs::file_type::regular},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(DataFolder());
        fs::create_directories(DataFolder());
        // When the entry cannot be made, for instance a device node without the needed rights, the
        // case is reported and skipped.
        if (!c.make(Autosave())) {
            ADD_FAILURE() << "cannot make " << c.name;
            continue;
        }
        platform.warnings.clear();
        OpenProgram();
        ASSERT_EQ(platform.warnings.size(), 1U);
        // rfind at position 0 is a starts-with check; the message may continue after the reason.
        EXPECT_EQ(platform.warnings[0].rfind("Det autolagrede stevnet (Current.agi) kan ikke leses. " + c.reason, 0), 0U)
            << platform.warnings[0];
        EXPECT_EQ(meet().equipageCount(), 0);
        fs::path aside;
        // The set-aside entry is found by the prefix of its name.
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            if (entry.path().filename().string().rfind("Current-ulesbar-", 0) == 0) aside = entry.path();
        }
        ASSERT_FALSE(aside.empty());
        // symlink_status reports the entry's own kind, so what was set aside must be the same
        // FIFO, device, folder or file rather than something read from it.
        EXPECT_EQ(fs::symlink_status(aside).type(), c.kind);
        // Closed and torn down, so the next case opens a fresh program.
        ASSERT_TRUE(Close());
        frame.reset();
        ExitApp(*app);
    }
}

}  // namespace
}  // namespace kavalto::test
