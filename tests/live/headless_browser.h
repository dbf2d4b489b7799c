// Debian's chromium, headless, driven through the DevTools protocol on a
// pipe (no port): open a page, read its DOM, take a screenshot.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "json_value.h"

namespace kavalto::test {

class HeadlessBrowser {
public:
    // The chromium program, empty when it is not installed.
    static std::string Program();

    // Starts chromium on the address with a window of width × height and a
    // fresh profile; false when it does not answer within 30 s.
    bool Open(const std::string& url, int width, int height);
    ~HeadlessBrowser();

    // The value of a script expression in the page, as text; nullopt when
    // the browser does not answer.
    std::optional<std::string> Evaluate(const std::string& expression);
    // A PNG of the page's window.
    bool Screenshot(const std::filesystem::path& png);

private:
    std::optional<JsonValue> Call(const std::string& method, const std::string& params, bool inPage);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    std::string pending_;
    std::string session_;
    int nextId_ = 1;
    std::filesystem::path profile_;
};

}  // namespace kavalto::test
