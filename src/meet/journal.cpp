/*
 * Keeps the meet's change journal as a text file of tab-separated lines with twelve columns, under
 * one header line, in the data folder. FormatJournalLine and ReadJournal mirror each other: text
 * columns lose tabs and line breaks, and negative numbers are written empty and read back as -1.
 * AppendJournal adds lines in one write followed by fdatasync. SetJournalAside, TakeJournalBack
 * and CopyJournalBeside move, restore or copy the journal under a meet file's name with ".log".
 */
#include "meet/journal.h"
#include "meet/kept_file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "meet/file_error_text.h"
#include "meet/read_file.h"
#include "meet/safe_write.h"

namespace kavalto {
namespace {

constexpr size_t kColumns = 12;

// A tab or line end would split a column or a line, so each becomes a space; such characters never
// come back from ReadJournal.
std::string Clean(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

// A negative value means "none" and is written as an empty column, which ReadNumber reads back as
// -1.
std::string Number(int32_t value) { return value < 0 ? std::string() : std::to_string(value); }

int32_t ReadNumber(std::string_view text) {
    // At most ten digits, which cannot overflow int64. Values above INT32_MAX, such as
    // "2147483648", give -1, as do empty text and any non-digit.
    if (text.empty() || text.size() > 10) return -1;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value > INT32_MAX ? -1 : static_cast<int32_t>(value);
}

// There is always at least one part. "a\t\tb" gives "a", "" and "b", and a trailing tab gives a
// final empty part.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string Why(const std::string& path, int error) {
    return FileErrorMessage("Loggen kan ikke skrives", path, error);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0) {
            // A write interrupted by a signal is retried, and a partial write continues with the
            // rest.
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string JournalPath(const std::string& dataFolder) {
    return (std::filesystem::path(dataFolder) / kJournalName).string();
}

std::string JournalPathBeside(const std::string& meetFile) {
    // For example, "/x/stevne.ags" gives "/x/stevne.log".
    return std::filesystem::path(meetFile).replace_extension(".log").string();
}

std::string JournalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string FormatJournalLine(const JournalLine& line) {
    const std::string columns[kColumns] = {
        Clean(line.time),     Clean(line.source),   Number(line.run),      Number(line.classSlot),
        Number(line.startNo), Clean(line.name),     Clean(line.field),     Clean(line.oldValue),
        Clean(line.newValue), Number(line.equipage), Number(line.entry),   Number(line.team),
    };
    std::string out;
    for (size_t i = 0; i < kColumns; ++i) {
        if (i != 0) out.push_back('\t');
        out += columns[i];
    }
    return out;
}

bool AppendJournal(const std::string& path, const std::vector<JournalLine>& lines, std::string* reason) {
    if (lines.empty()) return true;
    // O_APPEND puts each write at the current end of the file; a new file is made with mode 0644.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (reason != nullptr) *reason = Why(path, errno);
        return false;
    }
    std::string text;
    struct stat info {};
    // The header is written only when the file is empty when opened.
    if (fstat(fd, &info) == 0 && info.st_size == 0) text.append(kJournalHeader).push_back('\n');
    // Every line without its own time gets this same timestamp.
    const std::string now = JournalTimeNow();
    for (const JournalLine& line : lines) {
        if (line.time.empty()) {
            JournalLine stamped = line;
            stamped.time = now;
            text += FormatJournalLine(stamped);
        } else {
            text += FormatJournalLine(line);
        }
        text.push_back('\n');
    }
    // One write for all the lines, so a crash leaves whole lines or none.
    bool ok = WriteAll(fd, text) && fdatasync(fd) == 0;
    // errno is kept before close can change it. When it is 0, EIO stands in so the message still
    // names a cause.
    const int error = errno;
    // close runs even after a failed write, and its own failure also makes the result false.
    ok = close(fd) == 0 && ok;
    if (!ok && reason != nullptr) *reason = Why(path, error != 0 ? error : EIO);
    return ok;
}

bool AppendJournalSummary(const std::string& path, std::string_view source, std::string_view text, std::string* reason) {
    JournalLine line;
    line.source = std::string(source);
    line.field = journal_field::kSummary;
    line.newValue = std::string(text);
    return AppendJournal(path, {line}, reason);
}

JournalRead ReadJournal(const std::string& path) {
    JournalRead read;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        read.error = "Loggen " + path + " kan ikke leses.";
        return read;
    }
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t start = 0;
    bool first = true;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        // A last line without its line end was cut short.
        if (end == std::string_view::npos) break;
        std::string_view text = all.substr(start, end - start);
        start = end + 1;
        // CRLF line ends are read as well.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // The header is skipped only as the first line; a later copy of it is read as an ordinary
        // line.
        if (first && text == kJournalHeader) {
            first = false;
            continue;
        }
        first = false;
        const std::vector<std::string_view> c = SplitTabs(text);
        // A line with fewer than twelve columns is skipped, and extra columns are ignored.
        if (c.size() < kColumns) continue;
        JournalLine line;
        line.time = std::string(c[0]);
        line.source = std::string(c[1]);
        line.run = ReadNumber(c[2]);
        line.classSlot = ReadNumber(c[3]);
        line.startNo = ReadNumber(c[4]);
        line.name = std::string(c[5]);
        line.field = std::string(c[6]);
        line.oldValue = std::string(c[7]);
        line.newValue = std::string(c[8]);
        line.equipage = ReadNumber(c[9]);
        line.entry = ReadNumber(c[10]);
        line.team = ReadNumber(c[11]);
        read.lines.push_back(std::move(line));
    }
    // ok is set even when some lines were skipped; only an unreadable file is an error.
    read.ok = true;
    return read;
}

