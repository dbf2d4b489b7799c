// Real SMTP servers on 127.0.0.1 for the mail tests and the mail benchmark:
// aiosmtpd (Debian's python3-aiosmtpd, run by Debian's own interpreter)
// storing what it receives in a maildir of its own, and a server that takes
// the connection and never says a word.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kavalto::test {

inline constexpr const char* kPython = "/usr/bin/python3";

// A socket bound to 127.0.0.1 on a port the system chose.
inline int BoundLocalSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

inline int FreeLocalPort() {
    int port = 0;
    const int fd = BoundLocalSocket(port);
    if (fd < 0) return 0;
    close(fd);
    return port;
}

inline bool AcceptsConnections(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// An aiosmtpd server process with its own maildir in a fresh folder; the
// process is stopped and the folder removed with the object.
class LocalSmtpServer {
public:
    // aiosmtpd's own maildir server; options are its command line's (for
    // example --tlscert and --tlskey, or --smtpscert and --smtpskey).
    static std::vector<std::string> Aiosmtpd(std::vector<std::string> options = {}) {
        std::vector<std::string> argv = {kPython, "-m", "aiosmtpd", "-n", "-l", "127.0.0.1:{port}"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.insert(argv.end(), {"-c", "aiosmtpd.handlers.Mailbox", "{maildir}"});
        return argv;
    }
    // A server script run as: script --port P --maildir DIR options...
    static std::vector<std::string> Script(const std::string& script, std::vector<std::string> options = {}) {
        std::vector<std::string> argv = {kPython, script, "--port", "{port}", "--maildir", "{maildir}"};
        argv.insert(argv.end(), options.begin(), options.end());
        return argv;
    }

    // "{port}" and "{maildir}" in the command are replaced. A port taken by
    // someone else between choosing and binding is tried again with another.
    explicit LocalSmtpServer(const std::vector<std::string>& command) {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("kavalto-smtp-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        for (const char* sub : {"cur", "new", "tmp"}) std::filesystem::create_directories(folder_ / "maildir" / sub);
        for (int attempt = 0; attempt < 5 && !running_; ++attempt) Start(command);
    }
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;
    ~LocalSmtpServer() {
        Stop();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    bool Running() const { return running_; }
    int Port() const { return port_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path Maildir() const { return folder_ / "maildir"; }
    // What the server wrote on its standard output and error.
    std::string Log() const {
        std::ifstream in(folder_ / "server.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The messages received so far, oldest first.
    std::vector<std::filesystem::path> Messages() const {
        std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
        for (const auto& entry : std::filesystem::directory_iterator(Maildir() / "new")) {
            found.emplace_back(entry.last_write_time(), entry.path());
        }
        std::sort(found.begin(), found.end());
        std::vector<std::filesystem::path> paths;
        for (auto& [time, path] : found) paths.push_back(path);
        return paths;
    }
    void ClearMessages() const {
        for (const auto& entry : std::filesystem::directory_iterator(Maildir() / "new")) {
            std::filesystem::remove(entry.path());
        }
    }

private:
    void Start(const std::vector<std::string>& command) {
        port_ = FreeLocalPort();
        std::vector<std::string> argv;
        for (std::string word : command) {
            for (const auto& [key, value] : {std::pair<std::string, std::string>{"{port}", std::to_string(port_)},
                                             {"{maildir}", Maildir().string()}}) {
                const size_t at = word.find(key);
                if (at != std::string::npos) word.replace(at, key.size(), value);
            }
            argv.push_back(word);
        }
        std::vector<char*> args;
        for (std::string& word : argv) args.push_back(word.data());
        args.push_back(nullptr);
        const std::string log = (folder_ / "server.log").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const int failed = posix_spawn(&pid_, args[0], &files, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failed != 0) {
            pid_ = -1;
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {  // ended: the port was taken, or the command is wrong
                pid_ = -1;
                return;
            }
            if (AcceptsConnections(port_)) {
                running_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Stop();
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        running_ = false;
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
    bool running_ = false;
};

// Listens on 127.0.0.1 and never accepts: the system completes the TCP
// handshake, and the server's greeting never comes.
class SilentSmtpServer {
public:
    SilentSmtpServer() {
        fd_ = BoundLocalSocket(port_);
        if (fd_ >= 0 && listen(fd_, 16) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    SilentSmtpServer(const SilentSmtpServer&) = delete;
    SilentSmtpServer& operator=(const SilentSmtpServer&) = delete;
    ~SilentSmtpServer() {
        if (fd_ >= 0) close(fd_);
    }
    bool Running() const { return fd_ >= 0; }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace kavalto::test
