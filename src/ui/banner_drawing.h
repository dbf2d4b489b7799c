// The sponsor banner drawn into a surface: as it is where it fits, scaled
// with its proportions kept where it does not.
#pragma once

#include <cstdint>

#include "meet/meet_state.h"
#include "ui/surface.h"

namespace kavalto {

// The banner as a surface of its own size.
Surface BannerSurface(const SponsorBanner& banner);

// The size the banner takes in a room: its own when it fits; else the
// room's width (height following) when it is relatively wider, otherwise
// the room's height (width following).
struct BannerFit {
    int32_t width = 0;
    int32_t height = 0;
    bool scaled = false;
};
BannerFit FitBanner(int32_t bannerWidth, int32_t bannerHeight, int32_t roomWidth, int32_t roomHeight);

// Draws it with its top left at (x, y), fitted into the room.
void DrawBanner(Surface& target, const SponsorBanner& banner, int32_t x, int32_t y, int32_t roomWidth,
                int32_t roomHeight);

}  // namespace kavalto
