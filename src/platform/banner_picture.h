// The sponsor banner read from a picture file (JPEG, PNG, GIF, TIFF, BMP
// and whatever else the desktop's decoders read).
#pragma once

#include <string>

#include "meet/meet_state.h"

namespace kavalto {

// The picture as a banner, top row first: unchanged when it is at most 100
// pixels high, else scaled to 100 high with its proportions. False, and
// the banner untouched, when the file cannot be read as a picture (or is
// larger than the decoder is allowed to allocate).
bool ReadBannerPicture(const std::string& path, SponsorBanner& banner);

}  // namespace kavalto
