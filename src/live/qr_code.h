// A QR code of the live results address (libqrencode), as a matrix for the
// program's own drawing and as SVG for the pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavalto::live {

struct QrMatrix {
    int size = 0;                // modules per side; 0 when the text could not be encoded
    std::vector<uint8_t> dark;   // size * size, row by row, 1 = dark
    bool Dark(int x, int y) const { return dark[static_cast<size_t>(y * size + x)] != 0; }
};

// Medium error correction, the smallest version that holds the text.
QrMatrix EncodeQr(const std::string& text);

// The matrix as an SVG picture with a quiet zone of four modules.
std::string QrSvg(const QrMatrix& qr);

}  // namespace kavalto::live
