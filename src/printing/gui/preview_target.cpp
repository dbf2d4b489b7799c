#include "printing/gui/preview_target.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <QTransform>

namespace kavalto {
namespace {

// White paper of the size in the picture. The memory the picture had is
// used again when it is large enough: fresh memory costs more to touch the
// first time than the drawing of a page.
bool MakeWhitePicture(Surface& picture, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || width > kLargestSurfaceSide || height > kLargestSurfaceSide) {
        Free(picture);
        return false;
    }
    const int32_t stride = SurfaceStride(width);
    const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    try {
        if (bytes <= picture.pixels.capacity()) {
            picture.pixels.resize(bytes);
            std::memset(picture.pixels.data(), 0xFF, bytes);
        } else {
            Free(picture);
            picture.pixels.assign(bytes, 0xFF);
        }
    } catch (const std::bad_alloc&) {
        Free(picture);
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.stride = stride;
    picture.clip = ClipBox{};
    return true;
}

}  // namespace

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
    pagesShown_ = 0;
    const int width = PageWidth();
    const int height = PageHeight();
    const int pages = PreviewPagesShown({width, height}, pageCount);
    if (pages <= 0) {
        Free(picture_);
        return true;
    }
    if (!MakeWhitePicture(picture_, width, height * pages)) {
        ReportOutOfMemory(*meet_.notifier);
        return true;
    }
    // The image sees the surface's rows from the bottom up; drawing through
    // a flip of the y axis puts everything the right way up.
    image_ = QImage(picture_.pixels.data(), picture_.width, picture_.height, picture_.stride, QImage::Format_BGR888);
    if (image_.isNull() || !Painter().begin(&image_)) {
        image_ = QImage();
        Free(picture_);
        ReportOutOfMemory(*meet_.notifier);
        return true;
    }
    Painter().setTransform(QTransform(1, 0, 0, -1, 0, picture_.height));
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
}

}  // namespace kavalto
