// Reads a written PDF back with poppler's tools: its page count and its text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kavalto::test {

// "Pages:" of pdfinfo; -1 when pdfinfo cannot read the file.
int PdfPageCount(const std::filesystem::path& pdf);

// The text of pdftotext -layout (UTF-8), all pages; empty when unreadable.
std::string PdfText(const std::filesystem::path& pdf);

// The text of each page, in order.
std::vector<std::string> PdfPages(const std::filesystem::path& pdf);

// The text of pdftotext -raw (UTF-8): in drawing order, whatever the page size.
std::string PdfRawText(const std::filesystem::path& pdf);

// Each page's size in points as pdfinfo gives it ("595.28 x 841.89").
std::vector<std::string> PdfPageSizes(const std::filesystem::path& pdf);

// A page rendered by pdftoppm in shades of grey, 255 white.
struct GreyPage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;   // row by row
    int At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};
std::vector<GreyPage> RenderPdfGrey(const std::filesystem::path& pdf, int dpi);

// Runs of blanks made one blank (pdftotext does not keep a form's double blanks).
std::string SqueezeBlanks(const std::string& text);

// How often a piece of text occurs.
int CountOf(const std::string& text, const std::string& piece);

}  // namespace kavalto::test
