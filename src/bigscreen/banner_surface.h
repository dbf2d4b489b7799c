// The sponsor's banner drawn across the top of a surface: unscaled and
// centred when it fits, otherwise scaled down to the surface's width with
// its proportions kept.
#pragma once

#include <cstdint>
#include <vector>

#include "meet/meet_state.h"
#include "meet/notifier.h"
#include "ui/surface.h"

namespace kavalto {

// The banner scaled for the last width, and what it was made from, so that
// a banner replaced meanwhile is scaled again.
struct BannerCache {
    Surface scaled;
    int32_t targetWidth = 0;
    int32_t sourceWidth = 0;
    int32_t sourceHeight = 0;
    std::vector<uint8_t> sourcePixels;
};

// A banner whose pixels cover its announced size.
bool IsDrawableBanner(const SponsorBanner& banner);

// Draws the banner at the top of the surface and answers the height it
// takes there; 0 when it cannot be drawn ("Out of memory" once when the
// scaled copy cannot be had).
int32_t DrawBanner(Surface& surface, const SponsorBanner& banner, BannerCache& cache, Notifier& notifier);

}  // namespace kavalto
