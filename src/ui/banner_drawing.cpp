/*
 * Draws a sponsor banner into a Surface, scaled down to fit a room while keeping its aspect ratio.
 * BannerSurface copies the banner's 3-byte pixel rows out of its strided buffer, FitBanner works
 * out the drawn size, and DrawBanner places the copy unchanged or scaled.
 */
#include "ui/banner_drawing.h"

#include <algorithm>
#include <cstring>

namespace kavalto {

Surface BannerSurface(const SponsorBanner& banner) {
    Surface surface;
    // A pixel buffer shorter than stride times height gives an empty surface.
    if (banner.width <= 0 || banner.height <= 0 ||
        banner.pixels.size() < static_cast<size_t>(banner.stride() * banner.height) ||
        !Create(surface, banner.width, banner.height)) {
        return surface;
    }
    // Three bytes per pixel; only width times 3 bytes of each row are copied, so stride padding is
    // dropped.
    const size_t row = static_cast<size_t>(banner.width) * 3;
    for (int32_t y = 0; y < banner.height; ++y) {
        std::memcpy(surface.Row(y), banner.pixels.data() + static_cast<size_t>(banner.stride() * y), row);
    }
    return surface;
}

BannerFit FitBanner(int32_t bannerWidth, int32_t bannerHeight, int32_t roomWidth, int32_t roomHeight) {
    if (bannerWidth <= 0 || bannerHeight <= 0 || roomWidth <= 0 || roomHeight <= 0) return {};
    // A banner that fits is never enlarged.
    if (bannerWidth <= roomWidth && bannerHeight <= roomHeight) return {bannerWidth, bannerHeight, false};
    const double across = static_cast<double>(bannerWidth) / roomWidth;
    const double down = static_cast<double>(bannerHeight) / roomHeight;
    // The side that overflows more sets the scale. Example: 800x200 into 400x300 gives across 2
    // and down 0.67, so the result is 400 wide and 200*400/800 = 100 high.
    if (across > down) {
        // The product is taken in 64 bits to avoid overflow, and max keeps a very flat banner at
        // least one pixel high.
        return {roomWidth, std::max(1, static_cast<int32_t>(static_cast<int64_t>(bannerHeight) * roomWidth / bannerWidth)),
                true};
    }
    return {std::max(1, static_cast<int32_t>(static_cast<int64_t>(bannerWidth) * roomHeight / bannerHeight)), roomHeight,
            true};
}

void DrawBanner(Surface& target, const SponsorBanner& banner, int32_t x, int32_t y, int32_t roomWidth,
                int32_t roomHeight) {
    const BannerFit fit = FitBanner(banner.width, banner.height, roomWidth, roomHeight);
    // A width of 0 is FitBanner's empty result for a non-positive size.
    if (fit.width == 0) return;
    const Surface picture = BannerSurface(banner);
    if (picture.empty()) return;
    if (!fit.scaled) {
        PlaceSurface(target, picture, x, y);
        return;
    }
    Surface scaled;
    if (!Create(scaled, fit.width, fit.height)) return;
    Scale(picture, scaled);
    PlaceSurface(target, scaled, x, y);
}

}  // namespace kavalto
