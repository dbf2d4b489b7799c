/*
 * Runs "kavalto-cli serve" as a child process with its standard output on a pipe, and reads that
 * output until the "Lytter på" line gives the port it chose. Stop sends a signal, waits for the
 * exit, and then reads whatever output is left. The destructor kills a child that is still running
 * and closes the pipe. port stays -1 when no address was seen within 20 s.
 */
#include "serve_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

#ifndef KAVALTO_CLI
#define KAVALTO_CLI "kavalto-cli"
#endif

namespace kavalto::test {

ServeProcess::ServeProcess(const std::string& meet, const std::vector<std::string>& more) {
    std::vector<std::string> args{KAVALTO_CLI, "serve", meet, "--port", "0", "--bind", "127.0.0.1"};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    // argv points into the strings of args, which live until the constructor ends, past execv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    // With O_CLOEXEC the child keeps no pipe end after exec. dup2 gives it a plain stdout that
    // stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeFds[1], 1);
        execv(argv[0], argv.data());
        // Reached only when execv fails.
        _exit(127);
    }
    close(pipeFds[1]);
    outFd_ = pipeFds[0];
    const std::regex address("Lytter på http://127\\.0\\.0\\.1:(\\d+)/");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{outFd_, POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[512];
        const ssize_t n = read(outFd_, buffer, sizeof buffer);
        // End of file or a read error ends the wait, and port stays -1.
        if (n <= 0) break;
        out_.append(buffer, static_cast<size_t>(n));
        std::smatch m;
        if (std::regex_search(out_, m, address)) {
            port_ = std::stoi(m[1].str());
            break;
        }
    }
}

ServeProcess::~ServeProcess() {
    if (pid_ > 0) Stop(SIGKILL);
    if (outFd_ >= 0) close(outFd_);
}

int ServeProcess::Stop(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    int result = -1;
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // A death by signal is reported as 128 plus the signal.
            result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // After 100 tries of 100 ms, so about 10 s, the process is killed and -1 is returned.
    if (result == -1) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    char buffer[512];
    // The child is gone, so the pipe reaches end of file after its last output.
    for (ssize_t n; (n = read(outFd_, buffer, sizeof buffer)) > 0;) out_.append(buffer, static_cast<size_t>(n));
    return result;
}

}  // namespace kavalto::test
