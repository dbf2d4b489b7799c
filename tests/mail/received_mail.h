// A received message read back the way a mail program reads it: Python's
// email package parses it (tests/data/read_mail.py), so the headers, the
// text and the attachments are decoded by a parser that is not ours.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>

#include "mail/local_smtp_server.h"
#include "support/meet_builder.h"

namespace kavalto::test {

struct ReceivedMail {
    bool read = false;
    std::map<std::string, std::string> fields;  // FromName, FromAddress, To, Subject, ...
    std::vector<std::string> attachments;         // "name<TAB>content type"
    std::string body;                             // the text, line ends as LF
    std::filesystem::path folder;                 // body.txt and the attachments

    std::string Field(const std::string& key) const {
        const auto at = fields.find(key);
        return at == fields.end() ? std::string("(none)") : at->second;
    }
};

inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads the message into a folder of its own (removed with the server's folder
// when it lies below it).
inline ReceivedMail ReadReceivedMail(const std::filesystem::path& message, const std::filesystem::path& folder) {
    ReceivedMail mail;
    mail.folder = folder;
    std::filesystem::create_directories(folder);
    const std::string command = std::string(kPython) + " " + ShellQuoted(KAVALTO_TEST_DATA "/read_mail.py") + " " +
                                ShellQuoted(message.string()) + " " + ShellQuoted(folder.string()) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return mail;
    std::string out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    mail.read = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            mail.fields["Output"] += line + "\n";  // a parser's complaint
            continue;
        }
        const std::string key = line.substr(0, tab);
        if (key == "Attachment") {
            mail.attachments.push_back(line.substr(tab + 1));
        } else {
            mail.fields[key] = line.substr(tab + 1);
        }
    }
    for (const char c : ReadFileText(folder / "body.txt")) {
        if (c != '\r') mail.body += c;
    }
    return mail;
}

}  // namespace kavalto::test
