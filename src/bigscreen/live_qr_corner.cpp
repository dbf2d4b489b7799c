/*
 * Puts a QR code of the live results' address into the composed big screen frame.
 * BigScreenQrAddress gives an empty string unless the live server runs and the setting is on, and
 * DrawLiveQrCorner then draws nothing. Otherwise DrawLiveQrCorner fills a white square and paints
 * each dark module black on top of it.
 */
#include "bigscreen/live_qr_corner.h"

#include <QSettings>

#include <algorithm>

#include "app/live_results.h"
#include "app/program_info.h"
#include "live/qr_code.h"

namespace kavalto {

std::string BigScreenQrAddress() {
    LiveResults* live = ProgramLiveResults();
    if (live == nullptr || !live->Running()) return {};
    const QSettings settings(kSettingsOrganisation, kSettingsApplication);
    if (!settings.value("Live/BigScreenQr", false).toBool()) return {};
    return live->Address();
}

void DrawLiveQrCorner(Surface& frame, const std::string& address) {
    if (address.empty() || frame.empty()) return;
    const live::QrMatrix qr = live::EncodeQr(address);
    if (qr.size == 0) return;
    // Worked size for a 1920 x 1080 frame and a 25-module code: side = 216, module = 216 / 33 = 6,
    // whole = 198, so the square starts at (1712, 872), 10 pixels in from both edges.
    const int32_t side = std::min(frame.width, frame.height) / 5;
    const int32_t module = std::max(side / (qr.size + 8), 1);
    const int32_t whole = module * (qr.size + 8);
    const int32_t left = frame.width - whole - 10;
    const int32_t top = frame.height - whole - 10;
    // A frame too small for the square, even at one pixel per module, gets no code at all rather
    // than a clipped one.
    if (left < 0 || top < 0) return;
    FillRect(frame, Colour{255, 255, 255}, left, top, whole, whole);
    const Colour black{0, 0, 0};
    for (int y = 0; y < qr.size; ++y) {
        for (int x = 0; x < qr.size; ++x) {
            // The offset of 4 modules leaves a white quiet zone on each side, which is where the 8
            // in the size comes from.
            if (qr.Dark(x, y)) FillRect(frame, black, left + (x + 4) * module, top + (y + 4) * module, module, module);
        }
    }
}

}  // namespace kavalto
