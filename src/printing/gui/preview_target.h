// The print preview: the pages of one item drawn into one tall picture,
// page i shifted down by i page heights, for the print list page to scroll.
// The page is 3 wide by 4 high, fitted to the width or the height of the
// page's preview area.
#pragma once

#include "meet/meet_state.h"
#include "printing/gui/painter_target.h"
#include "printing/print_metrics.h"
#include "ui/surface.h"

namespace kavalto {

// The preview picture is never more than this many bytes; the pages of a
// longer item beyond it are left out of the picture.
inline constexpr int64_t kLargestPreviewBytes = int64_t{256} * 1024 * 1024;

// How many of an item's pages the picture of that page size holds.
int PreviewPagesShown(PreviewPage page, int pageCount);

class PreviewTarget final : public PainterTarget {
public:
    // Each item drawn replaces what picture held. Memory that cannot be had
    // is reported ("Out of memory") through the meet's notifier and leaves
    // the picture empty.
    PreviewTarget(const MeetState& meet, PreviewPage page, Surface& picture);
    ~PreviewTarget() override;

    TargetKind Kind() const override { return TargetKind::kPreview; }
    bool BeginItem(int pageCount) override;
    bool BeginSheet(int pageIndex) override;
    void EndSheet() override;

    // Ends the drawing; afterwards the picture is ready to be shown. Called
    // by the destructor too.
    void Finish();
    int PagesShown() const { return pagesShown_; }

private:
    const MeetState& meet_;
    Surface& picture_;
    QImage image_;               // over the picture's memory
    int pagesShown_ = 0;
};

}  // namespace kavalto
