/*
 * Runs poppler's command-line tools through the shell and parses what they print. pdfinfo gives
 * the page count and page sizes, pdftotext the text, and pdftoppm grey bitmaps that are read back
 * as binary PGM files. Every command passes through Run, with the file name wrapped by Quote and
 * the tool's error output discarded. When a command fails, each reader returns -1 or an empty
 * result.
 */
#include "support/pdf_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace kavalto::test {
namespace {

// Wraps text in single quotes for the shell. Each quote inside becomes '\'' (close, escaped quote,
// reopen), so a'b becomes 'a'\''b'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

// Collects all of the command's standard output into out. It returns true only when the command
// exited normally with status 0; output from a failed run stays in out but counts as failure.
bool Run(const std::string& command, std::string& out) {
    out.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int PdfPageCount(const std::filesystem::path& pdf) {
    std::string out;
    if (!Run("pdfinfo " + Quote(pdf.string()) + " 2>/dev/null", out)) return -1;
    const auto at = out.find("Pages:");
    if (at == std::string::npos) return -1;
    // stoi skips the blanks after "Pages:" and stops at the first non-digit; it throws if no
    // number follows.
    return std::stoi(out.substr(at + 6));
}

std::string PdfText(const std::filesystem::path& pdf) {
    std::string out;
    if (!Run("pdftotext -layout -enc UTF-8 " + Quote(pdf.string()) + " - 2>/dev/null", out)) return {};
    return out;
}

std::string PdfRawText(const std::filesystem::path& pdf) {
    std::string out;
    if (!Run("pdftotext -raw -enc UTF-8 " + Quote(pdf.string()) + " - 2>/dev/null", out)) return {};
    return out;
}

std::vector<std::string> PdfPageSizes(const std::filesystem::path& pdf) {
    std::vector<std::string> sizes;
    std::string out;
    // Asking for pages 1 to 100000 makes pdfinfo print one size line per page instead of one for
    // the first page only.
    if (!Run("pdfinfo -f 1 -l 100000 " + Quote(pdf.string()) + " 2>/dev/null", out)) return sizes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // "Page    1 size: 595.28 x 841.89 pts (A4)"
        const auto size = line.find(" size:");
        if (line.rfind("Page ", 0) != 0 || size == std::string::npos) continue;
        // The size runs from the first non-blank after " size:" up to " pts", giving "595.28 x
        // 841.89" for the example line.
        const auto from = line.find_first_not_of(' ', size + 6);
        const auto to = line.find(" pts", from);
        if (from != std::string::npos && to != std::string::npos) sizes.push_back(line.substr(from, to - from));
    }
    return sizes;
}

std::vector<GreyPage> RenderPdfGrey(const std::filesystem::path& pdf, int dpi) {
    std::vector<GreyPage> pages;
    // The bitmaps go into a folder beside the PDF, named after it, which is removed once read.
    const std::filesystem::path folder = pdf.parent_path() / (pdf.stem().string() + "-grey");
    std::filesystem::create_directories(folder);
    std::string out;
    if (!Run("pdftoppm -gray -r " + std::to_string(dpi) + " " + Quote(pdf.string()) + " " +
                 Quote((folder / "p").string()) + " 2>/dev/null",
             out)) {
        return pages;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    // directory_iterator gives no fixed order; sorting by name puts the page files in a fixed
    // order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string magic;
        GreyPage page;
        int maxValue = 0;
        in >> magic >> page.width >> page.height >> maxValue;
        // Skips the single whitespace byte after the maximum value, where the binary pixels begin.
        in.get();
        // Only 8-bit greyscale P5 files are read. A page whose pixels come up short is dropped
        // below.
        if (magic != "P5" || maxValue != 255) continue;
        page.pixels.resize(static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
        in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
        if (in.gcount() == static_cast<std::streamsize>(page.pixels.size())) pages.push_back(std::move(page));
    }
    std::filesystem::remove_all(folder);
    return pages;
}

std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
    const std::string text = PdfText(pdf);
    std::vector<std::string> pages;
    size_t start = 0;
    // Each form feed ends a page: "a\fb\f" gives "a" and "b".
    for (size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', start)) {
        pages.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Text after the last form feed counts as a page only if it holds something other than blanks
    // and newlines.
    if (start < text.size() && text.find_first_not_of(" \n", start) != std::string::npos) {
        pages.push_back(text.substr(start));
    }
    return pages;
}

std::string SqueezeBlanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Only spaces are squeezed; tabs and newlines stay as they are.
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

int CountOf(const std::string& text, const std::string& piece) {
    if (piece.empty()) return 0;
    int count = 0;
    // Counts occurrences that do not overlap: "aa" occurs once in "aaa". An empty piece is
    // answered with 0 above, since find would match it at every place without advancing.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

}  // namespace kavalto::test
