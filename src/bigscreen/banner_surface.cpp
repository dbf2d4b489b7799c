/*
 * Draws the sponsor's banner into a surface. A banner no wider than the surface is copied row by
 * row, centred. A wider one is scaled once into a BannerCache, and the cached copy is placed at
 * the top-left on later paints while the target width and the banner still match. When a scale
 * cannot get its surfaces, the cache is cleared and out of memory is reported.
 */
#include "bigscreen/banner_surface.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kavalto {
namespace {

// The banner's rows lie top row first; a surface's rows bottom-up. Whatever
// falls outside the surface is left out.
void CopyRows(Surface& target, const SponsorBanner& banner, int32_t x, int32_t y) {
    // Only the banner columns that land on the target are copied: with x = -5, a 20-pixel banner
    // and a 10-pixel target, left = 5 and right = 15, so banner columns 5 to 14 land at target 0
    // to 9.
    const int32_t left = std::max(0, -x);
    const int32_t right = std::min(banner.width, target.width - x);
    if (left >= right) return;
    const size_t stride = static_cast<size_t>(banner.stride());
    const size_t bytes = static_cast<size_t>(right - left) * 3;
    for (int32_t row = 0; row < banner.height; ++row) {
        const int32_t ty = y + row;
        if (ty < 0 || ty >= target.height) continue;
        std::memcpy(target.Row(ty) + (x + left) * 3, banner.pixels.data() + row * stride + left * 3, bytes);
    }
}

// The whole pixel vector is compared as well as the sizes, so a banner replaced by another of the
// same size is still scaled again.
bool CacheHolds(const BannerCache& cache, const SponsorBanner& banner, int32_t width) {
    return !cache.scaled.empty() && cache.targetWidth == width && cache.sourceWidth == banner.width &&
           cache.sourceHeight == banner.height && cache.sourcePixels == banner.pixels;
}

bool ScaleIntoCache(const SponsorBanner& banner, int32_t width, int32_t height, BannerCache& cache) {
    // The cache is cleared first, so a return of false leaves no half-built cache for CacheHolds
    // to accept.
    cache = BannerCache{};
    Surface source;
    if (!Create(source, banner.width, banner.height) || !Create(cache.scaled, width, height)) return false;
    CopyRows(source, banner, 0, 0);
    Scale(source, cache.scaled);
    cache.targetWidth = width;
    cache.sourceWidth = banner.width;
    cache.sourceHeight = banner.height;
    try {
        cache.sourcePixels = banner.pixels;
    } catch (const std::bad_alloc&) {
        // Scaled again at the next paint.
        cache.sourcePixels.clear();
        cache.sourceWidth = 0;
    }
    return true;
}

}  // namespace

bool IsDrawableBanner(const SponsorBanner& banner) {
    if (banner.width <= 0 || banner.height <= 0) return false;
    if (banner.width > kLargestSurfaceSide || banner.height > kLargestSurfaceSide) return false;
    return banner.pixels.size() >= static_cast<size_t>(banner.stride()) * static_cast<size_t>(banner.height);
}

int32_t DrawBanner(Surface& surface, const SponsorBanner& banner, BannerCache& cache, Notifier& notifier) {
    if (surface.empty() || !IsDrawableBanner(banner)) return 0;
    const int32_t width = surface.width;
    if (banner.width <= width) {
        CopyRows(surface, banner, (width - banner.width) / 2, 0);
        return banner.height;
    }
    // The scaled height keeps the proportions in 64-bit arithmetic and is at least 1: a 1600x200
    // banner on an 800-wide surface gets 100.
    const int32_t height = std::max<int32_t>(1, static_cast<int32_t>(int64_t{banner.height} * width / banner.width));
    if (!CacheHolds(cache, banner, width) && !ScaleIntoCache(banner, width, height, cache)) {
        cache = BannerCache{};
        ReportOutOfMemory(notifier);
        return 0;
    }
    PlaceSurface(surface, cache.scaled, 0, 0);
    return height;
}

}  // namespace kavalto
