/*
 * Draws a one-page PDF poster: a heading, the meet name, the QR code of the given address as
 * filled rectangles, and the address with two lines of instructions. Texts are converted from
 * UTF-8 to CP1252 before they are measured and drawn. An unready target, an empty QR code, a
 * failed Finish or a failed save all leave the outcome a failure, which gives one warning to the
 * operator and false.
 */
#include "live/live_poster.h"

#include <algorithm>
#include <vector>

#include "app/cp1252.h"
#include "live/qr_code.h"
#include "meet/text_field.h"
#include "printing/pdf_output.h"
#include "printing/pdf_target.h"
#include "printing/print_engine.h"

namespace kavalto::live {
namespace {

// The text is measured in its converted form so that the centring matches what is drawn. A text
// wider than the page gets a negative x.
void Centred(PrintTarget& target, TextFont font, int y, const std::string& utf8) {
    const std::string text = Utf8ToCp1252(utf8);
    const int width = target.MeasureText(font, text);
    target.DrawText(font, TextColour::kBlack, (target.PageWidth() - width) / 2, y, text, -1);
}

}  // namespace

bool WriteLivePosterPdf(MeetState& meet, const std::string& address, const std::string& path) {
    PdfTarget pdf(meet);
    std::vector<uint8_t> bytes;
    // The outcome starts as a failure, so skipping the drawing block still leads to the warning
    // below.
    WriteOutcome saved{WriteFailure::kCannotWrite, 0};
    const QrMatrix qr = EncodeQr(address);
    if (pdf.Ready() && qr.size > 0) {
        pdf.AddPage();
        const int w = pdf.PageWidth();
        const int h = pdf.PageHeight();
        Centred(pdf, TextFont{w / 14, true}, h / 12, "Følg resultatene live");
        const std::string meetName = Cp1252ToUtf8(FieldText(meet.info.meetName));
        if (!meetName.empty()) Centred(pdf, TextFont{w / 30, false}, h / 12 + w / 10, meetName);
        // The code with its quiet zone of four modules, two thirds of the width.
        const int module = (w * 2 / 3) / (qr.size + 8);
        // For example, with w 600 and qr.size 25, module is 400/33 = 12 and left is (600-300)/2 =
        // 150.
        const int left = (w - module * qr.size) / 2;
        const int top = h / 12 + w / 6 + 4 * module;
        for (int y = 0; y < qr.size; ++y) {
            // Each run of dark modules in a row becomes one rectangle, which cuts the number of
            // fills. A light module just advances x.
            for (int x = 0; x < qr.size;) {
                if (!qr.Dark(x, y)) {
                    ++x;
                    continue;
                }
                int run = 1;
                while (x + run < qr.size && qr.Dark(x + run, y)) ++run;
                pdf.FillRect(left + x * module, top + y * module, run * module, module);
                x += run;
            }
        }
        // The address starts five modules below the code: the four-module quiet zone plus one.
        const int below = top + qr.size * module + 5 * module;
        Centred(pdf, TextFont{w / 22, true}, below, address);
        Centred(pdf, TextFont{w / 40, false}, below + w / 12,
                "Skann koden med mobilen, eller skriv adressen i nettleseren.");
        Centred(pdf, TextFont{w / 40, false}, below + w / 12 + w / 25,
                "Koble til stevnets trådløse nett først. Internett trengs ikke.");
        // When Finish fails, saved keeps its initial failure.
        if (pdf.Finish(bytes)) saved = SavePdfBytes(path, bytes);
    }
    if (!saved.ok()) meet.notifier->Warn(PdfFailureMessage(path, saved.error));
    return saved.ok();
}

}  // namespace kavalto::live
