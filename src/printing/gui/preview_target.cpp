#include "printing/gui/preview_target.h"

#include <algorithm>
#include <cstring>

namespace kavalto {

int PreviewPagesShown(PreviewPage page, int pageCount) {
    if (page.width <= 0 || page.height <= 0) return 0;
    const int64_t pageBytes = int64_t{SurfaceStride(page.width)} * page.height;
    const int64_t fit = std::min<int64_t>(kLargestSurfaceSide / page.height, kLargestPreviewBytes / pageBytes);
    return static_cast<int>(std::clamp<int64_t>(pageCount, 1, std::max<int64_t>(fit, 1)));
}

PreviewTarget::PreviewTarget(const MeetState& meet, PreviewPage page, Surface& picture)
    : PainterTarget(meet, true), meet_(meet), picture_(picture) {
    SetPage(TargetKind::kPreview, page.width, page.height, nullptr);
}

PreviewTarget::~PreviewTarget() { Finish(); }

bool PreviewTarget::BeginItem(int pageCount) {
    if (Drawing()) Painter().end();
    image_ = QImage();
    Free(picture_);
    pagesShown_ = 0;
    const int width = PageWidth();
    const int height = PageHeight();
    const int pages = PreviewPagesShown({width, height}, pageCount);
    if (pages <= 0) return true;
    if (!Create(picture_, width, height * pages)) {
        ReportOutOfMemory(*meet_.notifier);
        return true;
    }
    // White paper. Qt draws with the top row first in memory; Finish turns
    // the rows into the surface's order.
    std::memset(picture_.pixels.data(), 0xFF, picture_.pixels.size());
    image_ = QImage(picture_.pixels.data(), picture_.width, picture_.height, picture_.stride, QImage::Format_BGR888);
    if (image_.isNull() || !Painter().begin(&image_)) {
        image_ = QImage();
        Free(picture_);
        ReportOutOfMemory(*meet_.notifier);
        return true;
    }
    pagesShown_ = pages;
    return true;
}

bool PreviewTarget::BeginSheet(int pageIndex) {
    // Pages beyond the picture are rendered (the form goes on) but not drawn.
    if (Drawing() && pageIndex >= pagesShown_) Painter().end();
    SetPageTop(pageIndex * PageHeight());
    return true;
}

void PreviewTarget::EndSheet() {}

void PreviewTarget::Finish() {
    if (image_.isNull()) return;
    if (Drawing()) Painter().end();
    image_ = QImage();
    FlipRows(picture_);
}

}  // namespace kavalto
