#include "live/last_change.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <set>
#include <string_view>
#include <vector>

#include "meet/journal.h"

namespace kavalto::live {
namespace {

// The class of the journal's last recorded result, read from the journal's
// last few kilobytes only; -1 without a journal or such a line.
int JournalLastClass(const std::string& meetPath) {
    const int fd = open(JournalPathBeside(meetPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    std::string tail;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const off_t from = st.st_size > 8192 ? st.st_size - 8192 : 0;
        tail.resize(static_cast<size_t>(st.st_size - from));
        const ssize_t got = pread(fd, tail.data(), tail.size(), from);
        tail.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    close(fd);
    static const std::set<std::string_view> kResultFields = {
        journal_field::kTime,   journal_field::kFaults,   journal_field::kRefusals,
        journal_field::kDisqualified, journal_field::kNotPresent, journal_field::kCert,
        journal_field::kChampion, journal_field::kCaciac, journal_field::kReserveCaciac};
    size_t end = tail.size();
    while (end > 0) {
        const size_t start = tail.rfind('\n', end - 1);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        const std::string_view line(tail.data() + from, end - from);
        end = start == std::string::npos ? 0 : start;
        std::vector<std::string_view> columns;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            columns.push_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
            if (tab == std::string_view::npos) break;
            at = tab + 1;
        }
        // time source run class startNo name field ...
        if (columns.size() < 9 || kResultFields.count(columns[6]) == 0) continue;
        int slot = -1;
        const auto [ptr, ec] = std::from_chars(columns[3].data(), columns[3].data() + columns[3].size(), slot);
        if (ec == std::errc() && ptr == columns[3].data() + columns[3].size() && slot >= 0 && slot < kClassCount) return slot;
    }
    return -1;
}

}  // namespace

// The journal names the class of the last result when the program keeps
// one; without it, the class whose results changed since the version before
// (the last of several: a reload seldom spans more than one result).
int LastChangedClass(const Snapshot& snapshot, std::string (&fingerprints)[kClassCount], int previous,
                     const std::string& meetPath) {
    const bool first = previous < 0;
    int changed = -1;
    bool seen[kClassCount] = {};
    for (const LiveClass& c : snapshot.classes) {
        seen[c.slot] = true;
        std::string& before = fingerprints[c.slot];
        if (before != c.fingerprint) {
            if (!first) changed = c.slot;
            before = c.fingerprint;
        }
    }
    for (int slot = 0; slot < kClassCount; ++slot) {
        if (!seen[slot]) fingerprints[slot].clear();
    }
    const int journaled = JournalLastClass(meetPath);
    if (journaled >= 0 && snapshot.Class(journaled) != nullptr) return journaled;
    if (changed >= 0) return changed;
    if (first || snapshot.Class(previous) == nullptr) return snapshot.tvClass;
    return previous;
}

}  // namespace kavalto::live
