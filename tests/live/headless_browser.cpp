/*
 * Drives a headless chromium over the DevTools pipe. Open forks the browser with its command pipe
 * on descriptor 3 and its answer pipe on 4, waits for its first page target and attaches to it;
 * later in-page calls reuse that session. Call sends each JSON command ended by a NUL, then reads
 * answers into pending_ until the one with its id arrives. Evaluate and Screenshot wrap Call, and
 * the destructor ends the process and removes the temporary profile.
 */
#include "headless_browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "support/meet_builder.h"

namespace kavalto::test {
namespace {

// Escapes only quotes and backslashes, so a"b becomes "a\"b"; every other character, control
// characters included, passes unchanged.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Skips every character outside the base64 alphabet, padding and line breaks included. Each
// character adds six bits, and once eight are held the top eight leave as a byte, so four
// characters give three bytes. Older bits shift out of the unsigned value, which wraps, and only
// the low bits are read.
std::string DecodeBase64(const std::string& text) {
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (const char c : text) {
        int d;
        if (c >= 'A' && c <= 'Z') d = c - 'A';
        else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
        else if (c >= '0' && c <= '9') d = c - '0' + 52;
        else if (c == '+') d = 62;
        else if (c == '/') d = 63;
        else continue;
        value = (value << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace

// The live browser test skips when this returns empty.
std::string HeadlessBrowser::Program() {
    for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
        if (access(candidate, X_OK) == 0) return candidate;
    }
    return {};
}

bool HeadlessBrowser::Open(const std::string& url, int width, int height) {
    profile_ = MakeTempFolder("chromium-profile");
    int commands[2];
    int answers[2];
    if (pipe(commands) != 0 || pipe(answers) != 0) return false;
    std::vector<std::string> args{Program(), "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                  "--no-first-run", "--disable-background-networking", "--disable-component-update",
                                  "--disable-sync", "--user-data-dir=" + profile_.string(), "--remote-debugging-pipe",
                                  "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                                  "--hide-scrollbars", url};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    // The pipe ends are copied to fresh descriptors before dup2, because an end may itself be 3 or
    // 4 and the first dup2 would close it before it was copied.
    if (pid_ == 0) {
        // The protocol's pipe: commands on descriptor 3, answers on 4.
        const int in = dup(commands[0]);
        const int out = dup(answers[1]);
        dup2(in, 3);
        dup2(out, 4);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];
    // The page the browser opened with the address.
    for (int attempt = 0; attempt < 60 && session_.empty(); ++attempt) {
        // Up to 60 rounds half a second apart, about 30 s, because the page target may not exist
        // yet. Each round tries only the first page target; flatten gives a session id that
        // in-page calls send with each message.
        const std::optional<JsonValue> targets = Call("Target.getTargets", "{}", false);
        if (!targets) return false;
        for (const JsonValue& target : (*targets)["targetInfos"].items) {
            if (target["type"].text != "page") continue;
            const std::optional<JsonValue> attached =
                Call("Target.attachToTarget", "{\"targetId\":" + Quoted(target["targetId"].text) + ",\"flatten\":true}", false);
            if (attached) session_ = (*attached)["sessionId"].text;
            break;
        }
        if (session_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (session_.empty()) return false;
    // A phone's screen: the window alone keeps a desktop's minimum width.
    return Call("Emulation.setDeviceMetricsOverride",
                "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                    ",\"deviceScaleFactor\":1,\"mobile\":true}",
                true)
        .has_value();
}

HeadlessBrowser::~HeadlessBrowser() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // The process gets about 5 s, 50 checks 100 ms apart, to exit after SIGTERM; on the last
        // check it is killed and reaped with a blocking wait.
        for (int i = 0; i < 50 && waitpid(pid_, &status, WNOHANG) != pid_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (i == 49) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
        }
    }
    if (toBrowser_ >= 0) close(toBrowser_);
    if (fromBrowser_ >= 0) close(fromBrowser_);
    if (!profile_.empty()) std::filesystem::remove_all(profile_);
}

std::optional<JsonValue> HeadlessBrowser::Call(const std::string& method, const std::string& params, bool inPage) {
    const int id = nextId_++;
    std::string message = "{\"id\":" + std::to_string(id) + ",\"method\":" + Quoted(method) + ",\"params\":" + params;
    if (inPage) message += ",\"sessionId\":" + Quoted(session_);
    message += "}";
    message += '\0';
    if (write(toBrowser_, message.data(), message.size()) != static_cast<ssize_t>(message.size())) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Messages end with a NUL; events come between the answers.
        for (size_t end; (end = pending_.find('\0')) != std::string::npos;) {
            // Only whole messages are taken; bytes after the last NUL stay in pending_ for later
            // reads and later calls.
            const std::string one = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            std::optional<JsonValue> value = ParseJson(one);
            // Unparsable messages, events and answers to other ids are dropped; an answer with an
            // error gives nullopt.
            if (!value || (*value)["id"].number != id) continue;
            if ((*value)["error"].kind != JsonValue::kNull) return std::nullopt;
            return (*value)["result"];
        }
        pollfd p{fromBrowser_, POLLIN, 0};
        // Each wait lasts at most 500 ms, so the deadline is checked; end of file or a read error
        // ends the call.
        if (poll(&p, 1, 500) <= 0) continue;
        char buffer[65536];
        const ssize_t n = read(fromBrowser_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(n));
    }
    return std::nullopt;
}

std::optional<std::string> HeadlessBrowser::Evaluate(const std::string& expression) {
    const std::optional<JsonValue> result =
        Call("Runtime.evaluate", "{\"expression\":" + Quoted(expression) + ",\"returnByValue\":true}", true);
    if (!result) return std::nullopt;
    // Only string results fill text, so a number or boolean gives an empty string; the browser
    // test wraps its check in String() for this.
    return (*result)["result"]["value"].text;
}

bool HeadlessBrowser::Screenshot(const std::filesystem::path& png) {
    const std::optional<JsonValue> result = Call("Page.captureScreenshot", "{\"format\":\"png\"}", true);
    if (!result) return false;
    const std::string bytes = DecodeBase64((*result)["data"].text);
    std::ofstream(png, std::ios::binary) << bytes;
    // The file is written whatever was decoded; success means the bytes begin with the PNG
    // signature.
    return bytes.rfind("\x89PNG", 0) == 0;
}

}  // namespace kavalto::test
