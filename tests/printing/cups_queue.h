// The real print queue of the printing tests: start_cups_pdf.sh sets up
// CUPS with the cups-pdf queue KavaltoPDF as the default printer, writing
// each job as a PDF into a folder of the test's. One test at a time holds
// the queue (test programs run side by side, and each set-up points the
// queue at its own folder).
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace kavalto::test {

inline constexpr const char* kCupsQueue = "KavaltoPDF";

// Held from the set-up to the end of a test.
class CupsQueueLock {
public:
    CupsQueueLock() : fd_(open("/tmp/kavalto-cups-queue.lock", O_CREAT | O_RDWR, 0666)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~CupsQueueLock() {
        if (fd_ >= 0) close(fd_);
    }
    CupsQueueLock(const CupsQueueLock&) = delete;
    CupsQueueLock& operator=(const CupsQueueLock&) = delete;

private:
    int fd_;
};

enum class CupsStart { kReady, kUnavailable, kFailed };

// Sets up the queue writing into out; kUnavailable when no scheduler can be
// started on this machine.
inline CupsStart StartCupsQueue(const std::filesystem::path& out) {
    const std::filesystem::path script =
        std::filesystem::path(KAVALTO_TEST_DATA).parent_path() / "printing" / "start_cups_pdf.sh";
    const int status = std::system(("bash " + script.string() + " " + out.string()).c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return CupsStart::kUnavailable;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? CupsStart::kReady : CupsStart::kFailed;
}

// The job number cups-pdf puts in a file's name ("..._job_12.pdf").
inline int JobOf(const std::filesystem::path& file) {
    std::smatch m;
    const std::string name = file.filename().string();
    return std::regex_search(name, m, std::regex("job_(\\d+)")) ? std::stoi(m[1]) : -1;
}

inline bool QueueEmpty() {
    const std::string command = std::string("lpstat -o ") + kCupsQueue + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buffer[256];
    const bool empty = fgets(buffer, sizeof buffer, pipe) == nullptr;
    pclose(pipe);
    return empty;
}

// The PDFs of the finished jobs, oldest first, once count of them are there.
inline std::vector<std::filesystem::path> WaitForJobs(const std::filesystem::path& folder, size_t count) {
    using namespace std::chrono_literals;
    std::vector<std::filesystem::path> files;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (std::chrono::steady_clock::now() < deadline) {
        files.clear();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".pdf") files.push_back(entry.path());
        }
        if (files.size() >= count && QueueEmpty()) break;
        std::this_thread::sleep_for(200ms);
    }
    std::sort(files.begin(), files.end(),
              [](const std::filesystem::path& a, const std::filesystem::path& b) { return JobOf(a) < JobOf(b); });
    return files;
}

}  // namespace kavalto::test
