/*
 * Draws the forms into a libharu document held in memory. The constructor makes the document and
 * the font, and makes the sponsor banner image once when the meet asks for it. AddPage starts each
 * sheet with a transform that scales drawing units into A4. The drawing calls flip y, since forms
 * measure from the top and PDF from the bottom. Finish serialises the document to bytes, and
 * SavePdfBytes writes them to a file.
 */
#include "printing/pdf_target.h"

#include <hpdf.h>

#include <algorithm>

#include "meet/safe_write.h"
#include "printing/pdf_banner.h"

namespace kavalto {
namespace {

HPDF_Doc Doc(void* p) { return static_cast<HPDF_Doc>(p); }
HPDF_Font Font(void* p) { return static_cast<HPDF_Font>(p); }
HPDF_Page Page(void* p) { return static_cast<HPDF_Page>(p); }

constexpr float kHeight = static_cast<float>(kPdfPageHeight);

}  // namespace

// Scales by the tighter of the two fits. The margin is about 28.35 points, so the width gives
// 538.59 / 1200 ≈ 0.4488 and the height 785.20 / 1600 ≈ 0.4908. Width wins, so left comes out at
// the margin, 28.35, and bottom at (841.89 − 718.12) / 2 ≈ 61.9.
PdfPlacement PdfDrawingPlacement() {
    PdfPlacement p;
    p.scale = std::min((kPdfSheetWidth - 2 * kPdfSheetMargin) / kPdfPageWidth,
                       (kPdfSheetHeight - 2 * kPdfSheetMargin) / kPdfPageHeight);
    p.left = (kPdfSheetWidth - p.scale * kPdfPageWidth) / 2;
    p.bottom = (kPdfSheetHeight - p.scale * kPdfPageHeight) / 2;
    return p;
}

// Ready() stays false when either the document or the font cannot be made. The banner is left out,
// with banner_ at its default, when the prepared image has no width or libharu cannot load it.
PdfTarget::PdfTarget(const MeetState& meet) {
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    if (doc == nullptr) return;
    doc_ = doc;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    font_ = HPDF_GetFont(doc, "Times-Roman", "WinAnsiEncoding");

    bannerWanted_ = meet.info.hasSponsor != 0 && meet.info.sponsorWantsBanner != 0 && meet.banner.has_value();
    if (!bannerWanted_) return;
    const RgbImage image = PreparePdfBanner(*meet.banner, kPdfPageWidth, kPdfPageHeight);
    if (image.width == 0) return;
    image_ = HPDF_LoadRawImageFromMem(doc, image.pixels.data(), static_cast<HPDF_UINT>(image.width),
                                      static_cast<HPDF_UINT>(image.height), HPDF_CS_DEVICE_RGB, 8);
    if (image_ != nullptr) banner_ = {image.width, image.height};
}

PdfTarget::~PdfTarget() {
    if (doc_ != nullptr) HPDF_Free(Doc(doc_));
}

bool PdfTarget::Finish(std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (doc_ == nullptr) return false;
    // Readers refuse a document without pages: it gets one empty page, as the
    // printer would give an empty sheet.
    if (pages_ == 0) AddPage();
    HPDF_Doc doc = Doc(doc_);
    // libharu writes into its own memory stream, and the loop reads it out in chunks. On entry
    // chunk holds the room left; on return it holds the bytes read. Only a complete, non-empty
    // read counts as success.
    if (HPDF_SaveToStream(doc) != HPDF_OK) return false;
    const HPDF_UINT32 size = HPDF_GetStreamSize(doc);
    bytes.resize(size);
    HPDF_UINT32 done = 0;
    while (done < size) {
        HPDF_UINT32 chunk = size - done;
        const HPDF_STATUS status = HPDF_ReadFromStream(doc, bytes.data() + done, &chunk);
        done += chunk;
        if (status == HPDF_STREAM_EOF) break;
        if (status != HPDF_OK || chunk == 0) return false;
    }
    bytes.resize(done);
    return done == size && size != 0;
}

void PdfTarget::AddPage() {
    if (!Ready()) return;
    HPDF_Page page = HPDF_AddPage(Doc(doc_));
    // page_ is set even when the page could not be made, so later drawing goes nowhere instead of
    // onto the previous page. pages_ counts only pages that were made.
    page_ = page;
    if (page == nullptr) return;
    ++pages_;
    HPDF_Page_SetHeight(page, static_cast<float>(kPdfSheetHeight));
    HPDF_Page_SetWidth(page, static_cast<float>(kPdfSheetWidth));
    // Everything drawn on the page afterwards is in drawing units.
    const PdfPlacement p = PdfDrawingPlacement();
    const auto scale = static_cast<float>(p.scale);
    // Maps a drawing point (x, y) to (left + scale·x, bottom + scale·y) in points.
    HPDF_Page_Concat(page, scale, 0.0f, 0.0f, scale, static_cast<float>(p.left), static_cast<float>(p.bottom));
}

void PdfTarget::DrawLine(int /*width*/, int x1, int x2, int y) {
    if (page_ == nullptr) return;
    HPDF_Page page = Page(page_);
    HPDF_Page_MoveTo(page, static_cast<float>(x1), kHeight - static_cast<float>(y));
    HPDF_Page_LineTo(page, static_cast<float>(x2), kHeight - static_cast<float>(y));
    HPDF_Page_Stroke(page);
}

void PdfTarget::DrawRect(int x, int top, int width, int height) {
    if (page_ == nullptr) return;
    HPDF_Page page = Page(page_);
    // Gives the lower edge in flipped units: top 100 and height 50 give 1450, with the upper edge
    // at 1500, that is, 100 below the top.
    HPDF_Page_Rectangle(page, static_cast<float>(x), kHeight - static_cast<float>(height) - static_cast<float>(top),
                        static_cast<float>(width), static_cast<float>(height));
    HPDF_Page_Stroke(page);
}

void PdfTarget::FillRect(int x, int top, int width, int height) {
    if (page_ == nullptr) return;
    HPDF_Page page = Page(page_);
    HPDF_Page_Rectangle(page, static_cast<float>(x), kHeight - static_cast<float>(height) - static_cast<float>(top),
                        static_cast<float>(width), static_cast<float>(height));
    HPDF_Page_Fill(page);
}

float PdfTarget::Width(TextFont font, std::string_view cp1252) const {
    if (font_ == nullptr || cp1252.empty()) return 0.0f;
    const HPDF_TextWidth tw = HPDF_Font_TextWidth(Font(font_), reinterpret_cast<const HPDF_BYTE*>(cp1252.data()),
                                                  static_cast<HPDF_UINT>(cp1252.size()));
    // libharu gives widths in thousandths of the font size, so a width of 500 at size 20 is 10
    // units.
    return static_cast<float>(tw.width) * static_cast<float>(font.size) / 1000.0f;
}

int PdfTarget::MeasureText(TextFont font, std::string_view cp1252) {
    return static_cast<int>(Width(font, cp1252));
}

void PdfTarget::DrawText(TextFont font, TextColour colour, int x, int y, std::string_view cp1252, int clipWidth) {
    if (page_ == nullptr || font_ == nullptr) return;
    // Code page 1252 has one byte per character, so each dropped byte drops one character until
    // the text fits.
    if (clipWidth >= 0) {
        while (!cp1252.empty() && Width(font, cp1252) > static_cast<float>(clipWidth)) cp1252.remove_suffix(1);
    }
    if (cp1252.empty()) return;
    const std::string text(cp1252);  // libharu wants a terminated text
    HPDF_Page page = Page(page_);
    const float size = static_cast<float>(font.size);
    if (colour == TextColour::kBlue) HPDF_Page_SetRGBFill(page, 0.0f, 0.0f, 1.0f);
    HPDF_Page_SetFontAndSize(page, Font(font_), size);
    HPDF_Page_BeginText(page);
    // TextOut places the baseline. Putting it one font size below y stands in for text whose top
    // is at y.
    HPDF_Page_TextOut(page, static_cast<float>(x), kHeight - size - static_cast<float>(y), text.c_str());
    HPDF_Page_EndText(page);
    if (colour == TextColour::kBlue) HPDF_Page_SetRGBFill(page, 0.0f, 0.0f, 0.0f);
}

void PdfTarget::DrawBanner(int x, int top) {
    if (page_ == nullptr || image_ == nullptr) return;
    // The banner keeps its prepared pixel size as drawing units, with its top-left corner at x,
    // top.
    HPDF_Page_DrawImage(Page(page_), static_cast<HPDF_Image>(image_), static_cast<float>(x),
                        kHeight - static_cast<float>(banner_.height) - static_cast<float>(top),
                        static_cast<float>(banner_.width), static_cast<float>(banner_.height));
}

WriteOutcome SavePdfBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFileSafely(path, bytes);
}

}  // namespace kavalto
