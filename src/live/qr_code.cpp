/*
 * Turns text into a module matrix with libqrencode and draws that matrix as an SVG of unit
 * squares.
 */
#include "live/qr_code.h"

#include <qrencode.h>

namespace kavalto::live {

QrMatrix EncodeQr(const std::string& text) {
    QrMatrix qr;
    // Version 0 asks for the smallest symbol that fits; on failure the empty matrix (size 0) is
    // returned.
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
    if (code == nullptr) return qr;
    qr.size = code->width;
    qr.dark.resize(static_cast<size_t>(code->width) * static_cast<size_t>(code->width));
    // Bit 0 of each libqrencode byte marks a dark module.
    for (size_t i = 0; i < qr.dark.size(); ++i) qr.dark[i] = code->data[i] & 1;
    QRcode_free(code);
    return qr;
}

std::string QrSvg(const QrMatrix& qr) {
    // Four quiet modules on each side: size 21 gives a 29-unit view box, with module (0,0) drawn
    // at 4,4.
    const int side = qr.size + 8;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(side) + " " +
                      std::to_string(side) + "\" shape-rendering=\"crispEdges\"><rect width=\"100%\" height=\"100%\" "
                      "fill=\"#fff\"/><path fill=\"#000\" d=\"";
    for (int y = 0; y < qr.size; ++y) {
        for (int x = 0; x < qr.size; ++x) {
            if (qr.Dark(x, y)) out += "M" + std::to_string(x + 4) + " " + std::to_string(y + 4) + "h1v1h-1z";
        }
    }
    return out + "\"/></svg>\n";
}

}  // namespace kavalto::live