bool SetJournalAside(const std::string& dataFolder, const std::string& keptMeetFile) {
    const std::string journal = JournalPath(dataFolder);
    // With no journal there is nothing to move, which counts as success.
    if (!PathExists(journal)) return true;
    if (!keptMeetFile.empty()) {
        const std::filesystem::path kept(keptMeetFile);
        // The journal takes the kept meet file's name with ".log": ".../Forrige-X.agi" gives the
        // stem ".../Forrige-X".
        const std::string stem = (kept.parent_path() / kept.stem()).string();
        std::string to;
        return MoveToFreeName(journal, stem, ".log", to);
    }
    std::string to;
    // With no kept meet file, the journal is still moved aside under a "Forrige-" name with the
    // timestamp, so the next meet starts a fresh one.
    const std::string stem = (std::filesystem::path(dataFolder) / ("Forrige-" + KeptFileTimestamp())).string();
    return MoveToFreeName(journal, stem, ".log", to);
}

void TakeJournalBack(const std::string& dataFolder, const std::string& keptMeetFile) {
    if (keptMeetFile.empty()) return;
    const std::string journal = JournalPath(dataFolder);
    const std::string aside = std::filesystem::path(keptMeetFile).replace_extension(".log").string();
    // The journal is brought back only if the set-aside copy exists and no new journal has been
    // started since.
    if (PathExists(aside) && !PathExists(journal)) rename(aside.c_str(), journal.c_str());
}

bool CopyJournalBeside(const std::string& dataFolder, const std::string& meetFile, std::string* reason) {
    const std::string journal = JournalPath(dataFolder);
    if (!PathExists(journal)) return true;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(journal, bytes)) {
        if (reason != nullptr) *reason = "Loggen " + journal + " kan ikke leses.";
        return false;
    }
    const std::string target = JournalPathBeside(meetFile);
    // The copy goes through WriteFileSafely to the meet file's ".log" name, and a failed write is
    // reported with its cause.
    if (const WriteOutcome written = WriteFileSafely(target, bytes); !written.ok()) {
        if (reason != nullptr) *reason = FileErrorMessage("Loggen kan ikke skrives", target, written.error);
        return false;
    }
    return true;
}

}  // namespace kavalto
