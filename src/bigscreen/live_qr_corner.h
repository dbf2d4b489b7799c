// The live results' QR code in the big screen's bottom right corner, for
// the public to scan while the server runs (setting Live/BigScreenQr).
#pragma once

#include <string>

#include "ui/surface.h"

namespace kavalto {

// The address to show: the live results' address while the server runs and
// Live/BigScreenQr is 1 (off by default); empty otherwise.
std::string BigScreenQrAddress();

// The code of the address, black on a white square with its quiet zone, a
// fifth of the frame's shorter side, in the bottom right corner. Nothing for
// an empty address.
void DrawLiveQrCorner(Surface& frame, const std::string& address);

}  // namespace kavalto
