// A crash right after an undo loses nothing: the program (the real window,
// pages and keys, in a process of its own) records a time and a fault,
// undoes the fault, and is killed with SIGKILL at once. "Current.agi" must
// hold the undone state and "Current.log" the undo line.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "page_during_meet_fixture.h"

extern char** environ;

namespace kavalto {
namespace {

using namespace test;

constexpr const char* kChildMark = "KAVALTO_KILL_CHILD";
constexpr const char* kChildTest = "KillNine.DISABLED_ProgramLeftRunningRightAfterAnUndo";

class KillNine : public DuringMeetTest {};

// The program's side, run by the test below in a process of its own.
TEST_F(KillNine, DISABLED_ProgramLeftRunningRightAfterAnUndo) {
    if (std::getenv(kChildMark) == nullptr) GTEST_SKIP() << "run by the kill test";
    Key(Qt::Key_Return);
    TypeText("40.11");
    Key(Qt::Key_Return);
    TypeText("F");
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    std::printf("klar\t%s\n", app->dataFolder.c_str());
    std::fflush(stdout);
    for (;;) QTest::qWait(1000);
}

// What the program prints up to its line "klar", or empty after a minute.
std::string ReadyLine(int fd) {
    std::string seen;
    char buffer[256];
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) return {};
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return {};
        seen.append(buffer, static_cast<size_t>(n));
        const size_t at = seen.find("klar\t");
        if (at == std::string::npos) continue;
        const size_t end = seen.find('\n', at);
        if (end != std::string::npos) return seen.substr(at + 5, end - at - 5);
    }
}

TEST(KillNineAfterUndo, TheAutosaveAndTheJournalHoldTheUndo) {
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildMark) + "=1");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = std::string("--gtest_filter=") + kChildTest;
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self, filter.data(), disabled.data(), nullptr};

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self, &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    const std::string dataFolder = ReadyLine(out[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(out[0]);
    ASSERT_FALSE(dataFolder.empty()) << "the program did not get to the undo";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    MeetState saved;
    SetInitialMeet(saved);
    ASSERT_TRUE(LoadMeetFile(saved, AutosavePath(dataFolder)));
    EXPECT_EQ(saved.equipages[0].entries[kEntryHopp].run[0].time, 4011);
    EXPECT_EQ(saved.equipages[1].entries[kEntryHopp].run[0].faults, 0) << "the fault was undone";

    const JournalRead journal = ReadJournal(JournalPath(dataFolder));
    ASSERT_TRUE(journal.ok) << journal.error;
    ASSERT_EQ(journal.lines.size(), 3u);
    const JournalLine& undo = journal.lines.back();
    EXPECT_EQ(undo.source, "undo");
    EXPECT_EQ(undo.field, "faults");
    EXPECT_EQ(undo.oldValue, "1");
    EXPECT_EQ(undo.newValue, "0");
    EXPECT_EQ(undo.startNo, 8002);
    // The child's own temporary folder (root/Dokumenter/Kavalto).
    std::filesystem::remove_all(std::filesystem::path(dataFolder).parent_path().parent_path());
}

}  // namespace
}  // namespace kavalto
